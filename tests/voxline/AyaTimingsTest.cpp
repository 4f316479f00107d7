// A reciter's section times over the compiled segment table: found by the
// pause finder and kept in the cache, the reciter's own timing file first,
// the background work, and the reciter's stops on the table.

#include "AyaTimings.h"
#include "CompiledSegments.h"
#include "Thrown.h"

#include "support/SyntheticReciter.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

using support::SyntheticAya;

// An aya with the sections the table gives it, each recited at 50 ms a
// letter in a word for every six letters, and `pausesMs` between them.
SyntheticAya ayaOf(const TableReader& table, int sura, int aya, const std::vector<int>& pausesMs)
{
    // Dereferenced unchecked, so the aya must be in the table.
    const TableReader::IdRange ids = *table.GetIdRange(sura, aya, aya);
    const int wordGapMs = support::SyntheticVoice().wordGapMs;
    SyntheticAya made{sura, aya, {}};
    for (long id = ids.first; id <= ids.last; ++id) {
        const int letters = table.GetLetterCount(id);
        // Rounds letters / 6 to the nearest whole number, but never below one word: 20 letters
        // give 23 / 6 = 3 words, and 2 letters give 1.
        const int words = std::max(1, (letters + 3) / 6);
        // The gaps between words are taken out of the section's time, so it lasts about 50 ms a
        // letter however many words it has. With 20 letters the three words share 1000 ms less two
        // gaps. This keeps section lengths in proportion to the letter counts.
        const int wordMs = (letters * 50 - (words - 1) * wordGapMs) / words;
        const std::size_t i = static_cast<std::size_t>(id - ids.first);
        // The last section has no entry in `pausesMs` and gets 200 ms after it.
        made.sections.push_back(
            {std::vector<int>(static_cast<std::size_t>(words), wordMs), i < pausesMs.size() ? pausesMs[i] : 200});
    }
    // Catches a table whose sections no longer match the pauses written in the tests; n sections
    // need n - 1 pauses.
    EXPECT_EQ(made.sections.size(), pausesMs.size() + 1) << sura << ":" << aya;
    return made;
}

// Three ayas of sura 2: clear pauses, one clear and one not, and none.
struct Reciter {
    Reciter()
    {
        const TableReader table(compiledDataFolder());
        truth = support::makeSyntheticReciter(
            folder(), {ayaOf(table, 2, 2, {500, 650}), ayaOf(table, 2, 7, {600, 40}), ayaOf(table, 2, 5, {40})});
    }
    std::filesystem::path folder() const { return dir.path().toStdString(); }
    std::filesystem::path cache() const { return cacheDir.path().toStdString(); }

    QTemporaryDir dir;
    // Apart from the recordings, so that several AyaTimings, even of different reciters, can share
    // one cache folder.
    QTemporaryDir cacheDir;
    support::SyntheticReciter truth;
};

// Checks the inner boundaries alone, each strictly between the voice before it and the voice after
// it. The ASSERT leaves just this helper, so a caller goes on after a wrong section count.
void expectInItsPauses(const AyaTimes& times, const support::SyntheticTruth& truth, const char* aya)
{
    ASSERT_EQ(times.sections.size(), truth.voiced.size()) << aya;
    for (std::size_t i = 0; i + 1 < times.sections.size(); ++i) {
        EXPECT_GT(times.sections[i].endMs, truth.voiced[i].second) << aya << " boundary " << i + 1;
        EXPECT_LT(times.sections[i].endMs, truth.voiced[i + 1].first) << aya << " boundary " << i + 1;
    }
}

