/*
 * Makes recordings whose pauses are known exactly, so that what finds sections in sound can be
 * checked against the truth. For each aya the samples are built up in one mono buffer from silence
 * and tones, and the buffer's length at each section's start and end gives the voiced times.
 * writeFile() then copies the buffer to every channel and encodes it.
 */
#include "SyntheticReciter.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace support {

namespace {

// Each word a tone of its own pitch, faded in and out over 5 ms so that its
// edges are clean.
void appendWord(std::vector<float>& mono, int rate, int ms, double hertz)
{
    const long frames = static_cast<long>(ms) * rate / 1000;
    // A 200th of a second: 220 frames at a rate of 44100. At least one frame, because the next
    // lines divide by it.
    const long fade = std::max<long>(1, rate / 200);
    for (long i = 0; i < frames; ++i) {
        // The smallest of the three wins: it rises from 0 at the first frame, is capped at 1 and
        // falls to 0 at the last. A word shorter than both fades together stays below 1.
        const double edge = std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(frames - 1 - i) / fade});
        mono.push_back(static_cast<float>(0.5 * edge * std::sin(2 * std::numbers::pi * hertz * i / rate)));
    }
}

void appendSilence(std::vector<float>& mono, int rate, int ms)
{
    mono.insert(mono.end(), static_cast<std::size_t>(static_cast<long>(ms) * rate / 1000), 0.0f);
}

int formatOf(const std::string& extension)
{
    if (extension == "flac")
        return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    if (extension == "ogg")
        return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    // Every other extension is written as WAV.
    return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
}

bool writeFile(const std::filesystem::path& file, const std::vector<float>& mono, const SyntheticVoice& voice)
{
    SF_INFO info{};
    info.samplerate = voice.rate;
    info.channels = voice.channels;
    info.format = formatOf(voice.extension);
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!out)
        return false;
    std::vector<float> frames;
    frames.reserve(mono.size() * static_cast<std::size_t>(voice.channels));
    for (float s : mono)
        frames.insert(frames.end(), static_cast<std::size_t>(voice.channels), s);
    // sf_writef_float counts frames, not samples, so the number of channels does not enter here.
    const sf_count_t count = static_cast<sf_count_t>(mono.size());
    const bool whole = sf_writef_float(out, frames.data(), count) == count;
    // The close comes first in the condition so that the file is closed after a short write too.
    return sf_close(out) == 0 && whole;
}

} // namespace

SyntheticReciter makeSyntheticReciter(const std::filesystem::path& folder, const std::vector<SyntheticAya>& ayas,
                                      const SyntheticVoice& voice)
{
    std::filesystem::create_directories(folder);
    SyntheticReciter made;
    for (const SyntheticAya& aya : ayas) {
        std::vector<float> mono;
        SyntheticTruth truth;
        appendSilence(mono, voice.rate, voice.leadMs);
        int word = 0;
        for (const SyntheticSection& section : aya.sections) {
            // Measured from the frames written so far and not by adding up milliseconds, so that
            // rounding does not build up over a long aya.
            const long start = static_cast<long>(mono.size()) * 1000 / voice.rate;
            for (std::size_t w = 0; w < section.wordMs.size(); ++w) {
                // Gaps go only between words, so a voiced stretch starts and ends with a word.
                if (w > 0)
                    appendSilence(mono, voice.rate, voice.wordGapMs);
                // The count runs on across the sections of an aya, so neighbouring words differ in
                // pitch: 220, 275 and so on up to 550 hertz, then 220 again.
                appendWord(mono, voice.rate, section.wordMs[w], 220.0 + 55.0 * (word++ % 7));
            }
            truth.voiced.emplace_back(static_cast<int>(start), static_cast<int>(static_cast<long>(mono.size()) * 1000 / voice.rate));
            appendSilence(mono, voice.rate, section.pauseAfterMs);
        }
        truth.frames = static_cast<long>(mono.size());
        truth.lengthMs = truth.frames * 1000 / voice.rate;
        char name[16];
        // Three digits each for sura and aya: 2:21 gives "002021." before the extension.
        std::snprintf(name, sizeof name, "%03d%03d.", aya.sura, aya.aya);
        const std::filesystem::path file = folder / (name + voice.extension);
        EXPECT_TRUE(writeFile(file, mono, voice)) << "cannot write " << file;
        made[{aya.sura, aya.aya}] = truth;
    }
    return made;
}

SyntheticAya evenAya(int sura, int aya, int sections, int words, int wordMs, int pauseMs)
{
    SyntheticAya made{sura, aya, {}};
    // The last section is followed by 200 ms whatever `pauseMs` is: two sections with a pause of
    // 700 get 700 and 200.
    for (int s = 0; s < sections; ++s)
        made.sections.push_back({std::vector<int>(static_cast<std::size_t>(words), wordMs), s + 1 < sections ? pauseMs : 200});
    return made;
}

} // namespace support
