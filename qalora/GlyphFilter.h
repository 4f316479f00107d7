#pragma once
// Which glyphs a page drawing shows and in which colour, by glyph class:
// plain mode (level 0) draws text and signs in ink and hides the tajweed
// marks; tajweed mode colours them by format, under the colour mask (a
// cleared bit draws that sign in ink) and the mark mask (a cleared bit hides
// those marks).

#include <cstdint>

namespace qalora {

struct GlyphPaint {
    bool drawn = true;
    bool formatColour = false; // false: the ink (colour 0)
};

GlyphPaint paintFor(std::uint8_t glyphClass, int level, std::uint16_t markFilter, std::uint16_t colourFilter);

} // namespace qalora
