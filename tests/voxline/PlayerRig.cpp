/*
 * Gives player tests a known reciter, a known microphone signal and the means to read back what
 * was played. SDL's disk driver stands in for the sound card, so output lands in a file that can
 * be compared with the recordings sample by sample. FrameStandIn takes the player's events and
 * answers them by starting the next range, which keeps playback going without a window. That
 * depends on Qt events being delivered, so tests wait with runUntil or runFor, which pump the
 * event loop. The driver has to be chosen before SDL opens its audio.
 */
#include "PlayerRig.h"

#include "support/SyntheticReciter.h"

#include "voxline/SectionTimings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cstdlib>
#include <fstream>

namespace rig {

void useDiskDriver(const std::filesystem::path& file, const std::filesystem::path& input)
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    if (!input.empty())
        setenv("SDL_DISKAUDIOFILEIN", input.c_str(), 1);
}

// Makes sura 1 with one section an aya, and 2:1 and 2:2 with one and three. The word length
// differs from aya to aya in sura 1, from 130 to 190, so the recordings are not alike.
TimingTable makeReciter(const std::filesystem::path& folder)
{
    std::vector<support::SyntheticAya> ayas;
    for (int aya = 1; aya <= 7; ++aya)
        ayas.push_back(support::evenAya(1, aya, 1, 2, 120 + 10 * aya, 0));
    ayas.push_back(support::evenAya(2, 1, 1, 1, 200, 0));
    ayas.push_back(support::evenAya(2, 2, 3, 2, 150, 300));
    support::SyntheticVoice voice;
    voice.rate = kRate;
    voice.leadMs = 60;
    const support::SyntheticReciter made = support::makeSyntheticReciter(folder, ayas, voice);
    // Each section from its first word to the next section's first word;
    // the first from the file's start, the last to the file's end.
    TimingTable table;
    for (const auto& [key, truth] : made) {
        AyaTimes& times = table[key];
        for (std::size_t s = 0; s < truth.voiced.size(); ++s) {
            // With voices at 60-500, 800-1200 and 1500-1900 in a file of 2000 ms, the sections
            // become 0-800, 800-1500 and 1500-2000.
            const int start = s == 0 ? 0 : truth.voiced[s].first;
            const int end = s + 1 < truth.voiced.size() ? truth.voiced[s + 1].first : static_cast<int>(truth.lengthMs);
            times.sections.push_back({start, end});
        }
    }
    writeTimingFile(folder / kTimingFileName, table);
    return table;
}

// Writes raw 16-bit samples without a header, rising by one from -16000 to 15999. No value
// repeats, so a recorded sample tells its own position: value v sits at index v + 16000.
std::vector<short> writeMicrophone(const std::filesystem::path& file)
{
    std::vector<short> samples;
    for (int i = 0; i < 32000; ++i)
        samples.push_back(static_cast<short>(i - 16000));
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(samples.data()),
                                                static_cast<std::streamsize>(samples.size() * sizeof(short)));
    return samples;
}

std::vector<float> diskOutput(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<float> stereo;
    float frame[2];
    // Reads whole stereo frames; an incomplete one at the end of the file is dropped.
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame))
        stereo.insert(stereo.end(), frame, frame + 2);
    std::vector<float> left;
    long differing = 0;
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        left.push_back(stereo[i]);
        differing += stereo[i] != stereo[i + 1];
    }
    EXPECT_EQ(differing, 0) << "the two channels differ";
    return left;
}

std::vector<float> fileSamples(const std::filesystem::path& file)
{
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    EXPECT_NE(sound, nullptr) << file;
    if (!sound)
        return {};
    std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
    // Counts in frames, not single values, so the buffer above needs frames times channels; the
    // result is interleaved.
    sf_readf_float(sound, samples.data(), info.frames);
    sf_close(sound);
    return samples;
}

// Returns the first stop at or after `first`, which may be `first` itself, or the last id if no
// stop comes before it.
long rangeEnd(const TableReader& table, long first)
{
    long last = first;
    while (last < TableReader::kLastId && !table.DidReaderStop(last))
        ++last;
    return last;
}

bool FrameStandIn::heardCode(int code) const
{
    for (const Heard& h : heard)
        if (h.code == code)
            return true;
    return false;
}

bool FrameStandIn::event(QEvent* event)
{
    if (event->type() != VoxlineEvent::kType)
        return QObject::event(event);
    const auto* note = static_cast<VoxlineEvent*>(event);
    const Heard got{note->code(), note->value()};
    heard.push_back(got);
    // Stays 0 when there is nothing to go on with, as after sura 114, when the value is past the
    // last sura.
    long next = 0;
    if (got.code == VoxlineEvent::kRangeDone)
        next = got.value;
    else if (got.code == VoxlineEvent::kSuraDone && got.value <= 114)
        next = m_player.m_TableReader.GetId(static_cast<int>(got.value), 1);
    if (next > 0 && next <= m_lastStart)
        m_player.Play(next, rangeEnd(m_player.m_TableReader, next));
    // Called last, so the callback finds the event recorded and the next range already requested.
    if (onHeard)
        onHeard(got);
    return true;
}

// Tests the condition before the deadline and gives up after 60 seconds, returning false.
bool runUntil(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(60000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Shares the 60-second limit of runUntil, so a longer time is cut short.
void runFor(int ms)
{
    QDeadlineTimer deadline(ms);
    runUntil([&] { return deadline.hasExpired(); });
}

} // namespace rig
