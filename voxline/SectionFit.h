#pragma once
// Choosing where an aya's sections meet: k − 1 of the candidate places (the
// pauses inside the voice, and the places the letter shares alone point at)
// so that every section's length agrees best with its share and the chosen
// pauses are as clear as can be.

#include <vector>

namespace voxline {

struct Candidate {
    int atMs = 0;           // where a boundary would fall: the middle of its pause
    int pauseMs = 0;        // the pause's length; 0 for a place the shares point at
    double clarity = 0;     // 0-1: how surely the reciter stops here
};

struct SectionFit {
    std::vector<Candidate> boundaries; // k − 1, in order
    double confidence = 0;             // 0-1
};

// `shares` (k values, summing to 1) divide the voice from `voiceStartMs` to
// `voiceEndMs`; `candidates` need not be sorted.
SectionFit fitSections(std::vector<Candidate> candidates, const std::vector<double>& shares, int voiceStartMs,
                       int voiceEndMs);

} // namespace voxline
