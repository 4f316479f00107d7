#pragma once
// A reciter that the tests make: one file per aya (SSSAAA.ext) of tone
// bursts for words and silences of chosen lengths between them, with the
// true section boundaries of every aya, so that timings, playback and the
// page's following can be checked against what was written.

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace support {

// One section of an aya: its words' lengths and the silence after it (the
// last section's is the file's tail).
struct SyntheticSection {
    std::vector<int> wordMs;
    int pauseAfterMs = 0;
};

struct SyntheticAya {
    int sura = 1;
    int aya = 1;
    std::vector<SyntheticSection> sections;
};

struct SyntheticVoice {
    int rate = 16000;
    int channels = 1;
    int leadMs = 120;   // silence before the first word
    int wordGapMs = 40; // silence between the words of a section
    std::string extension = "wav"; // wav, flac or ogg
};

// The times the maker wrote, in milliseconds from the file's start: where
// each section's first word begins and its last word ends.
struct SyntheticTruth {
    std::vector<std::pair<int, int>> voiced; // per section: first word start, last word end
    long lengthMs = 0;
    long frames = 0;
};

using SyntheticReciter = std::map<std::pair<int, int>, SyntheticTruth>;

// Writes the ayas into `folder` (made if needed) and returns their truth.
// Fails the calling test (and returns what it has) when a file cannot be
// written.
SyntheticReciter makeSyntheticReciter(const std::filesystem::path& folder, const std::vector<SyntheticAya>& ayas,
                                      const SyntheticVoice& voice = {});

// An aya of `sections` sections of `words` words of `wordMs` each, with a
// pause of `pauseMs` between its sections.
SyntheticAya evenAya(int sura, int aya, int sections, int words = 2, int wordMs = 250, int pauseMs = 400);

} // namespace support
