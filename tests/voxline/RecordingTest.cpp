/*
 * Records from and plays to files through SDL's disk driver, then reads the results back sample by
 * sample. The microphone is a ramp, which makes lost, repeated or reordered samples visible as
 * steps other than one. Each test chooses the driver's files itself before the device is opened.
 * Recording is timed by running the event loop, so checks on length are bounds and not exact
 * counts. Where a result file is read, the player's block has ended first.
 */
#include "PlayerRig.h"
#include "Thrown.h"
#include "CompiledSegments.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

class Sounds : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    std::filesystem::path path(const char* name) const { return std::filesystem::path(dir.path().toStdString()) / name; }

    QTemporaryDir dir;
};

TEST_F(Sounds, ARecordingIsA16BitMonoWaveOfWhatTheMicrophoneHeard)
{
    // Two seconds at 16,000 samples a second are 32,000 samples, so a ramp rising by one each time
    // fits in a short without wrapping.
    const std::vector<short> heard = rig::writeMicrophone(path("microphone.raw"));
    rig::useDiskDriver(path("played.raw"), path("microphone.raw"));
    const std::filesystem::path wave = path("recording.wav");
    {
        Voxline player(compiledDataFolder());
        player.Record(wave);
        rig::runFor(250);
        player.PauseRecording();
        EXPECT_EQ(player.GetStatus(), Voxline::kStatusRecordingPaused);
        rig::runFor(100);
        player.ResumeRecording();
        // Status 0 is also what a running recording shows; only its pause has a status of its own.
        EXPECT_EQ(player.GetStatus(), 0);
        rig::runFor(250);
        player.StopRecording();
    }
    // libsndfile wants the structure zeroed before a file is opened for reading, and fills it from
    // the header.
    SF_INFO info{};
    SNDFILE* sound = sf_open(wave.c_str(), SFM_READ, &info);
    ASSERT_NE(sound, nullptr) << sf_strerror(nullptr);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.samplerate, 16000);
    std::vector<short> recorded(static_cast<std::size_t>(info.frames));
    sf_readf_short(sound, recorded.data(), info.frames);
    sf_close(sound);
    // Makes sure there is a first sample to look at and enough of them to judge the order by.
    ASSERT_GT(recorded.size(), 1000u);
    ASSERT_LE(recorded.size(), heard.size());
    // What was heard in order from its start, with one step over what the
    // microphone heard during the pause.
    EXPECT_EQ(recorded.front(), heard.front());
    int jumps = 0;
    for (std::size_t i = 1; i < recorded.size(); ++i) {
        // A step of 1 means neighbouring samples, more means some were skipped, and 0 or less that
        // some were repeated. For 100, 101, 1702 the steps are 1 and 1601, which is one jump.
        const int step = recorded[i] - recorded[i - 1];
        EXPECT_GE(step, 1) << "at sample " << i;
        jumps += step > 1;
    }
    // No jump at all is accepted too, as the pause need not have cost any samples.
    EXPECT_LE(jumps, 1);
}

TEST_F(Sounds, NoMicrophoneIsAnErrorAndTheNextRecordingWorks)
{
    rig::writeMicrophone(path("microphone.raw"));
    // The microphone's file does not exist, so opening the capture device fails.
    rig::useDiskDriver(path("played.raw"), path("no such microphone.raw"));
    Voxline player(compiledDataFolder());
    const SoundException e = thrownBy([&] { player.Record(path("recording.wav")); });
    EXPECT_EQ(e.GetKind(), SoundException::kSystem);
    EXPECT_NE(e.ToString().find("capture"), std::string::npos) << e.ToString();
    EXPECT_EQ(player.GetStatus(), 0);
    // The same player is used again: the new input counts from the next device opened, and the
    // failed Record must not have left anything that blocks it.
    rig::useDiskDriver(path("played.raw"), path("microphone.raw"));
    player.Record(path("recording.wav"));
    player.PauseRecording();
    EXPECT_EQ(player.GetStatus(), Voxline::kStatusRecordingPaused);
    player.StopRecording();
    EXPECT_TRUE(std::filesystem::exists(path("recording.wav")));
}

TEST_F(Sounds, APlayedFileEndsWith1329AndTheSoundTestIsAToneUntilEnded)
{
    rig::useDiskDriver(path("played.raw"));
    const std::filesystem::path reciter = path("reciter");
    rig::makeReciter(reciter);
    const std::vector<float> file = rig::fileSamples(reciter / "001001.wav");
    {
        Voxline player(compiledDataFolder());
        rig::FrameStandIn frame(player, 0);
        player.Initialize(&frame);
        player.PlayFile(reciter / "001001.wav");
        EXPECT_EQ(player.GetStatus(), Voxline::kStatusPlaying);
        ASSERT_TRUE(rig::runUntil([&] { return frame.heardCode(1329); }));
        EXPECT_EQ(player.GetStatus(), 0);
        player.TestSoundLevel();
        rig::runFor(300);
        player.EndTestSoundLevel();
        rig::runFor(100);
        // The tone's start and end send nothing, so 1329 from the file remains the only
        // notification.
        EXPECT_EQ(frame.heard, (std::vector<rig::Heard>{{1329, 0}}));
        EXPECT_EQ(thrownBy([&] { player.PlayFile(path("none.wav")); }).GetCode(), SoundException::kOpenFailed);
    }
    const std::vector<float> played = rig::diskOutput(path("played.raw"));
    const auto start = std::find_if(played.begin(), played.end(), [](float s) { return s != 0; });
    ASSERT_NE(start, played.end());
    const auto fileStart = std::find_if(file.begin(), file.end(), [](float s) { return s != 0; });
    // Both sides start at their first sound, since the driver may write silence before the file
    // begins.
    EXPECT_TRUE(std::equal(fileStart, file.end(), start)) << "the file did not play as it is";
    // After the file, the tone: a quarter of full scale, then silence again.
    const auto toneStart = std::find_if(start + (file.end() - fileStart), played.end(), [](float s) { return s != 0; });
    // The base of the reverse iterator is one past the last sounding sample, so toneStart and
    // toneEnd form an ordinary half-open range.
    const auto toneEnd = std::find_if(played.rbegin(), played.rend(), [](float s) { return s != 0; }).base();
    ASSERT_LT(toneStart, toneEnd);
    float peak = 0;
    for (auto it = toneStart; it != toneEnd; ++it)
        peak = std::max(peak, std::fabs(*it));
    // The tolerance allows for samples that do not fall exactly on the wave's crest.
    EXPECT_NEAR(peak, 0.25f, 0.001f);
    // One channel at 44,100 samples a second gives 4,410 in 100 ms, and the 441 below stand for 10
    // ms of silence.
    EXPECT_GT(toneEnd - toneStart, 4410) << "less than 100 ms of tone";
    EXPECT_GT(played.end() - toneEnd, 441) << "the tone did not end";
}

} // namespace
