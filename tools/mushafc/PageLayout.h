#pragma once
// Lays out each page of the mushaf: the page's ayas (fixed by the division
// starts) broken into exactly its text lines around its sura headers and
// basmala lines, each line justified to the text width, right to left.
// Pages 1 and 2 are centred in their narrower frame.

#include "MushafText.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace mushafc {

enum class LineKind { Empty, Text, SuraHeader, Basmala };

struct PlacedWord {
    const MushafWord* word = nullptr;
    std::int32_t x = 0;     // left edge, glyph units
    std::int32_t width = 0; // glyph units
    // The word as set on this line where it differs from its own shape:
    // lengthened by a kashida, or its pause sign lowered clear of the line
    // above; null otherwise.
    std::shared_ptr<const MushafWord> reshaped;
    // The glyphs as drawn.
    const MushafWord& shape() const { return reshaped ? *reshaped : *word; }
    bool lengthened() const { return reshaped && reshaped->tatweels > 0; }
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

// The text is set at a base size and, on pages too full for it even with
// tight spaces, at the largest of these sizes that fits: one size a page.
// The steps are fine down to 85 %; the last three are for the few pages
// whose text (several sura titles, a narrow frame) needs more. Each is a
// whole format size (180 at the base size), so that the engine draws the
// glyphs exactly as wide as they are laid out.
inline constexpr double kPageScales[] = {1.0,         176 / 180.0, 171 / 180.0, 167 / 180.0, 162 / 180.0,
                                         158 / 180.0, 153 / 180.0, 144 / 180.0, 135 / 180.0, 126 / 180.0};
inline constexpr int kPageScaleCount = 10;

struct LayoutInput {
    const std::vector<MushafAya>* ayas = nullptr;
    const std::vector<int>* pageStarts = nullptr; // 0-based flat aya of each page
    const std::vector<MushafWord>* basmala = nullptr;
    const std::vector<MushafWord>* suraHeaders = nullptr; // one word a sura
    double baseScale = 1.0; // glyph units per font unit at the base size
    std::int32_t spaceWidth = 0; // font units
    std::int32_t tatweelWidth = 0; // font units
    const Shaper* shaper = nullptr; // reshapes the words that kashidas lengthen
};

// Throws SourceError when a page cannot be laid out.
std::vector<LaidPage> layOutPages(const LayoutInput& input);

} // namespace mushafc
