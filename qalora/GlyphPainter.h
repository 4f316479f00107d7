#pragma once
// Draws the glyphs of page description words on a canvas as a page drawing
// does: the class filters of the level and masks, the format's font and
// colour (or the ink), the glyph substitutions of the mushaf font, at a
// drawing scale and pixel offset. Fonts are selected only when they change.

#include "GlyphFilter.h"

#include "qalora/QdfRecords.h"

#include "pixkit/Canvas.h"

#include <cstdint>
#include <vector>

namespace qalora {

struct PaintStyle {
    int level = 0;
    std::uint16_t markFilter = 0xFFFF;
    std::uint16_t colourFilter = 0xFFFF;
};

class GlyphPainter {
public:
    GlyphPainter(Canvas& canvas, const std::vector<QDFFormat_>& formats, const std::vector<FontList_>& fonts,
                 double scale, PaintStyle style);

    // The colour table of the words drawn next: colour 0 is the ink.
    void useColours(const std::vector<std::uint32_t>& table);
    void drawWord(const QDFWordTree& word, std::int32_t baseline, int offsetX, int offsetY)
    {
        drawWordAt(word, word.word.x, baseline, offsetX, offsetY);
    }
    // The word with its left edge at `x` (glyph units) instead of its own.
    void drawWordAt(const QDFWordTree& word, double x, double baseline, int offsetX, int offsetY);
    // One glyph whose origin is at (x, y) glyph units.
    void drawGlyph(const QDFGlyph_& glyph, double x, double y, int offsetX, int offsetY);

private:
    Canvas& m_canvas;
    const std::vector<QDFFormat_>& m_formats;
    const std::vector<FontList_>& m_fonts;
    double m_scale;
    PaintStyle m_style;
    const std::vector<std::uint32_t>* m_colours = nullptr;
    int m_format = -1;
    int m_colour = -1;
    bool m_fontReady = false;
    FontSpec m_font;
};

} // namespace qalora