TEST(AyaTimings, FindsTheBoundariesAndTheNextRunReadsThemFromTheCache)
{
    const Reciter reciter;
    const TableReader table(compiledDataFolder());
    // Declared outside the block below so that the first object's results outlive it and can be
    // compared with what a second object reads.
    std::map<std::pair<int, int>, AyaTimes> found;
    {
        voxline::AyaTimings timings(voxline::ReciterFolder(reciter.folder()), table, reciter.cache());
        for (const auto& [place, truth] : reciter.truth) {
            found[place] = timings.timesOf(place.first, place.second);
            expectInItsPauses(found[place], truth, (std::to_string(place.first) + ":" + std::to_string(place.second)).c_str());
        }
        // 2:2 has pauses of 500 and 650 ms and must score high. 2:5 has a single one of 40 ms,
        // hard to tell from a gap between words, and must score low.
        EXPECT_GT(found[std::pair(2, 2)].confidence, 0.6);
        EXPECT_LT(found[std::pair(2, 5)].confidence, 0.3);
        EXPECT_EQ(timings.ayasFound(), 3);
        EXPECT_EQ(timings.timesOf(2, 2), found[std::pair(2, 2)]);
        EXPECT_EQ(timings.ayasFound(), 3) << "an aya is found once";
        ASSERT_TRUE(std::filesystem::is_regular_file(timings.cacheFile()));
        EXPECT_EQ(timings.cacheFile().parent_path(), reciter.cache());
        // Read while the first object is still alive: the cache file must be complete after the
        // calls, not just once the object is destroyed.
        const TimingTable cached = readTimingFile(timings.cacheFile());
        for (const auto& [place, times] : found)
            EXPECT_EQ(cached.at(place), times);
    }
    voxline::AyaTimings again(voxline::ReciterFolder(reciter.folder()), table, reciter.cache());
    for (const auto& [place, times] : found)
        EXPECT_EQ(again.timesOf(place.first, place.second), times);
    // Zero shows that the equal times came from the cache and were not simply found again with the
    // same result.
    EXPECT_EQ(again.ayasFound(), 0);

    // Holds the same ayas in another folder, and shares the first reciter's cache folder.
    const Reciter other;
    voxline::AyaTimings otherTimings(voxline::ReciterFolder(other.folder()), table, reciter.cache());
    EXPECT_NE(otherTimings.cacheFile(), again.cacheFile()) << "one cache file per reciter";
}

TEST(AyaTimings, TheReciterOwnTimingFileWinsOverTheCacheAndTheFinder)
{
    const Reciter reciter;
    const TableReader table(compiledDataFolder());
    {
        // Fills the cache with the found times of 2:2 first, so that the timing file written next
        // has an entry to win over.
        voxline::AyaTimings timings(voxline::ReciterFolder(reciter.folder()), table, reciter.cache());
        timings.timesOf(2, 2);
    }
    // Round figures set by hand, one section for each of the three in 2:2, with full confidence
    // and an empty list of pauses.
    const AyaTimes own{{{0, 1000}, {1000, 1500}, {1500, 2600}}, 1.0, {}};
    writeTimingFile(reciter.folder() / kTimingFileName, {{{2, 2}, own}});
    voxline::AyaTimings timings(voxline::ReciterFolder(reciter.folder()), table, reciter.cache());
    EXPECT_EQ(timings.timesOf(2, 2), own);
    EXPECT_EQ(timings.ayasFound(), 0);
    EXPECT_FALSE(table.DidReaderStop(table.GetId(2, 2))) << "a file made by hand says no pauses";
}

TEST(AyaTimings, BadFilesAreRefusedWithTheirNames)
{
    const Reciter reciter;
    const TableReader table(compiledDataFolder());
    {
        // In a block of its own, ahead of the bad timing file below, which makes the constructor
        // itself throw.
        voxline::AyaTimings timings(voxline::ReciterFolder(reciter.folder()), table, {});
        const SoundException missing = thrownBy([&] { timings.timesOf(2, 3); });
        EXPECT_EQ(missing.GetCode(), SoundException::kOpenFailed);
        EXPECT_NE(missing.ToString().find("2:3"), std::string::npos) << missing.ToString();
        // Written after `timings` was built; the error must name it all the same.
        std::ofstream(reciter.folder() / "002004.wav") << "not a sound";
        const SoundException damaged = thrownBy([&] { timings.timesOf(2, 4); });
        EXPECT_EQ(damaged.GetKind(), SoundException::kSystem);
        EXPECT_NE(damaged.ToString().find("002004.wav"), std::string::npos) << damaged.ToString();
    }
    // The first line is well formed and the second has a word where a number belongs. One bad line
    // is enough to refuse the file, and already at construction, before any aya is asked for.
    std::ofstream(reciter.folder() / kTimingFileName) << "2 2 1 0 100\n2 2 two 100 200\n";
    const SoundException e =
        thrownBy([&] { voxline::AyaTimings timings(voxline::ReciterFolder(reciter.folder()), table, {}); });
    EXPECT_EQ(e.GetCode(), SoundException::kLoadFailed);
    EXPECT_NE(e.ToString().find(kTimingFileName), std::string::npos) << e.ToString();
}

