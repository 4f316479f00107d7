#pragma once
// GlyphMask: the pixels of one glyph outline filled without antialiasing,
// as runs of set pixels per row, relative to the glyph's origin on the
// baseline. Large glyphs are drawn from these masks: Qt's raster engine
// fills the outline of every glyph above 64 pixels anew each time.

#include <QRawFont>

#include <cstdint>
#include <vector>

struct GlyphRun {
    std::int16_t row;  // from the glyph's top
    std::int16_t from; // first pixel
    std::int16_t to;   // one past the last
};

struct GlyphMask {
    int left = 0; // of the mask's top-left pixel, from the origin
    int top = 0;
    std::vector<GlyphRun> runs;

    std::size_t bytes() const { return sizeof(GlyphMask) + runs.size() * sizeof(GlyphRun); }

    // The glyph's outline filled as the canvas fills paths.
    static GlyphMask fromOutline(const QRawFont& font, std::uint32_t glyph);
};
