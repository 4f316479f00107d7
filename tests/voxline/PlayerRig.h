#pragma once
// What the player's tests and benchmarks share: SDL's disk driver writing
// into a file of the test's own, a synthetic reciter at the device's rate
// with its timing file, and a stand-in for the main frame that answers the
// player's notifications the way the frame does.

#include "voxline/Voxline.h"
#include "voxline/SectionTimings.h"
#include "voxline/VoxlineEvent.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <ostream>
#include <vector>

namespace rig {

inline constexpr int kRate = 44100;

// Sends SDL's sound to `file` (raw stereo floats at kRate) from the next
// device opened; reads the microphone from `input` when given.
void useDiskDriver(const std::filesystem::path& file, const std::filesystem::path& input = {});

// A reciter of sura 1 (ayas 1-7) and 2:1-2:2, one file per aya at kRate,
// 2:2 with three sections, and a timing file of the sections as written.
// Returns its folder's timing table.
TimingTable makeReciter(const std::filesystem::path& folder);

// Two seconds of a slow ramp, each sample one above the one before, written
// as the disk driver's microphone reads it: 16-bit mono at the recording
// rate.
std::vector<short> writeMicrophone(const std::filesystem::path& file);

// The left channel of what the disk driver wrote; fails the test when the
// right channel differs.
std::vector<float> diskOutput(const std::filesystem::path& file);
// The aya file's samples (mono).
std::vector<float> fileSamples(const std::filesystem::path& file);

// The end of the range that starts at `first`: the next stop of the reader.
long rangeEnd(const TableReader& table, long first);

struct Heard {
    int code;
    long value;
    bool operator==(const Heard&) const = default;
};

inline void PrintTo(const Heard& heard, std::ostream* out)
{
    *out << heard.code << "(" << heard.value << ")";
}

// Keeps every notification, and on a range's or sura's end plays the next
// range while it starts at or before `lastStart`.
class FrameStandIn : public QObject {
public:
    FrameStandIn(Voxline& player, long lastStart) : m_player(player), m_lastStart(lastStart) {}

    std::vector<Heard> heard;
    std::function<void(const Heard&)> onHeard;

    bool heardCode(int code) const;

protected:
    bool event(QEvent* event) override;

private:
    Voxline& m_player;
    long m_lastStart;
};

// Runs the event loop until `done` or a minute passes; false then.
bool runUntil(const std::function<bool()>& done);
// Runs the event loop for about `ms` milliseconds.
void runFor(int ms);

} // namespace rig
