/*
 * Draws shapes, text and stretched pictures into a 24- or 32-bit Dib by two routes that end in the
 * same pixel memory: a QPainter on m_image, which is a view of the Dib's bits, and direct row
 * writes through span. The direct route knows nothing of the painter's clip, so fill, line and
 * glyph take it only while no clip is set. Pen, brush and text colour are kept as plain fields and
 * reach the painter only when something is drawn. A font must be selected before glyph draws
 * anything.
 */
#include "pixkit/Canvas.h"

#include <QGlyphRun>

#include <algorithm>
#include <cstring>
#include <stdexcept>

// Red sits in the lowest byte: 0xFF8040 gives red 64, green 128 and blue 255.
QColor toQColor(Colour colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

namespace {

// Passes width and height because a QRect made from two corners counts the right and bottom edges
// as inside, while fill treats those of a PixRect as one past the end.
QRect toQRect(const PixRect& r)
{
    return QRect(r.left, r.top, r.width(), r.height());
}

// And and Xor work on the bits of each channel: source 0xF0 over target 0x3C gives 0x30 and 0xCC.
// Copy falls out of the switch to Source, which replaces the target pixel.
QPainter::CompositionMode compositionFor(RasterOp op)
{
    switch (op) {
    case RasterOp::And: return QPainter::RasterOp_SourceAndDestination;
    case RasterOp::Xor: return QPainter::RasterOp_SourceXorDestination;
    case RasterOp::Copy: break;
    }
    return QPainter::CompositionMode_Source;
}

} // namespace

Canvas::Canvas(Dib& target, GlyphFontCache& fonts) : m_target(target), m_image(target.image()), m_fonts(fonts)
{
    if (target.bitCount() != 24 && target.bitCount() != 32)
        throw std::invalid_argument("a canvas draws only into 24- or 32-bit bitmaps");
    // The bit depth is checked before this, so a refused bitmap never has a painter opened on it.
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, false);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

Canvas::~Canvas()
{
    // Painting has to end while m_image, the device painted on, still exists.
    m_painter.end();
}

// Returns a row as wide as the target, filled with one colour, for span to copy from. When the
// cache is full the row added first goes, however recently it was used. The pointer holds only
// until a later call drops that row, so use it at once.
const std::uint8_t* Canvas::colourRow(QRgb rgb)
{
    for (const ColourRow& row : m_colourRows)
        if (row.rgb == rgb)
            return row.pixels.data();
    // A page's words take turns among a few colours: each keeps its row.
    if (m_colourRows.size() >= kColourRows)
        m_colourRows.erase(m_colourRows.begin());
    const int bytesPerPixel = m_target.bitCount() / 8;
    // Bytes in memory order: blue, green, red, then a filler that only 32-bit targets copy.
    const std::uint8_t colour[4] = {static_cast<std::uint8_t>(qBlue(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
                                    static_cast<std::uint8_t>(qRed(rgb)), 0xFF};
    ColourRow& row = m_colourRows.emplace_back();
    row.rgb = rgb;
    row.pixels.resize(static_cast<std::size_t>(m_target.width()) * static_cast<std::size_t>(bytesPerPixel));
    for (std::size_t i = 0; i < row.pixels.size(); i += static_cast<std::size_t>(bytesPerPixel))
        std::copy(colour, colour + bytesPerPixel, row.pixels.data() + i);
    return row.pixels.data();
}

// Writes the pixels from up to but not including to. Both ends are clamped to the target, so the
// copy is never longer than the colour row: on a 24-bit target, -5 to 10 becomes 0 to 10, or 30
// bytes. Callers must rule out a clip first.
void Canvas::span(int y, int from, int to, QRgb rgb)
{
    from = std::max(0, from);
    to = std::min(m_target.width(), to);
    if (y < 0 || y >= m_target.height() || from >= to)
        return;
    const int bytesPerPixel = m_target.bitCount() / 8;
    std::memcpy(m_target.row(y) + static_cast<std::ptrdiff_t>(from) * bytesPerPixel, colourRow(rgb),
                static_cast<std::size_t>(to - from) * static_cast<std::size_t>(bytesPerPixel));
}

void Canvas::fill(const PixRect& r, Colour colour)
{
    // Without a clip an opaque fill is the colour's bytes row by row, which
    // is what the painter writes, without its thread pool's start and wait
    // on every call. Reversed rectangles are the painter's to turn round.
    if (m_painter.hasClipping() || r.width() < 0 || r.height() < 0) {
        m_painter.fillRect(toQRect(r), toQColor(colour));
        return;
    }
    const QRgb rgb = toQColor(colour).rgb();
    for (int y = std::max(0, r.top); y < std::min(m_target.height(), r.bottom); ++y)
        span(y, r.left, r.right, rgb);
}

void Canvas::setPen(Colour colour, int width)
{
    m_penColour = toQColor(colour);
    // A width of 0 or less becomes 1, so roundedPath never gets a negative inset from the pen.
    m_penWidth = std::max(1, width);
    m_hasPen = true;
}

void Canvas::noPen()
{
    m_hasPen = false;
}

void Canvas::setBrush(Colour colour)
{
    m_brushColour = toQColor(colour);
    m_hasBrush = true;
}

void Canvas::noBrush()
{
    m_hasBrush = false;
}

void Canvas::line(PixPoint from, PixPoint to)
{
    if (!m_hasPen)
        return;
    // Level and upright lines one pixel wide cover the pixels from end to
    // end, both included, as the painter draws them.
    if (m_penWidth == 1 && !m_painter.hasClipping() && (from.x == to.x || from.y == to.y)) {
        const QRgb rgb = m_penColour.rgb();
        // A level line runs this loop once and an upright one once per row: (2,5) to (6,5) becomes
        // span(5, 2, 7), five pixels.
        for (int y = std::min(from.y, to.y); y <= std::max(from.y, to.y); ++y)
            span(y, std::min(from.x, to.x), std::max(from.x, to.x) + 1, rgb);
        return;
    }
    // The square cap carries the line half its width beyond both end points.
    m_painter.setPen(QPen(m_penColour, m_penWidth, Qt::SolidLine, Qt::SquareCap));
    m_painter.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

// The rectangle shrunk by inset on every side. Corner sizes are full ellipse diameters, so they
// are halved, then reduced by the inset to keep the frame evenly thick: 100 by 40 with corners of
// 20 and inset 3 gives a 94 by 34 box with radius 7. The path is empty when the inset uses up the
// box.
QPainterPath Canvas::roundedPath(const PixRect& r, int inset, int cornerWidth, int cornerHeight) const
{
    QPainterPath path;
    const QRectF box(r.left + inset, r.top + inset, r.width() - 2 * inset, r.height() - 2 * inset);
    if (box.width() <= 0 || box.height() <= 0)
        return path;
    const qreal rx = std::max(0, cornerWidth / 2 - inset);
    const qreal ry = std::max(0, cornerHeight / 2 - inset);
    if (rx <= 0 || ry <= 0)
        path.addRect(box);
    else
        path.addRoundedRect(box, rx, ry);
    return path;
}

// Paints the frame as the area between two paths instead of a stroke, so a thick pen stays inside
// the given rectangle. An empty inner path makes the whole shape pen colour. Without a pen the
// brush takes the outer path, so the shape keeps its full size.
void Canvas::framed(const QPainterPath& outer, const QPainterPath& inner)
{
    m_painter.setPen(Qt::NoPen);
    if (m_hasPen)
        m_painter.fillPath(outer.subtracted(inner), m_penColour);
    if (m_hasBrush)
        m_painter.fillPath(m_hasPen ? inner : outer, m_brushColour);
}

void Canvas::rectangle(const PixRect& r)
{
    // Zero corner sizes make roundedPath add a plain rectangle.
    roundRect(r, 0, 0);
}

void Canvas::roundRect(const PixRect& r, int cornerWidth, int cornerHeight)
{
    framed(roundedPath(r, 0, cornerWidth, cornerHeight),
           roundedPath(r, m_penWidth, cornerWidth, cornerHeight));
}

void Canvas::ellipse(const PixRect& r)
{
    QPainterPath outer;
    outer.addEllipse(QRectF(toQRect(r)));
    QPainterPath inner;
    const int p = m_penWidth;
    // When the pen meets itself in the middle, as with width 6 and pen 3, inner stays empty and
    // framed fills the whole ellipse with the pen colour.
    if (r.width() > 2 * p && r.height() > 2 * p)
        inner.addEllipse(QRectF(r.left + p, r.top + p, r.width() - 2 * p, r.height() - 2 * p));
    framed(outer, inner);
}

void Canvas::polygon(std::span<const PixPoint> points)
{
    if (points.size() < 2)
        return;
    QPolygon shape;
    for (const PixPoint& p : points)
        shape << QPoint(p.x, p.y);
    // This pen is stroked centred on the outline, so unlike the framed shapes half its width lies
    // outside. With the odd-even rule, areas the outline encloses twice stay unfilled.
    m_painter.setPen(m_hasPen ? QPen(m_penColour, m_penWidth) : QPen(Qt::NoPen));
    m_painter.setBrush(m_hasBrush ? QBrush(m_brushColour) : QBrush(Qt::NoBrush));
    m_painter.drawPolygon(shape, Qt::OddEvenFill);
    m_painter.setBrush(Qt::NoBrush);
}

void Canvas::clipRoundRect(const PixRect& r, int cornerWidth, int cornerHeight)
{
    // Replaces any earlier clip, and from here on fill, line and glyph go through the painter
    // until clearClip.
    m_painter.setClipPath(roundedPath(r, 0, cornerWidth, cornerHeight));
}

void Canvas::clearClip()
{
    m_painter.setClipping(false);
}

// Cuts out the part first, so scaling sees no pixels around it, and picks nearest pixels without
// blending. Empty or reversed sizes give a null image, which drawStretched ignores.
QImage Canvas::stretched(const Dib& source, const PixRect& from, int width, int height, RasterOp op) const
{
    const QImage view = source.image();
    if (view.isNull() || from.width() <= 0 || from.height() <= 0 || width <= 0 || height <= 0)
        return {};
    // A copy is scaled in the target's own format, which the painter blits
    // as it is; the raster operations work on 32-bit pixels.
    const QImage::Format format = op == RasterOp::Copy ? m_image.format() : QImage::Format_RGB32;
    return view.copy(toQRect(from)).convertToFormat(format).scaled(width, height, Qt::IgnoreAspectRatio,
                                                                   Qt::FastTransformation);
}

void Canvas::drawStretched(const QImage& part, PixPoint at, RasterOp op)
{
    if (part.isNull())
        return;
    m_painter.setCompositionMode(compositionFor(op));
    m_painter.drawImage(QPoint(at.x, at.y), part);
    // SourceOver is the painter's normal mode; left in And or Xor, later fills and glyph runs
    // would combine with the target.
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Canvas::stretch(const Dib& source, const PixRect& from, const PixRect& to, RasterOp op)
{
    const QImage view = source.image();
    if (view.isNull() || from.width() <= 0 || from.height() <= 0 || to.width() <= 0 || to.height() <= 0)
        return;
    // A copy is scaled by the painter as it draws, with no scaled image as
    // large as the target part between; the raster operations pick other
    // pixels that way on large pictures, and draw a scaled image.
    if (op != RasterOp::Copy) {
        drawStretched(stretched(source, from, to.width(), to.height(), op), {to.left, to.top}, op);
        return;
    }
    m_painter.setCompositionMode(compositionFor(op));
    m_painter.drawImage(toQRect(to), view.copy(toQRect(from)).convertToFormat(m_image.format()));
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// On failure the old font is dropped too, so glyph returns false until a font is found.
bool Canvas::selectFont(const FontSpec& spec)
{
    const QRawFont* found = m_fonts.find(spec);
    m_hasFont = found != nullptr;
    m_font = m_hasFont ? *found : QRawFont();
    m_underline = spec.underline;
    m_run.setRawFont(m_font);
    m_run.setUnderline(m_underline);
    return m_hasFont;
}

void Canvas::setTextColour(Colour colour)
{
    m_textColour = toQColor(colour);
}

// Run positions are relative to the mask, and the mask to the pen position: baseline 100, top -12
// and row 3 give y 91. Parts outside the target are cut off by span.
void Canvas::blitMask(const GlyphMask& mask, int x, int baseline)
{
    const QRgb rgb = m_textColour.rgb();
    for (const GlyphRun& run : mask.runs)
        span(baseline + mask.top + run.row, x + mask.left + run.from, x + mask.left + run.to, rgb);
}

bool Canvas::glyph(int x, int baseline, std::uint32_t glyphIndex)
{
    if (!m_hasFont)
        return false;
    // Glyphs come from masks, but not under a clip or with a style that the
    // glyph run draws itself.
    if (!m_underline && !m_painter.hasClipping()) {
        blitMask(m_fonts.mask(m_font, glyphIndex), x, baseline);
        return true;
    }
    // Other drawing methods change the painter's pen, and framed leaves it at NoPen, so it is
    // checked for each glyph and set only when it differs.
    if (m_painter.pen().color() != m_textColour || m_painter.pen().style() != Qt::SolidLine)
        m_painter.setPen(m_textColour);
    m_glyphIndex[0] = glyphIndex;
    // setRawData keeps the pointers without copying, so index and origin are members that outlive
    // the call.
    m_run.setRawData(m_glyphIndex, &m_glyphOrigin, 1);
    m_painter.drawGlyphRun(QPointF(x, baseline), m_run);
    return true;
}
