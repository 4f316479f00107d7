#pragma once
// GlyphMask: the pixels of one glyph drawn without antialiasing, as runs of
// set pixels per row, relative to the glyph's origin on the baseline.
// Glyphs are drawn from these masks: Qt's raster engine fills the outline of
// every glyph above 64 pixels anew each time, and blits smaller ones from
// its cache through a thread pool's start and wait for each glyph.

#include <QImage>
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
    // The glyph as Qt's raster engine draws it from its glyph cache, without
    // antialiasing, at an origin on whole pixels: the same pixels wherever
    // such an origin lies.
    static GlyphMask fromGlyphRun(const QRawFont& font, std::uint32_t glyph);

private:
    // The runs of the pixels of `image` (8-bit) from 128 up.
    void addRuns(const QImage& image);
};
