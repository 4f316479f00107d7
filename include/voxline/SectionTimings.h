#pragma once
// The times at which the sections (recitation ids) of each aya begin and end
// in a reciter's aya file, and the timing file that keeps them: a text file
// "timings.txt" in the reciter's folder (and the same format in the
// per-reciter cache). One line per section:
//
//     sura aya section start end
//
// sura, aya and section 1-based, start and end in milliseconds from the
// start of the aya's file, separated by spaces. A line that starts with '#'
// and an empty line are ignored. A section's end is the next one's start,
// and the last ends where the reciter's voice ends (or the file does).
// `confidence` lines ("# confidence sura aya value", value 0-1) and `pauses`
// lines ("# pauses sura aya ms ms …", the silence the reciter makes at each
// boundary between the aya's sections) are written by the pause finder;
// readers that do not need them skip them as comments.

#include "voxline/Export.h"

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

struct SectionTime {
    int startMs = 0;
    int endMs = 0;
    bool operator==(const SectionTime&) const = default;
};

// The sections of one aya, in order, and how sure their finder was (1 for
// times read from a reciter's own timing file).
struct AyaTimes {
    std::vector<SectionTime> sections;
    double confidence = 1.0;
    // The silence at each boundary between sections, one fewer than the
    // sections; none when the times do not say (a timing file made by hand).
    std::vector<int> pausesMs = {};
    bool operator==(const AyaTimes&) const = default;
};

// (sura, aya) → its sections' times.
using TimingTable = std::map<std::pair<int, int>, AyaTimes>;

inline constexpr const char* kTimingFileName = "timings.txt";

// Reads a timing file. A line that does not parse, a section out of order,
// or a section whose end is before its start throws SoundException kind 1
// (kLoadFailed) naming the file and the line; so do pauses that are not one
// fewer than their aya's sections.
VOXLINE_API TimingTable readTimingFile(const std::filesystem::path& file);

// Writes `table` as a timing file (confidence lines included), replacing the
// file through a temporary one so that a failed write leaves the old file.
// Throws SoundException kind 1 (kOpenFailed) when it cannot be written.
VOXLINE_API void writeTimingFile(const std::filesystem::path& file, const TimingTable& table);
