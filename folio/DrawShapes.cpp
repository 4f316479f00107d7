// The shape blocks: lines, rectangles (turned or not), rounded rectangles
// and ellipses, outlined and filled as their block says.

#include "PageDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace folio {

namespace {

// Packs red lowest and blue highest: blue 0x56, green 0x34, red 0x12 become 0x563412.
Colour bgr(std::uint8_t blue, std::uint8_t green, std::uint8_t red)
{
    return static_cast<Colour>(red) | static_cast<Colour>(green) << 8 | static_cast<Colour>(blue) << 16;
}

int roundAway(double v)
{
    return static_cast<int>(std::lround(v));
}

} // namespace

// Position and size are rounded separately, so that a block's pixel size does not depend on where
// it stands. With k at 0.5, x 3 and width 5 give a left of 2 and a right of 2 + 3 = 5, where
// rounding the sum would give 4.
PixRect PageDrawer::pixels(const SDFBlock_& b) const
{
    const double k = m_scale / sdf::kPageUnitsPerScaleUnit;
    const auto round = [](double v) { return std::trunc(v + 0.5); };
    // Clamping comes before the cast because converting a double beyond int's range is undefined.
    const auto edge = [&](double v) { return static_cast<int>(std::clamp(v, -double(m_limit), double(m_limit))); };
    const double left = round(k * b.x);
    const double top = round(k * b.y);
    return {edge(left), edge(top), edge(left + round(k * b.width)), edge(top + round(k * b.height))};
}

// The canvas keeps its pen and brush between blocks, so the shape methods call this first, and an
// absent pen or fill is switched off explicitly.
void PageDrawer::setDC(const SDFBlock_& b)
{
    // The pen is in points, and keeps its width at every scale of the page;
    // a drawing to be shrunk draws it as much wider as it will be shrunk.
    if (b.penWidth != 0)
        m_canvas.setPen(bgr(b.penBlue, b.penGreen, b.penRed), roundHalf(b.penWidth * 4.0 / 3.0) * m_pixelFactor);
    else
        m_canvas.noPen();
    if (b.filled())
        m_canvas.setBrush(bgr(b.fill[0], b.fill[1], b.fill[2]));
    else
        m_canvas.noBrush();
}

void PageDrawer::drawBlock(const SDFBlock_& block)
{
    switch (block.kind) {
    case sdf::kText: drawGlyphsBlock(block); break;
    case sdf::kPicture: drawPictureBlock(block); break;
    case sdf::kLine: drawLineBlock(block); break;
    case sdf::kRectangle: drawRectBlock(block); break;
    case sdf::kRoundRectangle: drawRRectBlock(block); break;
    case sdf::kEllipse: drawOvalBlock(block); break;
    default: break;
    }
}

void PageDrawer::drawLineBlock(const SDFBlock_& block)
{
    setDC(block);
    const PixRect r = pixels(block);
    // The value picks the diagonal: 0 runs from top left to bottom right, anything else from top
    // right to bottom left.
    if (block.value == 0)
        m_canvas.line({r.left, r.top}, {r.right, r.bottom});
    else
        m_canvas.line({r.right, r.top}, {r.left, r.bottom});
}

// Rotation is in tenths of a degree about the centre, clockwise on screen because y grows
// downward. For an 11 by 11 rectangle at the origin, 900 turns the corner (10, 0) about (5, 5) to
// (10, 10).
std::vector<PixPoint> rotatedPolygon(const PixRect& r, int rotation)
{
    const int w = r.width();
    const int h = r.height();
    const int cx = (w + 2 * r.left) / 2;
    const int cy = (h + 2 * r.top) / 2;
    const double a = -rotation * std::numbers::pi / 1800.0;
    const double sinA = std::sin(a);
    const double cosA = std::cos(a);
    // The far corners use width and height less one, which puts them on the last pixels inside the
    // rectangle.
    const PixPoint corners[4] = {{r.left, r.top}, {r.left + w - 1, r.top}, {r.left + w - 1, r.top + h - 1},
                                 {r.left, r.top + h - 1}};
    std::vector<PixPoint> turned;
    for (const PixPoint& p : corners) {
        const int dx = p.x - cx;
        const int dy = p.y - cy;
        turned.push_back({cx + roundAway(sinA * dy + cosA * dx), cy + roundAway(cosA * dy - sinA * dx)});
    }
    return turned;
}

void PageDrawer::drawRectBlock(const SDFBlock_& block)
{
    setDC(block);
    const PixRect r = pixels(block);
    if (block.value == 0)
        m_canvas.rectangle(r);
    else
        m_canvas.polygon(rotatedPolygon(r, block.value));
}

void PageDrawer::drawRRectBlock(const SDFBlock_& block)
{
    setDC(block);
    // The corner size follows the page scale alone, 24 at scale 1, so large and small blocks on a
    // page are rounded alike.
    const int corner = roundHalf(m_scale * 24);
    m_canvas.roundRect(pixels(block), corner, corner);
}

void PageDrawer::drawOvalBlock(const SDFBlock_& block)
{
    setDC(block);
    m_canvas.ellipse(pixels(block));
}

} // namespace folio
