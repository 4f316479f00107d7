// The narration player over the command-string layer and SDL's disk
// driver: the commands it sends, its notifications at paragraph and page
// ends, continuous narration across pages, and its failures.

#include "NarrationFixture.h"

#include "narrator/Narrator.h"
#include "narrator/NarratorEvent.h"
#include "voxline/Thrown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

using narratortest::NarratedFolder;
using narratortest::Owner;
using narratortest::sampleOf;

// Page 1 without audio; page 2 three paragraphs of half a second; page 3 two.
const narratortest::PageParagraphs kBook = {{}, {4000, 4000, 4000}, {4000, 4000}};

struct Rig {
    explicit Rig(const narratortest::PageParagraphs& pages = kBook)
        : folder(pages), narrator(folder.folder(), BooksTableReader(folder.table()))
    {
        narrator.soundCommands().setLog([this](const std::string& c) { log.push_back(c); });
        narrator.Initialize(&owner);
    }

    NarratedFolder folder;
    Owner owner;
    std::vector<std::string> log; // outlives the player, which logs its last stop
    Narrator narrator;
};

TEST(Narrator, InitializesOnce)
{
    Rig rig;
    EXPECT_EQ(rig.narrator.GetStatus(), Narrator::kInitialised);
    EXPECT_EQ(rig.narrator.Initialize(nullptr), 0u);
    EXPECT_EQ(rig.narrator.GetStatus(), Narrator::kInitialised);
}

TEST(Narrator, OpensSeeksAndPlaysAPageThenSaysItStarted)
{
    Rig rig;
    rig.narrator.Play(2L); // page 2 paragraph 2
    const std::string wave = rig.folder.wave(2).string();
    ASSERT_GE(rig.log.size(), 5u);
    EXPECT_EQ(rig.log[0], "open \"" + wave + "\" alias BookFile buffer 9");
    EXPECT_EQ(rig.log[1], "set BookFile time format samples");
    EXPECT_EQ(rig.log[2], "status BookFile length");
    EXPECT_EQ(rig.log[3], "seek BookFile to 4000");
    EXPECT_EQ(rig.log[4], "play BookFile");
    ASSERT_FALSE(rig.owner.events.empty());
    EXPECT_EQ(rig.owner.events[0], std::make_pair(int(NarratorEvent::kStarted), 0L));
    EXPECT_EQ(rig.narrator.GetStatus(),
              Narrator::kInitialised | Narrator::kDeviceOpen | Narrator::kPlaying | Narrator::kRangeLoaded);
}

TEST(Narrator, NotifiesAtEachParagraphEndAndMovesToTheNextPage)
{
    Rig rig;
    rig.narrator.Play(1L); // page 2 paragraph 1, continuous
    // Started, two paragraph ends on page 2, the page end, then page 3
    // opened (the old page stopped) and started, its first paragraph's end.
    ASSERT_TRUE(rig.owner.waitForCount(7)) << rig.owner.events.size();
    const std::vector<std::pair<int, long>> expected = {
        {NarratorEvent::kStarted, 0},        {NarratorEvent::kParagraphEnded, 2}, {NarratorEvent::kParagraphEnded, 3},
        {NarratorEvent::kPageEnded, 3},      {NarratorEvent::kStopped, 0},        {NarratorEvent::kStarted, 0},
        {NarratorEvent::kParagraphEnded, 5},
    };
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rig.owner.events[i], expected[i]) << i;
    const std::string page3 = "open \"" + rig.folder.wave(3).string() + "\" alias BookFile buffer 9";
    EXPECT_NE(std::find(rig.log.begin(), rig.log.end(), page3), rig.log.end());
    EXPECT_NE(std::find(rig.log.begin(), rig.log.end(), "close BookFile"), rig.log.end());
    // Page 3 is the book's last: narration ends after it with the device open.
    ASSERT_TRUE(rig.owner.waitFor([&] { return rig.owner.events.size() >= 8; }));
    EXPECT_EQ(rig.owner.events[7], std::make_pair(int(NarratorEvent::kPageEnded), 4L));
    ASSERT_TRUE(rig.owner.waitFor([&] { return !(rig.narrator.GetStatus() & Narrator::kPlaying); }));
    EXPECT_TRUE(rig.narrator.GetStatus() & Narrator::kDeviceOpen);
}

TEST(Narrator, RestartsAtTheFifthParagraphEnd)
{
    Rig rig({{}, {2000, 2000, 2000, 2000, 2000, 2000, 2000}});
    rig.narrator.Play(1L);
    ASSERT_TRUE(rig.owner.waitForCount(8));
    const std::vector<int> expected = {NarratorEvent::kStarted,        NarratorEvent::kParagraphEnded,
                                       NarratorEvent::kParagraphEnded, NarratorEvent::kParagraphEnded,
                                       NarratorEvent::kParagraphEnded, NarratorEvent::kParagraphEnded,
                                       NarratorEvent::kStopped,        NarratorEvent::kStarted};
    const std::vector<int> codes = rig.owner.codes();
    EXPECT_EQ(std::vector<int>(codes.begin(), codes.begin() + 8), expected);
    // Playing restarts at the row the fifth end named, re-seeking the file.
    EXPECT_EQ(rig.owner.events[5].second, 6);
    EXPECT_NE(std::find(rig.log.begin(), rig.log.end(), "seek BookFile to 10000"), rig.log.end());
}

