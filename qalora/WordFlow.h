#pragma once
// Re-flows a run of mushaf words to another width: the words of each source
// line keep their distances from one another, a line of output is filled
// from the right until a word would start left of the left limit, and each
// source line begins one word space after the one before it. An aya's end
// marker never begins an output line: it takes the word before it along.

#include "qalora/QdfRecords.h"

#include <cstdint>
#include <vector>

namespace qalora {

// Words first-last (0-based, inclusive) of line `line` (0-based) of the
// main text block of page `page` (1-based).
struct FlowPart {
    int page = 0;
    int line = 0;
    const QDFLineTree* tree = nullptr;
    int firstWord = 0;
    int lastWord = 0;
};

struct FlowWord {
    const QDFWordTree* word = nullptr;
    int page = 0;  // 1-based
    int line = 0;  // 0-based
    int index = 0; // 0-based, in its source line
    double x = 0;  // the word's left edge in the output, glyph units
    int outputLine = 0;
};

struct FlowLine {
    std::int32_t baseline = 0; // glyph units
    long leftover = 0;         // pixels left free at the line's left end
};

struct WordFlow {
    std::vector<FlowWord> words;
    std::vector<FlowLine> lines;
};

// The geometry of a re-flow: the layout width in pixels, the pixels per
// glyph unit, and the first output baseline.
struct FlowFrame {
    int layoutWidth = 0;
    double pixelsPerUnit = 0;
    std::int32_t firstBaseline = 0;
};

// Output lines advance by this many glyph units.
inline constexpr std::int32_t kFlowLinePitch = 2750;

WordFlow flowWords(const std::vector<FlowPart>& parts, const FlowFrame& frame);

// The x where output lines start and the left limit, in pixels.
long flowLineStart(int layoutWidth);
long flowLeftLimit(int layoutWidth);

} // namespace qalora