TEST(AyaTimings, TheTableStopsWhereThisReciterPausesClearly)
{
    const Reciter reciter;
    const TableReader table(compiledDataFolder());
    // The ids of an aya's sections follow one another, so first + i is section i + 1 of 2:7.
    const long first = table.GetId(2, 7); // three sections: 600 ms, then 40 ms
    {
        voxline::AyaTimings timings(voxline::ReciterFolder(reciter.folder()), table, reciter.cache());
        // AyaTimings passes what it knows of the reciter's pauses on to the table it was given, so
        // the same `table` answers differently as this test goes on.
        EXPECT_FALSE(table.DidReaderStop(first)) << "nothing is known before the aya is found";
        timings.timesOf(2, 7);
        // The 600 ms pause makes the first section a stop and the 40 ms one does not make the
        // second. The third, which ends the aya, counts as a stop too.
        const bool expected[] = {true, false, true};
        for (long i = 0; i < 3; ++i)
            EXPECT_EQ(table.DidReaderStop(first + i), expected[i]) << "section " << i + 1;
    }
    // Clears the reciter's stops from the table, so the stop seen after the next construction
    // cannot be left over from the first object.
    voxline::AyaTimings none(voxline::ReciterFolder(), table, {});
    EXPECT_FALSE(table.DidReaderStop(first)) << "without a reciter the table's own stops";
    voxline::AyaTimings cached(voxline::ReciterFolder(reciter.folder()), table, reciter.cache());
    EXPECT_TRUE(table.DidReaderStop(first)) << "the cache's pauses are the reciter's stops at once";
    EXPECT_EQ(cached.ayasFound(), 0);
}

TEST(AyaTimings, PrepareSuraFindsTheSuraInTheBackground)
{
    const Reciter reciter;
    const TableReader table(compiledDataFolder());
    voxline::AyaTimings timings(voxline::ReciterFolder(reciter.folder()), table, reciter.cache());
    // Returns before the work is done, so the loop below polls the count, for up to 3000 waits of
    // 10 ms, about 30 seconds, before the test gives up.
    timings.prepareSura(2);
    // The three ayas of several sections are found; the missing ones are
    // left for timesOf to report.
    for (int waited = 0; timings.ayasFound() < 3 && waited < 3000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(timings.ayasFound(), 3);
    for (const auto& [place, truth] : reciter.truth)
        expectInItsPauses(timings.timesOf(place.first, place.second), truth, "prepared");
    // The count has not moved, so timesOf handed out the prepared times and did not find them
    // anew.
    EXPECT_EQ(timings.ayasFound(), 3);
    // The background work passes over an aya without a file; asking for it directly must still
    // throw.
    EXPECT_EQ(thrownBy([&] { timings.timesOf(2, 3); }).GetCode(), SoundException::kOpenFailed);
}

TEST(AyaTimings, WithoutLetterCountsTheSharesAreEqualAndTheConfidenceLower)
{
    const Reciter reciter;
    // Gets a copy of the table file and nothing else, so a TableReader on this folder has no
    // letter counts to offer.
    QTemporaryDir bare;
    ASSERT_TRUE(bare.isValid());
    std::filesystem::copy_file(std::filesystem::path(compiledDataFolder()) / TableReader::kFileName,
                               std::filesystem::path(bare.path().toStdString()) / TableReader::kFileName);
    const TableReader withLetters(compiledDataFolder());
    const TableReader without(bare.path().toStdString());
    voxline::AyaTimings counted(voxline::ReciterFolder(reciter.folder()), withLetters, {});
    const double confidence = counted.timesOf(2, 2).confidence;
    voxline::AyaTimings equal(voxline::ReciterFolder(reciter.folder()), without, {});
    const AyaTimes times = equal.timesOf(2, 2);
    // The pauses of 2:2 are clear enough that the boundaries must still fall inside them with
    // equal shares; what drops is the confidence, to 0.5 at most.
    expectInItsPauses(times, reciter.truth.at({2, 2}), "2:2");
    EXPECT_LT(times.confidence, confidence);
    EXPECT_LE(times.confidence, 0.5);
}

} // namespace
