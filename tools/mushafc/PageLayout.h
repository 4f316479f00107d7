#pragma once
// Lays out each page of the mushaf: the page's ayas (fixed by the division
// starts) broken into exactly its text lines around its sura headers and
// basmala lines, each line justified to the text width, right to left.
// Pages 1 and 2 are centred in their narrower frame.

#include "MushafText.h"

#include <cstdint>
#include <vector>

namespace mushafc {

enum class LineKind { Empty, Text, SuraHeader, Basmala };

struct PlacedWord {
    const MushafWord* word = nullptr;
    std::int32_t x = 0;     // left edge, glyph units
    std::int32_t width = 0; // glyph units
};

struct LaidLine {
    LineKind kind = LineKind::Empty;
    int sura = 0; // of a header or basmala line
    std::vector<PlacedWord> words; // right to left: words[0] is the rightmost
};

struct LaidPage {
    int page = 0;
    int scale = 0;  // index into kPageScales
    double k = 1.0; // glyph units per font unit on this page
    std::vector<LaidLine> lines; // 15
};

// The text is set at a base size and, on pages too full for it, at one of
// these smaller sizes: one size a page, the largest that fits.
inline constexpr double kPageScales[] = {1.0, 0.95, 0.9, 0.85, 0.8, 0.75, 0.7};
inline constexpr int kPageScaleCount = 7;

struct LayoutInput {
    const std::vector<MushafAya>* ayas = nullptr;
    const std::vector<int>* pageStarts = nullptr; // 0-based flat aya of each page
    const std::vector<MushafWord>* basmala = nullptr;
    const std::vector<MushafWord>* suraHeaders = nullptr; // one word a sura
    double baseScale = 1.0; // glyph units per font unit at the base size
    std::int32_t spaceWidth = 0; // font units
};

// Throws SourceError when a page cannot be laid out.
std::vector<LaidPage> layOutPages(const LayoutInput& input);

} // namespace mushafc
