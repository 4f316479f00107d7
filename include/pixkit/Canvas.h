#pragma once
// Canvas: draws into a 24- or 32-bit Dib in place, as the page engines need:
// fills, pens, lines, rectangles, rounded rectangles, ellipses, filled
// polygons, a rounded-rectangle clip, stretched bitmaps combined by copy,
// AND or XOR, and single glyphs by glyph index. Shapes are aliased and text
// is not antialiased. Colours are 0x00BBGGRR values. Rectangles are given as
// left, top, right, bottom with right and bottom outside the shape.
// The Dib and the font cache must outlive the canvas.

#include "pixkit/Dib.h"
#include "pixkit/Export.h"
#include "pixkit/GlyphFontCache.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>

#include <cstdint>
#include <span>
#include <vector>

using Colour = std::uint32_t;

struct PixRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

struct PixPoint {
    int x = 0;
    int y = 0;
};

enum class RasterOp { Copy, And, Xor };

class PIXKIT_API Canvas {
public:
    // Throws std::invalid_argument when the Dib is not 24- or 32-bit.
    Canvas(Dib& target, GlyphFontCache& fonts);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    const Dib& target() const { return m_target; }

    // Fills the rectangle with a colour; neither pen nor brush is used.
    void fill(const PixRect& r, Colour colour);

    // A pen of `width` pixels (1 or more); shapes are outlined inside their
    // rectangle. noPen() draws no outline.
    void setPen(Colour colour, int width = 1);
    void noPen();
    void setBrush(Colour colour);
    void noBrush();

    // A line in the pen, both end points included.
    void line(PixPoint from, PixPoint to);
    void rectangle(const PixRect& r);
    // Corners are ellipses of cornerWidth × cornerHeight.
    void roundRect(const PixRect& r, int cornerWidth, int cornerHeight);
    void ellipse(const PixRect& r);
    // A closed polygon filled with the brush (odd-even rule) and outlined
    // with the pen.
    void polygon(std::span<const PixPoint> points);

    // Later drawing stays inside the rounded rectangle until clearClip().
    void clipRoundRect(const PixRect& r, int cornerWidth, int cornerHeight);
    void clearClip();

    // Stretches the `from` part of `source` (any bit count with a QImage
    // view) onto `to` by nearest pixel, combined with what is there.
    void stretch(const Dib& source, const PixRect& from, const PixRect& to, RasterOp op);
    // stretch() in two steps, so that a picture drawn often can be stretched
    // once: the `from` part of `source` at width × height, ready for `op` on
    // this canvas (null when either is empty), then that image drawn with
    // its top-left corner at `at`.
    QImage stretched(const Dib& source, const PixRect& from, int width, int height, RasterOp op) const;
    void drawStretched(const QImage& part, PixPoint at, RasterOp op);

    // Selects the font of later glyphs. False, and no font selected, when
    // the face is not installed.
    bool selectFont(const FontSpec& spec);
    void setTextColour(Colour colour);
    // Draws one glyph of the selected font with its origin on the baseline
    // at (x, baseline). False when no font is selected. Glyphs are drawn
    // from masks that the font cache keeps, the same pixels as Qt draws.
    bool glyph(int x, int baseline, std::uint32_t glyphIndex);

private:
    // A row of `rgb` in the target's pixel format, as wide as the target.
    const std::uint8_t* colourRow(QRgb rgb);
    // Sets pixels [from, to) of row y to `rgb`, cut to the target.
    void span(int y, int from, int to, QRgb rgb);
    void blitMask(const GlyphMask& mask, int x, int baseline);

    // Outlines `outer` with the pen (a band of the pen's width inside it)
    // and fills what is inside the band with the brush.
    void framed(const QPainterPath& outer, const QPainterPath& inner);
    QPainterPath roundedPath(const PixRect& r, int inset, int cornerWidth, int cornerHeight) const;

    Dib& m_target;
    QImage m_image;
    QPainter m_painter;
    GlyphFontCache& m_fonts;
    QRawFont m_font;
    bool m_hasFont = false;
    bool m_underline = false;
    QColor m_penColour = Qt::black;
    int m_penWidth = 1;
    bool m_hasPen = true;
    QColor m_brushColour = Qt::white;
    bool m_hasBrush = true;
    QColor m_textColour = Qt::black;
    // One glyph run, reused for every glyph of the selected font.
    QGlyphRun m_run;
    quint32 m_glyphIndex[1] = {};
    QPointF m_glyphOrigin;
    // Rows of the colours drawn last, as wide as the target, that fills,
    // lines and glyph masks copy from.
    struct ColourRow {
        QRgb rgb = 0;
        std::vector<std::uint8_t> pixels;
    };
    static constexpr std::size_t kColourRows = 16;
    std::vector<ColourRow> m_colourRows;
};

// 0x00BBGGRR to a QColor.
PIXKIT_API QColor toQColor(Colour colour);
