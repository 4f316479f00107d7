// The pause finder on the synthetic reciter: the boundaries it was given,
// recovered from the audio alone, in each file format it is written in.

#include "AudioFile.h"
#include "PauseFinder.h"

#include "support/SyntheticReciter.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <cstdint>

namespace {

using support::SyntheticAya;
using support::SyntheticSection;
using support::SyntheticVoice;

struct FinderCase {
    const char* name;
    std::vector<SyntheticSection> sections;
    std::vector<double> shares;
    SyntheticVoice voice;
    bool clear; // whether every boundary has a clear pause
};

SyntheticVoice voice(const char* extension, int rate = 16000, int channels = 1)
{
    SyntheticVoice v;
    v.extension = extension;
    v.rate = rate;
    v.channels = channels;
    return v;
}

std::vector<int> words(int count, int ms = 250)
{
    return std::vector<int>(static_cast<std::size_t>(count), ms);
}

const FinderCase kCases[] = {
    {"ThreeEvenSectionsWav", {{words(3), 500}, {words(3), 450}, {words(3), 200}}, {1 / 3.0, 1 / 3.0, 1 / 3.0},
     voice("wav"), true},
    {"FourSectionsFlacStereo", {{words(2), 400}, {words(4), 600}, {words(3), 350}, {words(2), 300}},
     {0.18, 0.36, 0.28, 0.18}, voice("flac", 44100, 2), true},
    {"TwoSectionsOgg", {{words(4, 300), 500}, {words(2, 300), 200}}, {2 / 3.0, 1 / 3.0}, voice("ogg", 22050), true},
    // A clear pause wins over a word gap at the very place the shares say.
    {"ClearPauseOffItsShare", {{words(3), 600}, {words(2), 200}}, {0.5, 0.5}, voice("wav"), true},
    // No pause inside: the word gaps nearest the shares.
    {"NoPauseInsideWav", {{words(2), 40}, {words(2), 40}, {words(2), 200}}, {1 / 3.0, 1 / 3.0, 1 / 3.0},
     voice("wav"), false},
    {"NoPauseInsideFlac", {{words(3, 200), 40}, {words(3, 200), 200}}, {0.5, 0.5}, voice("flac"), false},
};

class PauseFinder : public testing::TestWithParam<FinderCase> {};

TEST_P(PauseFinder, RecoversTheBoundariesItWasGivenEachInItsPause)
{
    const FinderCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto made = support::makeSyntheticReciter(dir.path().toStdString(), {SyntheticAya{2, 5, c.sections}}, c.voice);
    const support::SyntheticTruth& truth = made.at({2, 5});
    const voxline::DecodedAudio audio =
        voxline::decodeAudio(std::filesystem::path(dir.path().toStdString()) / ("002005." + c.voice.extension));

    const AyaTimes times = voxline::findSections(audio, c.shares);
    ASSERT_EQ(times.sections.size(), c.sections.size());
    ASSERT_EQ(times.pausesMs.size(), c.sections.size() - 1);
    EXPECT_EQ(times.sections.front().startMs, 0);
    EXPECT_EQ(times.sections.back().endMs, audio.durationMs());
    for (std::size_t i = 0; i + 1 < times.sections.size(); ++i) {
        const int boundary = times.sections[i].endMs;
        EXPECT_EQ(times.sections[i + 1].startMs, boundary) << "sections are contiguous";
        EXPECT_GT(boundary, truth.voiced[i].second) << "boundary " << i + 1;
        EXPECT_LT(boundary, truth.voiced[i + 1].first) << "boundary " << i + 1;
        const int given = truth.voiced[i + 1].first - truth.voiced[i].second;
        EXPECT_NEAR(times.pausesMs[i], given, 25) << "boundary " << i + 1;
    }
    if (c.clear)
        EXPECT_GT(times.confidence, 0.6);
    else
        EXPECT_LT(times.confidence, 0.3);
}

INSTANTIATE_TEST_SUITE_P(SyntheticAyas, PauseFinder, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FinderCase>& info) { return std::string(info.param.name); });

