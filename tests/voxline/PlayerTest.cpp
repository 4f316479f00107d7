#include "PlayerRig.h"
#include "Thrown.h"
#include "CompiledSegments.h"

#include "voxline/SectionTimings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

using rig::Heard;

class Player : public ::testing::Test {
protected:
    // The driver choice takes effect from the next device opened, so it is made here, before a
    // test body creates its player. A failed assertion here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        rig::useDiskDriver(output());
        timings = rig::makeReciter(reciter());
    }

    // Notifications to `frame`, reciter 501 the synthetic one.
    void listen(Voxline& player, QObject& frame) const
    {
        player.Initialize(&frame);
        player.SetReaderFolder(501, reciter());
    }

    std::filesystem::path path(const char* name) const { return std::filesystem::path(dir.path().toStdString()) / name; }
    std::filesystem::path output() const { return path("played.raw"); }
    std::filesystem::path reciter() const { return path("reciter"); }

    // The samples of ids first-last of one aya, cut at the timing file's
    // times, scaled by `volume`.
    std::vector<float> expectedPart(const TableReader& table, long first, long last, std::uint16_t volume) const
    {
        // The range must lie within one aya: base is the aya's first id, and the distance from it
        // indexes the sections. For ids 10-11 of 2:2 the base is 9, so the cut runs from the start
        // of section 1 to the end of section 2.
        const int sura = table.GetSuraNumber(first);
        const int aya = table.GetAyaNumber(first);
        const long base = table.GetId(sura, aya);
        char name[16];
        std::snprintf(name, sizeof name, "%03d%03d.wav", sura, aya);
        const std::vector<float> whole = rig::fileSamples(reciter() / name);
        const AyaTimes& times = timings.at({sura, aya});
        // Whole frames, rounded down: 250 ms is frame 11025. Widening before the multiplication
        // matters where int has 32 bits, as 48,696 ms times 44,100 is already past its largest
        // value.
        const auto frame = [](int ms) { return static_cast<long>(ms) * rig::kRate / 1000; };
        const long begin = frame(times.sections[static_cast<std::size_t>(first - base)].startMs);
        // A section's written end may lie past the file's last sample; the cut then stops at the
        // file's end instead of reading beyond it.
        const long end = std::min<long>(frame(times.sections[static_cast<std::size_t>(last - base)].endMs),
                                        static_cast<long>(whole.size()));
        // 0xFFFF gives exactly 1, leaving samples unchanged; 0x8000 gives about 0.500008. The
        // result is compared with ==, so the scaling must round just as the player's does.
        const float gain = static_cast<float>(volume) / 65535.0f;
        std::vector<float> part;
        for (long i = begin; i < end; ++i)
            part.push_back(whole[static_cast<std::size_t>(i)] * gain);
        return part;
    }

    QTemporaryDir dir;
    TimingTable timings;
};

// Where the sound starts: the first sample that is not silence.
std::size_t firstSound(const std::vector<float>& samples)
{
    // Gives the size of the vector when every sample is silent, which callers must tell apart from
    // a real position.
    return static_cast<std::size_t>(std::find_if(samples.begin(), samples.end(), [](float s) { return s != 0; }) -
                                    samples.begin());
}

// `played` holds `expected` exactly, aligned at their first sounds, with
// nothing but silence around it.
void expectPlayedExactly(const std::vector<float>& played, const std::vector<float>& expected)
{
    // The expected part may itself begin with silence, so its lead is taken off the position of
    // the first sound played. With a lead of 3 and the first sound at 1003, the comparison starts
    // at 1000.
    const std::size_t lead = firstSound(expected);
    const std::size_t start = firstSound(played);
    ASSERT_LT(lead, expected.size());
    // Also keeps the unsigned subtraction below from wrapping round.
    ASSERT_GE(start, lead) << "nothing played";
    const std::size_t offset = start - lead;
    ASSERT_LE(offset + expected.size(), played.size()) << "played too little";
    // Counts every differing sample but keeps the index of the first one only, so that a failure
    // says both how much is wrong and where it began.
    std::size_t wrong = 0, firstWrong = expected.size();
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (played[offset + i] != expected[i] && wrong++ == 0)
            firstWrong = i;
    EXPECT_EQ(wrong, 0u) << "first wrong sample at " << firstWrong << " of " << expected.size();
    // Only the tail needs looking at: whatever comes before the first sound is silent by the way
    // it was found.
    const bool silentAfter =
        std::all_of(played.begin() + static_cast<long>(offset + expected.size()), played.end(), [](float s) { return s == 0; });
    EXPECT_TRUE(silentAfter) << "sound after the last range";
}

// Drops zeros inside the sound as well as around it, so both sides of a comparison have to go
// through it. It serves where silence falls at a place the test cannot foretell.
std::vector<float> withoutSilence(std::vector<float> samples)
{
    samples.erase(std::remove(samples.begin(), samples.end(), 0.0f), samples.end());
    return samples;
}

