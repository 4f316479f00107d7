#pragma once
// The sections of the mushaf: the parts of each aya between its pause signs,
// then the longest parts split at their middle word until there are exactly
// 10595. A section never crosses an aya; the aya's end marker belongs to its
// last section.

#include "MushafText.h"

#include <vector>

namespace mushafc {

struct Section {
    int flatAya = 0;
    int firstWord = 0; // index into the aya's words
    int lastWord = 0;  // inclusive
};

// Throws SourceError when the pause signs alone give more than 10595 parts.
std::vector<Section> buildSections(const std::vector<MushafAya>& ayas);

} // namespace mushafc
