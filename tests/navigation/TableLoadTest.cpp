/*
 * Writes structure tables into a temporary folder, loads them with QuranTables, and checks that
 * the records come back unchanged or that loading fails with the table's name. Damage to the bytes
 * is done to the files after TableFolder has written them. Unusable records are put into the
 * tables before writing, so the files themselves are well formed. Both kinds end in
 * expectLoadFailsNaming().
 */
#include "QuarterChecks.h"
#include "TableFolder.h"

#include "navigation/QuranTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace {

const char* const kTables[] = {kSuraTableFile, kPageTableFile, kJuzTableFile, kQuarterTableFile};

std::vector<char> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::vector<char>& bytes)
{
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before anything loads it.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Loading `folder` fails with a message that names `table`.
void expectLoadFailsNaming(const TableFolder& folder, const char* table)
{
    try {
        // The constructor does the loading; if it returns, the next line records the failure. An
        // exception of a type other than std::runtime_error is not caught here and fails the test
        // too.
        QuranTables tables(folder.path());
        ADD_FAILURE() << "loaded in spite of a damaged " << table;
    } catch (const std::runtime_error& e) {
        // The quotation marks are part of the search, so the message must give the whole file name
        // in quotes.
        EXPECT_NE(std::string(e.what()).find(std::string("\"") + table + "\""), std::string::npos) << e.what();
    }
}

TEST(TableLoad, ReadsBackEveryRecordTheWritersWrote)
{
    const mushafc::StructureTables written = standardTables();
    const TableFolder folder(written);
    const QuranTables tables(folder.path());

    for (int i = 0; i < QuranTables::kSuras; ++i) {
        SCOPED_TRACE(i);
        const auto& w = written.suras[static_cast<std::size_t>(i)];
        const SuraRecord r = tables.suraRecord(i);
        // The length is bounded by the field, as a name that fills it would have no closing zero.
        EXPECT_EQ(std::string(r.name, strnlen(r.name, sizeof r.name)), w.name);
        EXPECT_EQ(std::vector<std::uint16_t>({r.number, r.ayas, r.page, r.juz}),
                  std::vector<std::uint16_t>({w.number, w.ayas, w.page, w.juz}));
        EXPECT_EQ(std::vector<int>({r.line, r.makki, r.hizb, r.quarter}), std::vector<int>({w.line, w.makki, w.hizb, w.quarter}));
    }
    EXPECT_EQ(tables.suraName(0), QString::fromUtf16(u"\u0627\u0644\u0621"));
    for (int p = 0; p < QuranTables::kPages; ++p) {
        const auto& w = written.pages[static_cast<std::size_t>(p)];
        EXPECT_EQ(tables.pageRecord(p), (PageRecord{w.sura, w.second, w.third, w.juz})) << p;
    }
    for (int j = 0; j < QuranTables::kJuz; ++j) {
        const auto& w = written.juz[static_cast<std::size_t>(j)];
        EXPECT_EQ(tables.juzRecord(j), (JuzRecord{w.juz, w.page, w.sura, w.aya})) << j;
    }
    for (int q = 0; q < QuranTables::kQuarters; ++q) {
        const auto& w = written.quarters[static_cast<std::size_t>(q)];
        EXPECT_EQ(tables.quarterRecord(q), (QuarterRecord{w.hizb, w.quarter, w.page, w.aya, w.sura})) << q;
        // The look-up by hizb and quarter must agree with the one by index: index 5 is hizb 5 / 4
        // + 1 = 2, quarter 5 % 4 = 1.
        EXPECT_EQ(tables.quarterRecord(q / 4 + 1, q % 4), tables.quarterRecord(q)) << q;
    }
}

TEST(TableLoad, QuarterSearchMeetsAQuarterOfTheRightPageWhereSeveralStartOnOne)
{
    const TableFolder folder(standardTables());
    // Three quarters share each starting page here. For page 9 the search may find quarter 3, 4 or
    // 5, which all start on page 8.
    expectQuarterOfEveryPage(QuranTables(folder.path()));
}

TEST(TableLoad, AnyDamagedTableIsNamed)
{
    struct Damage {
        const char* name;
        std::function<void(std::vector<char>&)> apply;
    };
    // Four of these change the file's length. The flipped bit keeps it, so only a look at the
    // content can notice that one.
    const Damage damages[] = {
        {"a byte short", [](std::vector<char>& b) { b.pop_back(); }},
        {"a byte more", [](std::vector<char>& b) { b.push_back(0); }},
        {"no trailing record", [](std::vector<char>& b) { b.resize(b.size() / 2); }},
        {"a trailing record unlike the last", [](std::vector<char>& b) { b.back() ^= 0x01; }},
        {"empty", [](std::vector<char>& b) { b.clear(); }},
    };
    for (const char* table : kTables)
        for (const Damage& d : damages) {
            SCOPED_TRACE(std::string(table) + ", " + d.name);
            // Written anew each time, so that just one table is damaged and the message can name
            // no other with good reason.
            const TableFolder folder(standardTables());
            std::vector<char> bytes = readBytes(folder.file(table));
            d.apply(bytes);
            writeBytes(folder.file(table), bytes);
            expectLoadFailsNaming(folder, table);
        }
}

TEST(TableLoad, AMissingTableIsNamed)
{
    for (const char* table : kTables) {
        SCOPED_TRACE(table);
        const TableFolder folder(standardTables());
        std::filesystem::remove(folder.file(table));
        expectLoadFailsNaming(folder, table);
    }
}

TEST(TableLoad, RecordsThatTheLookUpsCannotUseAreRefused)
{
    struct Case {
        const char* name;
        const char* table;
        std::function<void(mushafc::StructureTables&)> change;
    };
    // Quarters 99 and 100 both start on page 232, so page 2 breaks the rising order. Quarters 7
    // and 8 both start on page 15, so swapping them leaves the pages in order and upsets only the
    // hizb and quarter numbers.
    const Case cases[] = {
        {"a sura name with a sign that is not a letter", kSuraTableFile,
         [](mushafc::StructureTables& s) { writers::setSuraName(s.suras[40], "\xC7\xD7"); }},
        {"a quarter that starts before the one before it", kQuarterTableFile,
         [](mushafc::StructureTables& s) { s.quarters[100].page = 2; }},
        {"quarters out of place", kQuarterTableFile, [](mushafc::StructureTables& s) { std::swap(s.quarters[7], s.quarters[8]); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mushafc::StructureTables tables = standardTables();
        c.change(tables);
        // The temporary folder lives until the call returns, so its files are still there while
        // the tables load.
        expectLoadFailsNaming(TableFolder(tables), c.table);
    }
}

} // namespace
