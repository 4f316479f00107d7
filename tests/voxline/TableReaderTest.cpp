// The table reader over the segment table the build compiled.

#include "CompiledSegments.h"
#include "Thrown.h"

#include "qindar/SoundException.h"
#include "voxline/TableReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <numeric>

namespace {

// Built on first use and shared by the tests that only look things up. A test that sets stops
// makes a reader of its own.
const TableReader& reader()
{
    static const TableReader r(compiledDataFolder());
    return r;
}

TEST(TableReader, EveryAyaRoundTripsAndItsSegmentsFollowOnFromTheAyaBefore)
{
    // Checked at compile time, so a slip in the list of counts cannot pass as a fault of the
    // table.
    static_assert(std::accumulate(std::begin(kAyaCounts), std::end(kAyaCounts), 0) == 6236);
    long next = 1; // the id after the last segment of the aya before
    for (int sura = 1; sura <= 114; ++sura)
        for (int aya = 1; aya <= kAyaCounts[sura - 1]; ++aya) {
            // Stops at the first mismatch, since every later id depends on this one and would fail
            // as well.
            ASSERT_EQ(reader().GetId(sura, aya), next) << sura << ":" << aya;
            // Walks the segments of one aya until the reader stops. The increment takes place
            // after the id has been asked about, so next ends up on the following aya's first id:
            // for 2:2 it passes 9, 10 and 11 and leaves 12.
            do {
                ASSERT_EQ(reader().GetSuraNumber(next), sura) << "id " << next;
                ASSERT_EQ(reader().GetAyaNumber(next), aya) << "id " << next;
            } while (!reader().DidReaderStop(next++));
        }
    // All that is left is the closing segment.
    EXPECT_EQ(next, TableReader::kLastId);
}

TEST(TableReader, AnAyaInThreeSegmentsPausesOnlyAfterTheLast)
{
    EXPECT_EQ(reader().GetId(2, 2), 9);
    for (long id = 9; id <= 11; ++id) {
        EXPECT_EQ(reader().GetSuraNumber(id), 2);
        EXPECT_EQ(reader().GetAyaNumber(id), 2);
        EXPECT_EQ(reader().DidReaderStop(id), id == 11) << "id " << id;
    }
    EXPECT_EQ(reader().GetId(2, 3), 12);
}

TEST(TableReader, TheLongestAyaHasSeventeenSegments)
{
    // The first id of the following aya less that of 2:282 is the number of its segments, as ids
    // run on without gaps.
    EXPECT_EQ(reader().GetId(2, 283) - reader().GetId(2, 282), 17);
    EXPECT_TRUE(reader().DidReaderStop(reader().GetId(2, 283) - 1));
}

TEST(TableReader, TheClosingSegmentFollowsTheLastAyaAndEndsEveryScan)
{
    // Ayas 1 to 6 of the last sura have one segment each, ids 10590 to 10595, which leaves 10596
    // for the closing segment.
    for (int aya = 1; aya <= 6; ++aya)
        EXPECT_EQ(reader().GetId(114, aya), 10589 + aya);
    EXPECT_EQ(reader().GetSuraNumber(TableReader::kLastId), 114);
    // Sura 114 ends at aya 6, so 7 marks the closing segment. It counts as a stop, which ends a
    // scan that looks for the next one.
    EXPECT_EQ(reader().GetAyaNumber(TableReader::kLastId), 7);
    EXPECT_TRUE(reader().DidReaderStop(TableReader::kLastId));
    EXPECT_TRUE(reader().DidReaderStop(TableReader::kLastId - 1));
}

// A passage from the first id of one aya to the last of another.
TEST(TableReader, IdRangesOfPassages)
{
    using Range = TableReader::IdRange;
    EXPECT_EQ(reader().GetIdRange(1, 1, 7), (Range{1, 7}));
    EXPECT_EQ(reader().GetIdRange(2, 2, 2), (Range{9, 11}));
    const std::optional<Range> debt = reader().GetIdRange(2, 282, 282);
    ASSERT_TRUE(debt);
    EXPECT_EQ(debt->last - debt->first + 1, 17);
    // The passage before ends directly before 2:282 begins, so the two ranges neither overlap nor
    // leave an id out.
    EXPECT_EQ(reader().GetIdRange(2, 281, 281)->last + 1, debt->first);
    EXPECT_EQ(reader().GetIdRange(114, 1, 6), (Range{10590, 10595}));
    // Missing at either end.
    EXPECT_EQ(reader().GetIdRange(1, 1, 8), std::nullopt);
    EXPECT_EQ(reader().GetIdRange(1, 0, 7), std::nullopt);
    EXPECT_EQ(reader().GetIdRange(115, 1, 1), std::nullopt);
    // Aya numbers that would name an aya of the next sura, or overflow.
    EXPECT_EQ(reader().GetIdRange(1, 1001, 1001), std::nullopt);
    // With entries of 1000 times the sura plus the aya, 1:1007 would come to 2007, the entry of
    // 2:7. Such a number has to be refused before the search, not looked up.
    EXPECT_EQ(reader().GetIdRange(1, 1, 1007), std::nullopt);
    EXPECT_EQ(reader().GetIdRange(114, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()), std::nullopt);
    EXPECT_EQ(reader().GetIdRange(std::numeric_limits<int>::max(), 1, 1), std::nullopt);
}

TEST(TableReader, LookUpsOutsideTheTableThrowArgumentErrors)
{
    struct Case {
        const char* name;
        std::function<void()> lookUp;
        int code;
    };
    // Only a sura out of range gives kBadSura; a wrong aya number is reported as kBadId, just like
    // a wrong id.
    const Case cases[] = {
        {"sura 0", [] { reader().GetId(0, 1); }, SoundException::kBadSura},
        {"sura 115", [] { reader().GetId(115, 1); }, SoundException::kBadSura},
        {"aya 0", [] { reader().GetId(1, 0); }, SoundException::kBadId},
        {"an aya past the sura's last", [] { reader().GetId(1, 8); }, SoundException::kBadId},
        {"an aya number that reaches the next sura", [] { reader().GetId(1, 1001); }, SoundException::kBadId},
        {"an aya number that overflows", [] { reader().GetId(114, std::numeric_limits<int>::max()); },
         SoundException::kBadId},
        {"id 0", [] { reader().GetSuraNumber(0); }, SoundException::kBadId},
        {"an id past the last", [] { reader().GetAyaNumber(TableReader::kLastId + 1); }, SoundException::kBadId},
        {"a negative id", [] { reader().DidReaderStop(-1); }, SoundException::kBadId},
        {"a pause past the last id", [] { reader().DidReaderStop(TableReader::kLastId + 1); }, SoundException::kBadId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SoundException e = thrownBy(c.lookUp);
        EXPECT_EQ(e.GetKind(), SoundException::kArgument);
        EXPECT_EQ(e.GetCode(), c.code);
    }
}

TEST(TableReader, TheReciterStopsLieOverTheTablesOwn)
{
    // Stops can be set even on a const reader, so using the shared one here would let them leak
    // into other tests.
    const TableReader r(compiledDataFolder()); // 2:2 is ids 9-11
    r.SetReaderStop(9, true);
    EXPECT_TRUE(r.DidReaderStop(9));
    EXPECT_FALSE(r.DidReaderStop(10));
    // Setting false cannot remove the stop at the end of an aya; stops can only be added within
    // one.
    r.SetReaderStop(11, false);
    EXPECT_TRUE(r.DidReaderStop(11)) << "an aya's end stays a stop";
    // Takes away what was set for the reciter and leaves the table's own stops in force, so id 9,
    // inside 2:2, is no stop again.
    r.ClearReaderStops();
    EXPECT_FALSE(r.DidReaderStop(9));
    // Both neighbours of the valid range 1 to kLastId are refused.
    for (const long id : {0L, TableReader::kLastId + 1})
        EXPECT_EQ(thrownBy([&] { r.SetReaderStop(id, true); }).GetCode(), SoundException::kBadId) << "id " << id;
}

} // namespace