TEST(Narrator, PlaysAPagesParagraphsInOrderOnTheDevice)
{
    Rig rig({{1200, 800, 1000}});
    rig.narrator.Play(0L, 2L);
    ASSERT_TRUE(rig.owner.waitFor([&] { return !(rig.narrator.GetStatus() & Narrator::kPlaying); }));
    rig.narrator.Close(); // the driver's file is complete once its device closes
    // The disk driver's output is the page's samples from the table's first
    // sample of row 0 to its last row's end, paragraph by paragraph.
    const std::vector<std::int16_t> played = rig.folder.playedSound();
    const BooksTableReader& table = rig.narrator.tableReader();
    ASSERT_EQ(static_cast<std::int64_t>(played.size()), table.GetEndingSample(2) - table.GetStartingSample(0));
    for (long row = 0; row <= 2; ++row) {
        const std::int64_t start = table.GetStartingSample(row);
        const std::int64_t end = table.GetEndingSample(row);
        for (std::int64_t i = start; i < end; ++i)
            ASSERT_EQ(played[static_cast<std::size_t>(i)], sampleOf(1, static_cast<int>(row + 1), static_cast<long>(i - start)))
                << "row " << row << " sample " << i;
    }
}

TEST(Narrator, EndsARangeOnOnePageWithoutNotifying)
{
    Rig rig;
    rig.narrator.Play(1L, 1L);
    EXPECT_EQ(rig.log.back(), "play BookFile from 0 to 4000");
    ASSERT_TRUE(rig.owner.waitFor([&] { return !(rig.narrator.GetStatus() & Narrator::kPlaying); }));
    // Row 1 ends with a paragraph end (1425 names the next pause row) and
    // then the playing bit clears; no stop is reported.
    for (const auto& [code, value] : rig.owner.events)
        EXPECT_NE(code, NarratorEvent::kStopped);
}

TEST(Narrator, ReopensOnlyForAnotherPage)
{
    Rig rig;
    rig.narrator.Play(1L, 1L);
    rig.narrator.Stop();
    rig.narrator.Play(2L, 2L);
    EXPECT_EQ(std::count_if(rig.log.begin(), rig.log.end(), [](const std::string& c) { return c.starts_with("open"); }), 1);
    rig.owner.events.clear();
    rig.narrator.Play(4L, 4L);
    EXPECT_EQ(std::count_if(rig.log.begin(), rig.log.end(), [](const std::string& c) { return c.starts_with("open"); }), 2);
    ASSERT_GE(rig.owner.events.size(), 2u);
    EXPECT_EQ(rig.owner.events[0].first, NarratorEvent::kStopped);
    EXPECT_EQ(rig.owner.events[1].first, NarratorEvent::kStarted);
}

TEST(Narrator, PausesAndResumes)
{
    Rig rig;
    rig.narrator.Play(1L);
    rig.narrator.Pause();
    EXPECT_EQ(rig.narrator.GetStatus() & (Narrator::kPlaying | Narrator::kPaused), Narrator::kPaused);
    rig.narrator.Resume();
    EXPECT_EQ(rig.narrator.GetStatus() & (Narrator::kPlaying | Narrator::kPaused), Narrator::kPlaying);
    rig.narrator.Stop();
    EXPECT_EQ(rig.narrator.GetStatus(), Narrator::kInitialised | Narrator::kDeviceOpen);
    EXPECT_EQ(rig.owner.events.back().first, NarratorEvent::kStopped);
    EXPECT_EQ(std::vector<std::string>(rig.log.end() - 3, rig.log.end()),
              (std::vector<std::string>{"pause BookFile", "resume BookFile", "stop BookFile"}));
}

TEST(Narrator, KnowsTheBooksLastRow)
{
    Rig rig;
    EXPECT_FALSE(rig.narrator.IsIdMoreThanMax(5));
    EXPECT_TRUE(rig.narrator.IsIdMoreThanMax(6));
    const SoundException e = thrownBy([&] { rig.narrator.SetBook(501); });
    EXPECT_EQ(e.GetCode(), 4);
}

SoundException failureOf(Rig& rig, long row)
{
    return thrownBy([&] { rig.narrator.Play(row); });
}

TEST(Narrator, SaysWhyAPageCannotBeNarrated)
{
    {
        Rig rig;
        std::filesystem::remove(rig.folder.wave(2));
        const SoundException e = failureOf(rig, 1);
        EXPECT_EQ(e.GetKind(), SoundException::kSystem);
        EXPECT_NE(e.ToString().find("P002.wav: no such file"), std::string::npos) << e.ToString();
    }
    {
        Rig rig;
        std::ofstream(rig.folder.wave(2), std::ios::trunc) << "RIFF....WAVE damaged";
        const SoundException e = failureOf(rig, 1);
        EXPECT_EQ(e.GetKind(), SoundException::kCommand);
        EXPECT_EQ(e.GetCode(), 2);
        EXPECT_NE(e.ToString().find("open (mciSendString) : the wave file cannot be read"), std::string::npos)
            << e.ToString();
    }
    {
        Rig rig;
        // A recording of another length put in without rebuilding the table.
        narratortest::writeWave(rig.folder.wave(2), std::vector<std::int16_t>(3000, 5));
        const SoundException e = failureOf(rig, 1);
        EXPECT_NE(e.ToString().find("has 3000 samples, the timing table says 12000"), std::string::npos)
            << e.ToString();
        EXPECT_FALSE(rig.narrator.GetStatus() & Narrator::kDeviceOpen);
    }
    {
        Rig rig;
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        const SoundException e = failureOf(rig, 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        EXPECT_NE(e.ToString().find("no audio output device"), std::string::npos) << e.ToString();
    }
}

} // namespace
