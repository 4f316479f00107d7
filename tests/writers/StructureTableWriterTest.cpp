/*
 * Fills the sura, juz, page, quarter and recitation tables with records and checks the size and
 * chosen bytes of what the writers return. Each table is one record longer than its input, because
 * a trailing record based on the last one follows. A second test passes lengths that are off and
 * expects std::invalid_argument.
 */
#include "writers/StructureTableWriters.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The shift binds tighter than the |, so the second byte is the high one, and the cast restores
// the sign. Indexing is unchecked: at + 1 must lie inside b, which is why the sizes are asserted
// first.
int le16(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return static_cast<std::int16_t>(b[at] | b[at + 1] << 8);
}

TEST(StructureTableWriters, RecordsAndTheirTrailingCopies)
{
    std::vector<SuraRecord> suras(114);
    for (int i = 0; i < 114; ++i) {
        SuraRecord& r = suras[static_cast<std::size_t>(i)];
        r = {{}, static_cast<std::uint16_t>(i + 1), 7, 604, 10, 1, 30, 60, 3};
        writers::setSuraName(r, "name" + std::to_string(i));
    }
    const auto s = writers::writeSuraTable(suras);
    ASSERT_EQ(s.size(), 115u * 24);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&s[113 * 24])), "name113");
    EXPECT_EQ(s[114 * 24], 0) << "the trailing sura has an empty name";
    // Apart from the name, the trailing record repeats sura 114: its number at byte 12 and the 10
    // at byte 18.
    EXPECT_EQ(le16(s, 114 * 24 + 12), 114);
    EXPECT_EQ(s[114 * 24 + 18], 10);

    std::vector<JuzRecord> juz(30);
    for (int j = 0; j < 30; ++j)
        juz[static_cast<std::size_t>(j)] = {static_cast<std::int16_t>(j + 1), 582, 78, 1};
    const auto j = writers::writeJuzTable(juz);
    ASSERT_EQ(j.size(), 31u * 8);
    EXPECT_EQ(le16(j, 29 * 8 + 6), 1);
    // The trailing juz keeps number 30, but its last field is 0 where the real juz 30 has 1.
    EXPECT_EQ(le16(j, 30 * 8), 30);
    EXPECT_EQ(le16(j, 30 * 8 + 6), 0) << "the trailing juz has aya 0";

    const auto p = writers::writePageTable(std::vector<PageRecord>(604, {112, 113, 114, 30}));
    ASSERT_EQ(p.size(), 605u * 4);
    // The trailing page is a full copy, unlike the sura and juz ones.
    EXPECT_EQ(std::vector<std::uint8_t>(p.end() - 4, p.end()), (std::vector<std::uint8_t>{112, 113, 114, 30}));
    const auto q = writers::writeQuarterTable(std::vector<QuarterRecord>(240, {60, 3, 599, 9, 100}));
    ASSERT_EQ(q.size(), 241u * 8);
    EXPECT_EQ(le16(q, 240 * 8 + 6), 100);
    const auto r = writers::writeRecitationTable(std::vector<std::int32_t>(10596, 114007));
    EXPECT_EQ(r.size(), 10597u * 4);
}

TEST(StructureTableWriters, RefuseTablesOfTheWrongLength)
{
    EXPECT_THROW(writers::writeSuraTable(std::vector<SuraRecord>(113)), std::invalid_argument);
    EXPECT_THROW(writers::writePageTable(std::vector<PageRecord>(603)), std::invalid_argument);
    EXPECT_THROW(writers::writeJuzTable({}), std::invalid_argument);
    EXPECT_THROW(writers::writeQuarterTable(std::vector<QuarterRecord>(241)), std::invalid_argument);
    EXPECT_THROW(writers::writeRecitationTable(std::vector<std::int32_t>(10597)), std::invalid_argument);
    SuraRecord sura;
    EXPECT_THROW(writers::setSuraName(sura, "thirteen byte"), std::invalid_argument);
    // Twelve bytes leave no room for a terminator, so nameBytes() has to stop at the end of the
    // field.
    writers::setSuraName(sura, "twelve bytes");
    EXPECT_EQ(sura.nameBytes(), "twelve bytes") << "a name may fill the field";
}

} // namespace
