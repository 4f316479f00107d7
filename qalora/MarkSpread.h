#pragma once
// Moves apart the descriptions of marks that fall on one line of a re-flowed
// drawing, so that two, three or four of them beside one line do not cover
// one another: short (two-glyph) descriptions pair up above or below the line.

#include <vector>

namespace qalora {

struct SpreadMark {
    int length = 0;      // glyphs in the description
    double baseline = 0; // glyph units; moved in place
};

void spreadMarks(std::vector<SpreadMark>& marks);

} // namespace qalora