TEST(PauseFinderWithoutGaps, DividesTheVoiceByItsShares)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Three words sung through with no silence between them.
    const std::vector<SyntheticSection> sections = {{{600}, 0}, {{300}, 0}, {{900}, 200}};
    const auto made = support::makeSyntheticReciter(dir.path().toStdString(), {SyntheticAya{3, 1, sections}}, voice("wav"));
    const support::SyntheticTruth& truth = made.at({3, 1});
    const AyaTimes times = voxline::findSections(
        voxline::decodeAudio(std::filesystem::path(dir.path().toStdString()) / "003001.wav"), {1 / 3.0, 1 / 6.0, 0.5});
    ASSERT_EQ(times.sections.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(times.sections[i].endMs, truth.voiced[i].second, 20) << "boundary " << i + 1;
        EXPECT_EQ(times.pausesMs[i], 0);
    }
    EXPECT_EQ(times.confidence, 0);
}

TEST(PauseFinderWithoutGaps, FindsThePausesUnderRoomNoise)
{
    // Two words a section with 40 ms between them and 500 ms between the
    // sections, over a hiss under 30 dB below the voice that never stops.
    constexpr int kRate = 16000;
    voxline::DecodedAudio audio{kRate, 1, {}};
    std::uint32_t noise = 12345;
    auto append = [&](int ms, double hertz) {
        for (long i = 0; i < static_cast<long>(ms) * kRate / 1000; ++i) {
            noise = noise * 1664525u + 1013904223u;
            const float hiss = 0.02f * (static_cast<float>(noise >> 8) / 8388608.0f - 1.0f);
            audio.samples.push_back(hiss + static_cast<float>(hertz > 0 ? 0.5 * std::sin(6.283185 * hertz * i / kRate) : 0));
        }
    };
    std::vector<std::pair<int, int>> pauses; // where each pause between sections lies
    append(150, 0);
    for (int section = 0; section < 3; ++section) {
        append(300, 220);
        append(40, 0);
        append(300, 330);
        const int at = static_cast<int>(audio.samples.size() * 1000 / kRate);
        append(section < 2 ? 500 : 150, 0);
        pauses.emplace_back(at, at + 500);
    }
    const AyaTimes times = voxline::findSections(audio, {1 / 3.0, 1 / 3.0, 1 / 3.0});
    ASSERT_EQ(times.sections.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_GT(times.sections[i].endMs, pauses[i].first) << "boundary " << i + 1;
        EXPECT_LT(times.sections[i].endMs, pauses[i].second) << "boundary " << i + 1;
    }
    EXPECT_GT(times.confidence, 0.6);
}

TEST(PauseFinderSilences, JudgesSilenceByTheRecordingsOwnLoudness)
{
    // The same words and gaps at full loudness and 30 dB down, over a faint
    // hiss: the same silences.
    auto envelopeOf = [](float gain) {
        voxline::Envelope e;
        for (int frame = 0; frame < 300; ++frame) {
            const bool word = frame >= 10 && frame < 290 && (frame / 30) % 2 == 0;
            e.rms.push_back(word ? 0.3f * gain : 0.0003f);
        }
        return e;
    };
    const voxline::Silences loud = voxline::findSilences(envelopeOf(1));
    const voxline::Silences quiet = voxline::findSilences(envelopeOf(0.03f));
    ASSERT_FALSE(loud.pauses.empty());
    ASSERT_EQ(loud.pauses.size(), quiet.pauses.size());
    for (std::size_t i = 0; i < loud.pauses.size(); ++i) {
        EXPECT_EQ(loud.pauses[i].startMs, quiet.pauses[i].startMs);
        EXPECT_EQ(loud.pauses[i].lengthMs(), 300);
    }
    EXPECT_EQ(loud.voiceStartMs, 100);
    EXPECT_EQ(loud.voiceEndMs, 2700);
}

TEST(PauseFinderEnvelope, KeepsTimeAtEveryRateOverALongAya)
{
    // A minute of silence and then a tone, in stereo whose channels cancel
    // out but for the tone's: the tone's first frame is where its time is.
    for (const int rate : {8000, 11025, 22050, 44100, 48000}) {
        voxline::DecodedAudio audio{rate, 2, {}};
        const long toneAt = 60L * rate;
        for (long i = 0; i < toneAt + rate / 2; ++i) {
            const float tone = i >= toneAt ? 0.5f : 0.0f;
            audio.samples.push_back(tone + (i % 2 ? 0.2f : -0.2f));
            audio.samples.push_back(tone - (i % 2 ? 0.2f : -0.2f));
        }
        const voxline::Envelope e = voxline::envelopeOf(audio);
        ASSERT_EQ(e.rms.size(), 6050u) << rate << " Hz";
        EXPECT_LT(e.rms[5999], 0.01f) << rate << " Hz";
        EXPECT_NEAR(e.rms[6000], 0.5f, 0.01f) << rate << " Hz";
    }
}

} // namespace

