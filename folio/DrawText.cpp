// Text blocks: glyph by glyph, by glyph index, each on its line's baseline;
// the font and colour change only when a glyph's format asks for another.

#include "PageDrawer.h"

#include <QString>

namespace folio {

namespace {

// The em height in pixels that a format's size (tenths of a point at scale
// 1) has at drawing scale s: MulDiv(round(s × size), 96, 720).
int emPixels(double scale, int size)
{
    const long long tenths = roundHalf(scale * size);
    return static_cast<int>((tenths * 96 + 360) / 720);
}

class FormatState {
public:
    FormatState(Canvas& canvas, Book& book, double scale) : m_canvas(canvas), m_book(book), m_scale(scale) {}

    // Makes `number` the current format: a new font only when its font, size
    // or style differ, a new colour only when its colour does.
    void use(int number)
    {
        if (number == m_number)
            return;
        if (number < 0 || static_cast<std::size_t>(number) >= m_book.formats.size())
            m_book.file->corrupt("a glyph names format " + std::to_string(number));
        const SDFFormat_& f = m_book.formats[static_cast<std::size_t>(number)];
        const SDFFormat_* was = m_number < 0 ? nullptr : &m_book.formats[static_cast<std::size_t>(m_number)];
        if (!was || was->font != f.font || was->size != f.size || was->style != f.style) {
            if (f.font < 0 || static_cast<std::size_t>(f.font) >= m_book.fontNames.size())
                m_book.file->corrupt("format " + std::to_string(number) + " names font " + std::to_string(f.font));
            m_canvas.selectFont({.face = QString::fromStdString(m_book.fontNames[static_cast<std::size_t>(f.font)]),
                                 .pixelHeight = emPixels(m_scale, f.size),
                                 .bold = (f.style & sdf::kBold) != 0,
                                 .italic = (f.style & sdf::kItalic) != 0,
                                 .underline = (f.style & sdf::kUnderline) != 0});
        }
        if (!was || was->colour != f.colour) {
            if (f.colour < 0 || static_cast<std::size_t>(f.colour) >= m_book.colours.size())
                m_book.file->corrupt("format " + std::to_string(number) + " names colour " + std::to_string(f.colour));
            m_canvas.setTextColour(m_book.colours[static_cast<std::size_t>(f.colour)]);
        }
        m_number = number;
    }

private:
    Canvas& m_canvas;
    Book& m_book;
    double m_scale;
    int m_number = -1;
};

} // namespace

void PageDrawer::drawGlyphsBlock(const SDFBlock_& block)
{
    setDC(block);
    const PixRect r = pixels(block);
    if (block.penWidth != 0 || block.filled())
        m_canvas.rectangle(r);
    const std::vector<TextLine> lines = readLines(m_book, block, WordParts::Glyphs);
    FormatState format(m_canvas, m_book, m_scale);
    const double k = m_scale * 0.02;
    for (const TextLine& line : lines)
        for (const TextWord& word : line.words)
            for (const SDFGlyph_& g : word.glyphs) {
                format.use(g.format);
                m_canvas.glyph(r.left + roundHalf(k * (word.x + g.x)), r.top + roundHalf(k * (line.baseline + g.y)),
                               g.index);
            }
}

} // namespace folio
