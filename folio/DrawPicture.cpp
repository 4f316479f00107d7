// Picture blocks: a picture of the book's picture table stretched onto the
// block, or a colour gradient swept across it.

#include "PageDrawer.h"
#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace folio {

namespace {

// Integer division drops the fraction toward zero: from 200 to 100 at step 3 of 8 gives 200 - 37 =
// 163. With n at 0 the start value is returned, which avoids a division by zero.
int step(int from, int to, int i, int n)
{
    return n == 0 ? from : from + i * (to - from) / n;
}

} // namespace

// Reads g up to index 9 without a check of its own, so the caller must have tested the length
// first.
void PageDrawer::drawGradient(const PixRect& r, const std::vector<std::uint8_t>& g)
{
    const int w = r.width();
    const int h = r.height();
    const bool radial = g[8] != 0;
    const int angle = g[9];
    const double tangent = std::tan(angle * std::numbers::pi / 180.0);
    // The number of one-pixel steps that carries the line or ring across the whole block. At 60
    // degrees a block 100 wide and 50 high needs 100 + 50 / 1.732, cut to 128; the last line then
    // starts 128 pixels right of the left edge and ends at 99, still inside the bottom edge.
    double steps;
    if (radial)
        steps = std::max(w / std::numbers::sqrt2, h / std::numbers::sqrt2);
    else if (angle >= 90)
        steps = w;
    else if (angle > 45)
        steps = w + h / tangent;
    else
        steps = w * tangent + h;
    const int n = static_cast<int>(steps);
    // The sweep stays inside its block: the slanted lines and the outer
    // rings run past it.
    m_canvas.clipRoundRect(r, 0, 0);
    m_canvas.noBrush();
    for (int i = 0; i <= n; ++i) {
        // The start colour is stored as blue, green, red in bytes 0 to 2 and the end colour
        // likewise in 4 to 6, while Colour keeps red in its low byte.
        const Colour c = static_cast<Colour>(step(g[2], g[6], i, n)) | static_cast<Colour>(step(g[1], g[5], i, n)) << 8
            | static_cast<Colour>(step(g[0], g[4], i, n)) << 16;
        m_canvas.setPen(c, 2);
        if (radial) {
            // At the last step the radii are the sides divided by the square root of 2, so the
            // outermost ellipse passes through the block's corners.
            const int rx = n == 0 ? 0 : static_cast<int>(i * (w / std::numbers::sqrt2) / n);
            const int ry = n == 0 ? 0 : static_cast<int>(i * (h / std::numbers::sqrt2) / n);
            const int cx = r.left + w / 2;
            const int cy = r.top + h / 2;
            m_canvas.ellipse({cx - rx, cy - ry, cx + rx + 1, cy + ry + 1});
        } else if (angle >= 90) {
            m_canvas.line({r.left + i, r.top}, {r.left + i, r.top + h});
        } else if (angle > 45) {
            m_canvas.line({r.left + i, r.top}, {r.left + static_cast<int>(i - h / tangent), r.top + h});
        } else {
            m_canvas.line({r.left, r.top + i}, {r.left + w, r.top + static_cast<int>(i - w * tangent)});
        }
    }
    // The clip belongs to the shared canvas and would otherwise cut off the blocks drawn next.
    m_canvas.clearClip();
}

void PageDrawer::drawPictureBlock(const SDFBlock_& block)
{
    const int number = block.value;
    // Picture numbers count from 0. An empty table entry is reported in the same way as a number
    // outside the table.
    const bool known = number >= 0 && static_cast<std::size_t>(number) < m_book.pictures.size();
    if (!known || m_book.pictures[static_cast<std::size_t>(number)].size == 0) {
        if (m_message)
            m_message(Folio::kPictureNotFound);
        return;
    }
    const PictureItem& item = m_book.pictures[static_cast<std::size_t>(number)];
    const std::vector<std::uint8_t> data = m_book.file->read(item.offset, item.size);
    const PixRect r = pixels(block);
    // For a gradient block the stored bytes are the sweep's parameters, not an image, so they must
    // not reach the picture decoder.
    if (block.gradient == 1) {
        if (data.size() >= sdf::kGradientSize)
            drawGradient(r, data);
        return;
    }
    const DibHandle picture = GetPicture(data, true);
    if (!picture || r.width() <= 0 || r.height() <= 0)
        return;
    // A bitmap file is combined with AND: its white lets the page show through.
    const RasterOp op = pictureKind(data) == PictureKind::BitmapFile ? RasterOp::And : RasterOp::Copy;
    m_canvas.stretch(*picture, {0, 0, picture->width(), picture->height()}, r, op);
}

} // namespace folio
