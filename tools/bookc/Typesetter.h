#pragma once
// Sets the words of a book into lines: shapes each word with HarfBuzz in
// its style's font (right to left), converts font units to the book's
// glyph units, breaks the words greedily into lines of the text width and
// places them from the right edge leftwards, justified by widening the
// spaces (the last line of a paragraph keeps its spaces). Each space is
// stored as a word of its own, as the book engine's search expects.

#include "BookText.h"

#include "mushafc/MushafText.h"
#include "mushafc/Shaper.h"

#include "writers/SdfWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bookc {

struct TextStyle {
    const mushafc::Shaper* shaper = nullptr;
    std::int16_t format = 0;
    int size = 140;          // tenths of a point at scale 1, as the format says
    double lineEm = 1.8;     // line height in ems
    double baselineEm = 1.2; // from the line's top to its baseline, in ems

    // One em in glyph units: the engine draws size × 96 ÷ 720 pixels per
    // scale unit, and a glyph unit is 0.02 pixel per scale unit.
    double emUnits() const { return size * 20.0 / 3.0; }
    int lineHeight() const { return static_cast<int>(lineEm * emUnits()); }
};

// A shaped word in glyph units: its text (code page 1256), glyphs and width.
struct Piece {
    std::string text;
    std::vector<SDFGlyph_> glyphs;
    int width = 0;
};

enum class Align { Justify, Right, Centre };

Piece shapePiece(const std::u32string& word, const TextStyle& style);
// A word the mushaf text builder shaped, in `style`'s size.
Piece quranPiece(const mushafc::MushafWord& word, const std::u32string& text, const TextStyle& style);
// A text cut at its spaces.
std::vector<std::u32string> splitWords(const std::u32string& text);
// The pieces of a text cut at its spaces.
std::vector<Piece> shapeWords(const std::u32string& text, const TextStyle& style);
int spaceWidth(const TextStyle& style);

// The lines of `pieces` in a column `width` glyph units wide; `style` gives
// the line height and baseline.
std::vector<writers::SdfLineOut> setLines(const std::vector<Piece>& pieces, const TextStyle& style, int width,
                                          Align align);

} // namespace bookc
