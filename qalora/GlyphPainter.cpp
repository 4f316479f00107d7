/*
 * Turns the glyphs of page description words into canvas calls. Each glyph passes the class
 * filter, then gets its format's font and colour, then a pixel position. The last format, font and
 * colour are remembered between glyphs, so the canvas hears only of changes. A colour table must
 * be set before the first visible glyph, because colours are looked up in it by number.
 */
#include "GlyphPainter.h"

#include "PageFrame.h"

namespace qalora {

namespace {

// Glyphs the font draws as a neighbour moved left, by the drawing scale.
struct Substitute {
    std::uint16_t index;
    std::uint16_t drawnAs;
    double shift;
};
constexpr Substitute kSubstitutes[] = {{1322, 1321, 39.06}, {1333, 1332, 46.7}};

// Rounds to nearest for values that are not negative: 200 * 96 / 720 gives 27, where plain
// division would give 26.
int mulDiv(long a, int b, int c)
{
    return static_cast<int>((a * b + c / 2) / c);
}

} // namespace

GlyphPainter::GlyphPainter(Canvas& canvas, const std::vector<QDFFormat_>& formats, const std::vector<FontList_>& fonts,
                           double scale, PaintStyle style)
    : m_canvas(canvas), m_formats(formats), m_fonts(fonts), m_scale(scale), m_style(style)
{
}

void GlyphPainter::useColours(const std::vector<std::uint32_t>& table)
{
    // The same number can be another colour in a new table, so the remembered one is dropped. Only
    // the address is kept: the table must outlive the drawing.
    if (m_colours != &table)
        m_colour = -1;
    m_colours = &table;
}

void GlyphPainter::drawWordAt(const QDFWordTree& word, double x, double baseline, int offsetX, int offsetY)
{
    for (const QDFGlyph_& g : word.glyphs)
        drawGlyph(g, x + g.dx, baseline + g.dy, offsetX, offsetY);
}

void GlyphPainter::drawGlyph(const QDFGlyph_& g, double gx, double gy, int offsetX, int offsetY)
{
    const double S = m_scale;
    const GlyphPaint paint = paintFor(g.cls, m_style.level, m_style.markFilter, m_style.colourFilter);
    if (!paint.drawn)
        return;
    const QDFFormat_& format = m_formats[g.format];
    if (g.format != m_format) {
        m_format = g.format;
        FontSpec spec;
        spec.face = QString::fromLatin1(m_fonts[static_cast<std::size_t>(format.font)].name);
        spec.pixelHeight = mulDiv(roundHalf(format.size * S), 96, 720);
        spec.bold = format.style & qdf::kBold;
        spec.italic = format.style & qdf::kItalic;
        spec.underline = format.style & qdf::kUnderline;
        // Formats that differ only in colour share a font. A failed selection is tried again when
        // the format next changes.
        if (!m_fontReady || spec.face != m_font.face || spec.pixelHeight != m_font.pixelHeight || spec.bold != m_font.bold
            || spec.italic != m_font.italic || spec.underline != m_font.underline) {
            m_fontReady = m_canvas.selectFont(spec);
            m_font = spec;
        }
    }
    if (!m_fontReady)
        return; // the face is not installed: nothing stands in for it
    const int colour = paint.formatColour ? format.colour : 0;
    if (colour != m_colour) {
        m_colour = colour;
        m_canvas.setTextColour((*m_colours)[static_cast<std::size_t>(colour)]);
    }
    long x = roundHalf(gx * S * 0.02);
    const long y = roundHalf(gy * S * 0.02);
    std::uint32_t index = g.index;
    // At scale 1, glyph 1322 at 5000 units falls on pixel 100 and is drawn as 1321 at 100 - 39 =
    // 61, before the offset.
    for (const Substitute& sub : kSubstitutes)
        if (index == sub.index) {
            index = sub.drawnAs;
            x -= roundHalf(S * sub.shift);
        }
    m_canvas.glyph(static_cast<int>(x) + offsetX, static_cast<int>(y) + offsetY, index);
}

} // namespace qalora
