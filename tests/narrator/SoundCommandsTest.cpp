// The command-string layer as a table of commands and their answers, over
// a real wave file on SDL's disk driver.

#include "NarrationFixture.h"

#include "narrator/SoundCommands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using narratortest::NarratedFolder;

// Drives one command-string object through its public calls and checks the codes, answers and log
// it gives back. The first test sends its rows in order to a single object, so what one row opens,
// seeks or closes decides what later rows get. The second plays two ranges and reads the sound
// back from the disk driver's file, which needs the alias closed first. The last asks for a driver
// that does not exist and then puts the disk driver back.
struct Exchange {
    std::string command;
    int error;
    std::string answer; // checked when the command succeeds
};

TEST(SoundCommands, AnswersEachCommandAsTheTableSays)
{
    const NarratedFolder folder({{300, 500}}); // one page of 800 samples
    const std::string wave = folder.wave(1).string();
    std::ofstream(folder.folder() / "damaged.wav") << "RIFF but not a wave file";
    // Row order matters. The alias opened in the fourth row is what makes the fifth fail with
    // kAliasInUse, and after the close row the same status command gets kNoSuchAlias. The page
    // holds 300 + 500 = 800 samples, so seeking to 801 or playing to 900 is out of range, while -4
    // is refused as a bad argument.
    const std::vector<Exchange> table = {
        {"open \"" + (folder.folder() / "none.wav").string() + "\" alias A", SoundCommands::kCannotOpen, ""},
        {"open \"" + (folder.folder() / "damaged.wav").string() + "\" alias A", SoundCommands::kCannotOpen, ""},
        {"open \"" + wave + "\"", SoundCommands::kBadArguments, ""},
        {"open \"" + wave + "\" alias BookFile buffer 9", SoundCommands::kOk, ""},
        {"open \"" + wave + "\" alias BookFile", SoundCommands::kAliasInUse, ""},
        {"set BookFile time format milliseconds", SoundCommands::kBadFormat, ""},
        {"set BookFile time format samples", SoundCommands::kOk, ""},
        {"status BookFile length", SoundCommands::kOk, "800"},
        {"status BookFile position", SoundCommands::kOk, "0"},
        {"seek BookFile to 300", SoundCommands::kOk, ""},
        {"status BookFile position", SoundCommands::kOk, "300"},
        {"seek BookFile to 801", SoundCommands::kOutOfRange, ""},
        {"seek BookFile to -4", SoundCommands::kBadArguments, ""},
        {"seek BookFile", SoundCommands::kBadArguments, ""},
        {"status BookFile mode", SoundCommands::kOk, "stopped"},
        {"play BookFile from 0 to 900", SoundCommands::kOutOfRange, ""},
        {"play BookFile from x", SoundCommands::kBadArguments, ""},
        {"status BookFile volume", SoundCommands::kBadArguments, ""},
        {"play Other", SoundCommands::kNoSuchAlias, ""},
        {"rewind BookFile", SoundCommands::kUnknownCommand, ""},
        {"", SoundCommands::kUnknownCommand, ""},
        {"close BookFile", SoundCommands::kOk, ""},
        {"status BookFile position", SoundCommands::kNoSuchAlias, ""},
    };
    SoundCommands commands;
    std::vector<std::string> log;
    commands.setLog([&](const std::string& c) { log.push_back(c); });
    for (const Exchange& e : table) {
        // The marker lets a row that expects text pass only if send really wrote the answer.
        std::string answer = "unchanged";
        EXPECT_EQ(commands.send(e.command, &answer), e.error) << e.command << ": " << commands.lastReason();
        if (e.error == SoundCommands::kOk && !e.answer.empty()) {
            EXPECT_EQ(answer, e.answer) << e.command;
        }
    }
    // Refused commands are logged too, even the empty one, so the log is as long as the table. The
    // assertion also guards the indexing below.
    ASSERT_EQ(log.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(log[i], table[i].command);
}

TEST(SoundCommands, PlaysARangeToItsEndAndPausesAndResumes)
{
    const NarratedFolder folder({{4000, 4000}});
    SoundCommands commands;
    ASSERT_EQ(commands.send("open \"" + folder.wave(1).string() + "\" alias W"), 0) << commands.lastReason();
    ASSERT_EQ(commands.send("play W from 1000 to 2000"), 0);
    std::string mode, position;
    narratortest::Owner waiter;
    // play returns while the sound may still be running, so the test asks for the mode until it
    // reads stopped.
    ASSERT_TRUE(waiter.waitFor([&] {
        commands.send("status W mode", &mode);
        return mode == "stopped";
    }));
    commands.send("status W position", &position);
    // The end of a range is exclusive and is where the position rests: samples 1000 to 1999 are
    // played and the position is 2000.
    EXPECT_EQ(position, "2000");
    // A paused play resumes to the end it was given.
    ASSERT_EQ(commands.send("play W from 3000 to 7000"), 0);
    ASSERT_EQ(commands.send("pause W"), 0);
    commands.send("status W mode", &mode);
    // A paused alias reports the same mode as a finished one, so the mode alone cannot tell them
    // apart.
    EXPECT_EQ(mode, "stopped");
    ASSERT_EQ(commands.send("resume W"), 0);
    ASSERT_TRUE(waiter.waitFor([&] {
        commands.send("status W mode", &mode);
        return mode == "stopped";
    }));
    commands.send("status W position", &position);
    EXPECT_EQ(position, "7000");
    ASSERT_EQ(commands.send("close W"), 0); // the driver's file is complete once its device closes
    const std::vector<std::int16_t> played = folder.playedSound();
    // Samples 1000-1999, then 3000-6999, and nothing else.
    ASSERT_EQ(played.size(), 1000u + 4000u);
    EXPECT_EQ(played.front(), narratortest::sampleOf(1, 1, 1000));
    // The first range gave 1000 samples, so index 1000 is the first sample of the second range.
    EXPECT_EQ(played[1000], narratortest::sampleOf(1, 1, 3000));
    // The last sample played is 6999 of the page. The first paragraph takes 4000 samples, which
    // leaves index 2999 in the second.
    EXPECT_EQ(played.back(), narratortest::sampleOf(1, 2, 2999));
}

TEST(SoundCommands, NamesTheMissingDevice)
{
    const NarratedFolder folder(narratortest::PageParagraphs{{800}});
    // The environment is changed before the object exists, so SDL finds this driver name whenever
    // the audio is started.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SoundCommands commands;
    EXPECT_EQ(commands.send("open \"" + folder.wave(1).string() + "\" alias W"), SoundCommands::kNoDevice);
    EXPECT_NE(commands.lastReason().find("SDL_"), std::string::npos) << commands.lastReason();
    // The environment belongs to the whole process, so later tests would lose their device without
    // this. The checks above use EXPECT, which lets a failing one still reach this line.
    setenv("SDL_AUDIODRIVER", "disk", 1);
}

} // namespace