struct Recitation {
    const char* name;
    long first, last;  // the first Play
    long lastStart;    // the frame plays on while a range starts here or before
    bool basmala;
    std::uint16_t volume;
    std::vector<std::pair<long, long>> parts; // id ranges of one aya each, in the order heard
    bool withBasmala;  // 001001 is heard before the second part
    std::vector<Heard> heard;
};

TEST_F(Player, PlaysConsecutiveRangesWithTheirExactSamplesAndNoGap)
{
    // In the first case 1325 brings 2 and then 3, which the frame plays, and then 4, which is past
    // lastStart and so leads to 1327. In the second, the range starting at 10 runs on to 11, so
    // the next value is 12. In the third, 1326 carries 2 and not id 8, where the next range
    // starts.
    const Recitation cases[] = {
        {"ayas of one sura", 1, 1, 3, false, 0xFFFF, {{1, 1}, {2, 2}, {3, 3}}, false,
         {{1328, 0}, {1325, 2}, {1325, 3}, {1325, 4}, {1327, 0}}},
        {"sections of one aya, at half volume", 9, 9, 10, false, 0x8000, {{9, 9}, {10, 11}}, false,
         {{1328, 0}, {1325, 10}, {1325, 12}, {1327, 0}}},
        {"into the next sura with the basmala", 7, 7, 8, true, 0xFFFF, {{7, 7}, {8, 8}}, true,
         {{1328, 0}, {1326, 2}, {1330, 0}, {1325, 9}, {1327, 0}}},
    };
    for (const Recitation& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(output());
        std::vector<float> expected;
        {
            // The block ends the player before the raw file is read. The frame keeps a reference
            // to the player and so is declared after it.
            Voxline player(compiledDataFolder());
            rig::FrameStandIn frame(player, c.lastStart);
            listen(player, frame);
            player.SetReader(501);
            player.StartWithBasmala(c.basmala);
            player.SetVolume(c.volume);
            for (std::size_t i = 0; i < c.parts.size(); ++i) {
                // The basmala is the whole file of 1:1, not cut by the timing file, but scaled by
                // the same volume as the ayas.
                if (i == 1 && c.withBasmala) {
                    const float gain = static_cast<float>(c.volume) / 65535.0f;
                    for (float s : rig::fileSamples(reciter() / "001001.wav"))
                        expected.push_back(s * gain);
                }
                const std::vector<float> part = expectedPart(player.m_TableReader, c.parts[i].first, c.parts[i].second, c.volume);
                expected.insert(expected.end(), part.begin(), part.end());
            }
            player.Play(c.first, c.last);
            // Play returns while the sound is still going. The mask leaves other status bits out
            // of the check.
            EXPECT_EQ(player.GetStatus() & Voxline::kStatusPlaying, Voxline::kStatusPlaying);
            ASSERT_TRUE(rig::runUntil([&] { return frame.heardCode(1327); }));
            EXPECT_EQ(frame.heard, c.heard);
            EXPECT_EQ(player.GetStatus(), 0);
            EXPECT_EQ(player.lastError(), "");
        }
        expectPlayedExactly(rig::diskOutput(output()), expected);
    }
}

TEST_F(Player, PauseAndResumeLoseAndRepeatNothing)
{
    std::vector<float> expected;
    {
        Voxline player(compiledDataFolder());
        rig::FrameStandIn frame(player, 2);
        listen(player, frame);
        bool paused = false;
        // Pauses from within the notification, as early as the frame can know that sound has
        // started.
        frame.onHeard = [&](const Heard& h) {
            if (h.code == 1328) {
                player.Pause();
                paused = true;
            }
        };
        for (long id : {1, 2}) {
            const std::vector<float> part = expectedPart(player.m_TableReader, id, id, 0xFFFF);
            expected.insert(expected.end(), part.begin(), part.end());
        }
        player.Play(1, 1);
        ASSERT_TRUE(rig::runUntil([&] { return paused; }));
        // Time enough for a player that ignored the pause to send its next notification. The
        // status checked below stays at playing during a pause.
        rig::runFor(400);
        EXPECT_EQ(frame.heard, (std::vector<Heard>{{1328, 0}}));
        EXPECT_EQ(player.GetStatus(), Voxline::kStatusPlaying);
        player.Resume();
        ASSERT_TRUE(rig::runUntil([&] { return frame.heardCode(1327); }));
        EXPECT_EQ(frame.heard, (std::vector<Heard>{{1328, 0}, {1325, 2}, {1325, 3}, {1327, 0}}));
    }
    const std::vector<float> played = rig::diskOutput(output());
    // The pause puts silence at an unknown place, so only the sounding samples are compared; one
    // lost or played twice would still shift the rest.
    EXPECT_EQ(withoutSilence(played), withoutSilence(expected));
}

