#pragma once
// PageDrawer: draws the blocks of one page on a canvas at drawing scale s
// (pixels per scale unit), each by the routine of its kind. A block's
// rectangle in pixels is round(s × page units ÷ 750); round(v) is v + 0.5
// truncated.

#include "Book.h"
#include "PageContents.h"

#include "folio/Folio.h"

#include "pixkit/Canvas.h"

namespace folio {

inline int roundHalf(double v)
{
    return static_cast<int>(v + 0.5);
}

class PageDrawer {
public:
    // `pixelFactor` is how many drawn pixels make one pixel of the page
    // shown: 3 when the drawing is shrunk for anti-aliasing. `bitmapSide`
    // is the larger side of the bitmap drawn into.
    PageDrawer(Canvas& canvas, Book& book, double scale, int pixelFactor, int bitmapSide, const Folio::Message& message)
        : m_canvas(canvas), m_book(book), m_scale(scale), m_pixelFactor(pixelFactor), m_limit(4 * bitmapSide),
          m_message(message)
    {
    }

    void drawBlock(const SDFBlock_& block);

private:
    PixRect pixels(const SDFBlock_& block) const;
    // The block's outline and fill.
    void setDC(const SDFBlock_& block);
    void drawGlyphsBlock(const SDFBlock_& block);
    void drawPictureBlock(const SDFBlock_& block);
    void drawGradient(const PixRect& r, const std::vector<std::uint8_t>& gradient);
    void drawLineBlock(const SDFBlock_& block);
    void drawRectBlock(const SDFBlock_& block);
    void drawRRectBlock(const SDFBlock_& block);
    void drawOvalBlock(const SDFBlock_& block);

    Canvas& m_canvas;
    Book& m_book;
    double m_scale;
    int m_pixelFactor;
    // Block edges are kept within this many pixels of the bitmap, so that a
    // damaged block's size cannot make a shape or a gradient without end.
    int m_limit;
    const Folio::Message& m_message;
};

// The corners of `r` turned by `rotation` tenths of a degree (counter-
// clockwise on the page) about its centre.
std::vector<PixPoint> rotatedPolygon(const PixRect& r, int rotation);

} // namespace folio