TEST_F(Player, StopEndsThePlaybackAtOnce)
{
    std::vector<float> whole;
    {
        Voxline player(compiledDataFolder());
        rig::FrameStandIn frame(player, 9);
        listen(player, frame);
        whole = expectedPart(player.m_TableReader, 9, 11, 0xFFFF);
        player.Play(9, 11);
        ASSERT_TRUE(rig::runUntil([&] { return frame.heardCode(1328); }));
        // Into the first word, well before the aya's end.
        rig::runFor(200);
        player.Stop();
        ASSERT_TRUE(rig::runUntil([&] { return frame.heardCode(1327); }));
        // Waits on after 1327 so that a late notification, such as the 1325 of a range that ended
        // normally, would be caught.
        rig::runFor(300);
        EXPECT_EQ(frame.heard, (std::vector<Heard>{{1328, 0}, {1327, 0}}));
        EXPECT_EQ(player.GetStatus(), 0);
    }
    const std::vector<float> played = withoutSilence(rig::diskOutput(output()));
    const std::vector<float> all = withoutSilence(whole);
    // An empty result would pass both checks below without proving anything.
    ASSERT_FALSE(played.empty());
    EXPECT_LT(played.size(), all.size() / 2) << "the aya played on after Stop";
    EXPECT_TRUE(std::equal(played.begin(), played.end(), all.begin())) << "what played is not the aya's start";
}

TEST_F(Player, BadReadersFoldersAndFilesGiveTheirErrorsAndLeaveItUsable)
{
    const std::filesystem::path empty = path("empty");
    std::filesystem::create_directories(empty);
    const std::filesystem::path damaged = path("damaged");
    std::filesystem::create_directories(damaged);
    std::ofstream(damaged / "001001.wav") << "not a sound";
    std::filesystem::copy_file(reciter() / "001002.wav", damaged / "001002.wav");

    Voxline player(compiledDataFolder());
    rig::FrameStandIn frame(player, 0);
    // Only the frame is set here, not the reciter's folder, because one of the cases needs a
    // player without one.
    player.Initialize(&frame);
    struct Case {
        const char* name;
        std::function<void()> call;
        int kind;
        int code;
        std::string mentions;
    };
    // The cases share one player and run in this order: "no folder set" must come before any
    // folder is given, and the damaged folder set by "no file for the aya" is the one the two
    // plays after the loop use.
    const Case cases[] = {
        {"another reciter", [&] { player.SetReader(503); }, SoundException::kArgument, SoundException::kNoSuchReader, ""},
        {"another reciter's folder", [&] { player.SetReaderFolder(500, reciter()); }, SoundException::kArgument,
         SoundException::kNoSuchReader, ""},
        {"no folder set", [&] { player.Play(1, 1); }, SoundException::kSystem, SoundException::kOpenFailed, "no folder"},
        {"an empty folder",
         [&] {
             player.SetReaderFolder(501, empty);
             player.Play(1, 1);
         },
         SoundException::kSystem, SoundException::kOpenFailed, empty.string()},
        {"no file for the aya",
         [&] {
             player.SetReaderFolder(501, damaged);
             player.Play(3, 3);
         },
         SoundException::kSystem, SoundException::kOpenFailed, "1:3"},
        {"an id outside the table", [&] { player.Play(0, 1); }, SoundException::kArgument, SoundException::kBadId, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SoundException e = thrownBy(c.call);
        EXPECT_EQ(e.GetKind(), c.kind);
        EXPECT_EQ(e.GetCode(), c.code);
        EXPECT_NE(e.ToString().find(c.mentions), std::string::npos) << e.ToString();
        EXPECT_EQ(player.GetStatus(), 0);
    }
    // A file that cannot be decoded ends the playback later, with its reason kept.
    player.Play(1, 1);
    // Here Play does not throw; the failure shows as 1327 without a 1328 before it, and as a text
    // in lastError.
    ASSERT_TRUE(rig::runUntil([&] { return frame.heardCode(1327); }));
    EXPECT_EQ(frame.heard, (std::vector<Heard>{{1327, 0}}));
    EXPECT_NE(player.lastError().find("001001.wav"), std::string::npos) << player.lastError();
    // And the next aya, which decodes, plays.
    frame.heard.clear();
    // The frame's lastStart is 0, so the 1325 for id 3 starts nothing more. A playback that
    // succeeds leaves lastError empty again.
    player.Play(2, 2);
    ASSERT_TRUE(rig::runUntil([&] { return frame.heardCode(1327); }));
    EXPECT_EQ(frame.heard, (std::vector<Heard>{{1328, 0}, {1325, 3}, {1327, 0}}));
    EXPECT_EQ(player.lastError(), "");
}

TEST(PlayerDevice, NoAudioDeviceIsAnErrorOfItsOwn)
{
    // Stays set for the whole process; the Player fixture chooses its own driver again in SetUp.
    // This test is outside that fixture, so no disk driver is put in place for it.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Voxline player(compiledDataFolder());
    // The sound test needs neither reciter nor file, so what fails here is the device.
    const SoundException e = thrownBy([&] { player.TestSoundLevel(); });
    EXPECT_EQ(e.GetKind(), SoundException::kSystem);
    EXPECT_NE(e.ToString().find("SDL_"), std::string::npos) << e.ToString();
    EXPECT_EQ(player.GetStatus(), 0);
}

} // namespace
