/*
 * Draws shapes, lines, clipped fills and stretched pictures through Canvas and checks the pixels
 * left in the bitmap. Bitmap opens a new canvas for each drawing and reads pixels back as the same
 * colour numbers that were passed in. The earlier tests probe chosen points, where edges and
 * corners are known. The two comparison tests at the end draw the same scene with Qt's painter
 * into a second bitmap and compare the rows byte by byte.
 */
#include "pixkit/Canvas.h"
#include "pixkit/Pixkit.h"

#include "support/TestFonts.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Colours hold red in the low byte, then green, then blue, so 0xE6FFFF is full red and green with
// blue 0xE6.
constexpr Colour kPage = 0xE6FFFF;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlue = 0xFF0000;

struct Bitmap {
    DibHandle dib;
    explicit Bitmap(int w, int h, Colour background = kPage)
        : dib(CPixkit::Px_CreateDib(w, h, nullptr, nullptr, 24, 0))
    {
        // A new bitmap is all zero, so the background has to be painted before changed can tell
        // ink from page.
        draw([&](Canvas& c) { c.fill({0, 0, w, h}, background); });
    }
    // The canvas is gone when this returns, so pixels are read only after drawing has ended, and a
    // pen, brush or clip has to be set again in the next call.
    template <typename Draw>
    void draw(Draw&& drawing)
    {
        // Declared before the canvas that is given it, so it is destroyed after it.
        GlyphFontCache fonts;
        Canvas c(*dib, fonts);
        drawing(c);
    }
    // Puts the stored blue, green and red bytes back into a colour number. The point must lie
    // inside the bitmap.
    Colour at(int x, int y) const
    {
        const std::uint8_t* p = dib->row(y) + x * 3;
        return static_cast<Colour>(p[2]) | static_cast<Colour>(p[1]) << 8 | static_cast<Colour>(p[0]) << 16;
    }
    // The bounding box of pixels that differ from `background`, or an empty
    // rectangle when there are none.
    PixRect changed(Colour background = kPage) const
    {
        // The box starts inside out, so the first differing pixel sets all four sides. Right and
        // bottom are one past the last such pixel; if none differs, left stays at the width and
        // right at 0.
        PixRect box{dib->width(), dib->height(), 0, 0};
        for (int y = 0; y < dib->height(); ++y)
            for (int x = 0; x < dib->width(); ++x)
                if (at(x, y) != background)
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                           std::max(box.bottom, y + 1)};
        return box;
    }
};

TEST(Canvas, FillIsStoredBlueGreenRed)
{
    Bitmap b(4, 3, 0x00332211);
    const std::uint8_t* p = b.dib->row(2) + 3 * 3;
    EXPECT_EQ(p[0], 0x33);
    EXPECT_EQ(p[1], 0x22);
    EXPECT_EQ(p[2], 0x11);
}

TEST(Canvas, ShapesStayInsideTheirRectangles)
{
    struct Case {
        const char* what;
        int pen;
        // A plain function pointer takes only lambdas without captures. That is why each case
        // repeats the rectangle, which has to agree with r below.
        void (*draw)(Canvas&);
    };
    const PixRect r{5, 4, 25, 18};
    const Case cases[] = {
        {"rectangle, 1-pixel pen", 1, [](Canvas& c) { c.rectangle({5, 4, 25, 18}); }},
        {"rectangle, 3-pixel pen", 3, [](Canvas& c) { c.rectangle({5, 4, 25, 18}); }},
        {"rounded rectangle", 2, [](Canvas& c) { c.roundRect({5, 4, 25, 18}, 8, 8); }},
        {"ellipse", 1, [](Canvas& c) { c.ellipse({5, 4, 25, 18}); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Bitmap b(30, 22);
        b.draw([&](Canvas& c) {
            c.setPen(kRed, k.pen);
            c.setBrush(kBlue);
            k.draw(c);
        });
        // The sides are exclusive: a right side of 25 means that column 24 is the last one drawn.
        // Equality on all four sides shows both that nothing spills over and that the shape
        // reaches its edges.
        const PixRect box = b.changed();
        EXPECT_EQ(box.left, r.left);
        EXPECT_EQ(box.top, r.top);
        EXPECT_EQ(box.right, r.right);
        EXPECT_EQ(box.bottom, r.bottom);
        EXPECT_EQ(b.at(15, 11), kBlue) << "the brush fills the middle";
        // The pen lies wholly inside the rectangle. With a 3-pixel pen rows 4 to 6 are red, so row
        // 4 + 3 - 1 = 6 is the last red one and row 7 the first blue one.
        EXPECT_EQ(b.at(15, 4 + k.pen - 1), kRed) << "the pen's band at the top";
        EXPECT_EQ(b.at(15, 4 + k.pen), kBlue) << "just inside the band";
    }
}

TEST(Canvas, LinesAndPolygons)
{
    Bitmap b(20, 20);
    b.draw([](Canvas& c) {
        c.setPen(kRed);
        c.line({2, 3}, {17, 3});
        // Without this the triangle would get a red outline over its blue fill.
        c.noPen();
        c.setBrush(kBlue);
        // The slanted side runs from (18, 8) to (2, 18). In row 10 it stands near x = 15, so (4,
        // 10) is inside; in row 16 it stands near x = 5, so (16, 16) is outside.
        const PixPoint triangle[] = {{2, 8}, {18, 8}, {2, 18}};
        c.polygon(triangle);
    });
    // Both end points belong to the line, and the rows above and below it stay clear, so it is one
    // pixel thick.
    EXPECT_EQ(b.at(2, 3), kRed);
    EXPECT_EQ(b.at(17, 3), kRed);
    EXPECT_EQ(b.at(10, 2), kPage);
    EXPECT_EQ(b.at(10, 4), kPage);
    EXPECT_EQ(b.at(4, 10), kBlue);
    EXPECT_EQ(b.at(16, 16), kPage) << "outside the hypotenuse";
}

TEST(Canvas, RoundedClipKeepsCornersClear)
{
    Bitmap b(40, 40);
    b.draw([](Canvas& c) {
        c.clipRoundRect({0, 0, 40, 40}, 20, 20);
        c.fill({0, 0, 40, 40}, kRed);
        c.clearClip();
        // Covers the bottom left corner, which the rounded clip kept from being painted red.
        c.fill({0, 38, 2, 40}, kBlue);
    });
    EXPECT_EQ(b.at(0, 0), kPage);
    EXPECT_EQ(b.at(39, 0), kPage);
    EXPECT_EQ(b.at(20, 20), kRed);
    // The middle of the top edge lies past the curves of both corners, so the clip lets it
    // through.
    EXPECT_EQ(b.at(20, 0), kRed);
    EXPECT_EQ(b.at(0, 39), kBlue) << "after clearClip the corner is drawable";
}

TEST(Canvas, StretchCombinesByRasterOp)
{
    // A 2 × 1 source, stretched to 4 × 2 over a known background.
    DibHandle src = CPixkit::Px_CreateDib(2, 1, nullptr, nullptr, 24, 0);
    const std::uint8_t left[3] = {0x0F, 0xF0, 0x33};
    const std::uint8_t right[3] = {0xFF, 0x00, 0x55};
    std::copy(left, left + 3, src->row(0));
    std::copy(right, right + 3, src->row(0) + 3);
    // 0xAA has every second bit set, so the three operations give different results: for the byte
    // 0x0F, Copy gives 0x0F, And gives 0x0A and Xor gives 0xA5.
    const Colour background = 0x00AAAAAA;
    // Packs stored bytes the way Bitmap::at does, so that both sides of a comparison have the same
    // layout.
    const auto bgr = [](const std::uint8_t p[3]) {
        return static_cast<Colour>(p[2]) | static_cast<Colour>(p[1]) << 8 | static_cast<Colour>(p[0]) << 16;
    };
    struct Case {
        RasterOp op;
        Colour leftResult;
        Colour rightResult;
    };
    const Case cases[] = {
        {RasterOp::Copy, bgr(left), bgr(right)},
        {RasterOp::And, bgr(left) & background, bgr(right) & background},
        {RasterOp::Xor, bgr(left) ^ background, bgr(right) ^ background},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.op));
        Bitmap b(6, 4, background);
        // Each source pixel covers a 2 × 2 block: columns 1 and 2 come from the left one, 3 and 4
        // from the right one. A border one pixel wide must keep the background.
        b.draw([&](Canvas& c) { c.stretch(*src, {0, 0, 2, 1}, {1, 1, 5, 3}, k.op); });
        EXPECT_EQ(b.at(1, 1), k.leftResult);
        EXPECT_EQ(b.at(2, 2), k.leftResult);
        EXPECT_EQ(b.at(3, 1), k.rightResult);
        EXPECT_EQ(b.at(4, 2), k.rightResult);
        EXPECT_EQ(b.at(0, 0), background);
        EXPECT_EQ(b.at(5, 3), background);
    }
}

TEST(Canvas, EightBitPicturesStretchThroughTheirPalette)
{
    RgbQuad palette[256] = {};
    // The entry is given as blue, green, red, so a pixel of value 7 must read back as 0x00102030
    // and not as the grey level 7.
    palette[7] = {0x10, 0x20, 0x30, 0};
    DibHandle src = CPixkit::Px_CreateDib(1, 1, nullptr, palette, 8, 0);
    src->row(0)[0] = 7;
    Bitmap b(3, 3);
    b.draw([&](Canvas& c) { c.stretch(*src, {0, 0, 1, 1}, {0, 0, 3, 3}, RasterOp::Copy); });
    EXPECT_EQ(b.at(1, 1), 0x00102030u);
}

TEST(Canvas, RefusesBitmapsItCannotDrawInto)
{
    DibHandle eightBit = CPixkit::Px_CreateDib(4, 4, nullptr, nullptr, 8, 0);
    GlyphFontCache fonts;
    // The refusal comes from the constructor, so no canvas exists on such a bitmap.
    EXPECT_THROW(Canvas(*eightBit, fonts), std::invalid_argument);
}

} // namespace

// Fills and level or upright lines write the bitmap's memory themselves; the
// pixels are those Qt's painter draws for the same calls, in both bit counts,
// cut at every edge, on a picture that has other ink under them.
TEST(Canvas, DirectFillsAndLinesMatchThePainter)
{
    struct Case {
        const char* what;
        bool line;
        PixRect r; // a line from (left, top) to (right, bottom)
    };
    // No case states its pixels: for empty, reversed and outside shapes too, what the painter does
    // is the expected result. The bitmap is 20 × 14, so row 14 is the first one below it.
    const Case cases[] = {
        {"inside", false, {3, 2, 17, 9}},
        {"past every edge", false, {-4, -3, 40, 30}},
        {"empty", false, {5, 5, 5, 9}},
        {"reversed", false, {12, 8, 4, 2}},
        {"outside", false, {25, 2, 30, 6}},
        {"level", true, {2, 4, 18, 4}},
        {"level right to left", true, {18, 7, 1, 7}},
        {"level past both ends", true, {-6, 3, 40, 3}},
        {"upright", true, {6, 1, 6, 12}},
        {"upright upwards past the edge", true, {9, 20, 9, -3}},
        {"one point", true, {4, 4, 4, 4}},
        {"below the picture", true, {0, 14, 19, 14}},
    };
    for (const int bits : {24, 32}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(bits) + " bits");
            DibHandle ours = CPixkit::Px_CreateDib(20, 14, nullptr, nullptr, static_cast<unsigned short>(bits), 0);
            DibHandle painted = CPixkit::Px_CreateDib(20, 14, nullptr, nullptr, static_cast<unsigned short>(bits), 0);
            ASSERT_TRUE(ours && painted);
            GlyphFontCache fonts;
            {
                Canvas canvas(*ours, fonts);
                canvas.fill({0, 0, 20, 14}, kPage);
                canvas.setPen(kBlue, 2);
                // The slanted line is neither level nor upright. It goes down before the red
                // shape, so the test also shows that the red lands on top where they cross.
                canvas.line({0, 0}, {19, 13});
                canvas.setPen(kRed, 1);
                if (c.line)
                    canvas.line({c.r.left, c.r.top}, {c.r.right, c.r.bottom});
                else
                    canvas.fill(c.r, kRed);
            }
            {
                // The image works on the memory of the bitmap, which is why the painted rows can
                // be read from the bitmap afterwards. The painter is declared after the image and
                // so ends before it goes.
                QImage image = painted->image();
                QPainter painter(&image);
                painter.fillRect(QRect(0, 0, 20, 14), toQColor(kPage));
                // With a flat cap Qt leaves out the end point of a line; the square cap covers it,
                // as Canvas::line does.
                painter.setPen(QPen(toQColor(kBlue), 2, Qt::SolidLine, Qt::SquareCap));
                painter.drawLine(QPoint(0, 0), QPoint(19, 13));
                if (c.line) {
                    painter.setPen(QPen(toQColor(kRed), 1, Qt::SolidLine, Qt::SquareCap));
                    painter.drawLine(QPoint(c.r.left, c.r.top), QPoint(c.r.right, c.r.bottom));
                } else {
                    painter.fillRect(QRect(c.r.left, c.r.top, c.r.width(), c.r.height()), toQColor(kRed));
                }
            }
            // Compares 60 bytes a row at 24 bits and 80 at 32 bits, where the fourth byte of each
            // pixel must agree as well.
            for (int y = 0; y < 14; ++y)
                ASSERT_EQ(std::memcmp(ours->row(y), painted->row(y), static_cast<std::size_t>(20 * bits / 8)), 0)
                    << "row " << y;
        }
    }
}

// A stretch draws the picture scaled by the painter straight onto the
// bitmap; the pixels are those of the picture first scaled by nearest pixel
// as an image of its own and then drawn, for every raster operation, for
// 8- and 24-bit pictures, growing and shrinking by whole and broken factors,
// in part outside the bitmap.
TEST(Canvas, StretchMatchesTheScaledPictureDrawn)
{
    struct Case {
        int pictureWidth, pictureHeight;
        PixRect from;
        PixRect to;
        int bitmapWidth = 48, bitmapHeight = 36;
    };
    // Source and target sizes share no whole factor in most rows, so rounding decides which pixel
    // is taken. The fourth case turns a 28 × 23 part into 56 × 44, which starts left of and above
    // the 48 × 36 bitmap and ends beyond it.
    const Case cases[] = {
        {7, 5, {0, 0, 7, 5}, {2, 3, 23, 18}},     // three times larger
        {7, 5, {0, 0, 7, 5}, {1, 1, 18, 13}},     // by broken factors
        {40, 30, {0, 0, 40, 30}, {3, 2, 16, 12}}, // smaller
        {40, 30, {5, 4, 33, 27}, {-6, -4, 50, 40}},
        {9, 9, {2, 2, 9, 9}, {20, 15, 61, 47}},
        {311, 577, {0, 0, 311, 577}, {-3, -2, 1997, 3701}, 1800, 3500}, // a page's frame, cut by the bitmap
        {643, 1181, {0, 0, 643, 1181}, {1, 1, 2999, 4861}, 3000, 4862},
    };
    for (const int bits : {24, 8}) {
        RgbQuad palette[256];
        // The bytes wrap at 256 and the three channels run differently, so swapped channels show:
        // entry 40 is blue 24, green 215, red 8.
        for (int i = 0; i < 256; ++i)
            palette[i] = {static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 13), 0};
        for (const Case& c : cases) {
            DibHandle picture = CPixkit::Px_CreateDib(c.pictureWidth, c.pictureHeight, nullptr, bits == 8 ? palette : nullptr,
                                                      static_cast<std::uint16_t>(bits), 0);
            // Here x counts bytes, not pixels. The product x * y changes the step between
            // neighbours from row to row, 37 in row 0 and 38 in row 1, so a sample from the wrong
            // row or column is likely to show.
            for (int y = 0; y < c.pictureHeight; ++y)
                for (int x = 0; x < c.pictureWidth * bits / 8; ++x)
                    picture->row(y)[x] = static_cast<std::uint8_t>(x * 37 + y * 91 + x * y);
            for (const RasterOp op : {RasterOp::Copy, RasterOp::And, RasterOp::Xor}) {
                SCOPED_TRACE(std::to_string(bits) + "-bit picture to " + std::to_string(c.to.width()) + " x "
                             + std::to_string(c.to.height()) + ", op " + std::to_string(static_cast<int>(op)));
                // A background with mixed bits is needed, since over black And would give black
                // whatever the picture holds.
                Bitmap ours(c.bitmapWidth, c.bitmapHeight, 0x00A5C3E1);
                ours.draw([&](Canvas& canvas) { canvas.stretch(*picture, c.from, c.to, op); });
                Bitmap reference(c.bitmapWidth, c.bitmapHeight, 0x00A5C3E1);
                {
                    const QImage::Format format = op == RasterOp::Copy ? QImage::Format_BGR888 : QImage::Format_RGB32;
                    // The part is cut out before it is scaled, so sampling starts at its own
                    // corner and no pixel outside it can enter. The fast transformation takes the
                    // nearest pixel and blends nothing.
                    const QImage part = picture->image()
                                            .copy(c.from.left, c.from.top, c.from.width(), c.from.height())
                                            .convertToFormat(format)
                                            .scaled(c.to.width(), c.to.height(), Qt::IgnoreAspectRatio,
                                                    Qt::FastTransformation);
                    QImage target = reference.dib->image();
                    QPainter painter(&target);
                    painter.setCompositionMode(op == RasterOp::Copy  ? QPainter::CompositionMode_Source
                                               : op == RasterOp::And ? QPainter::RasterOp_SourceAndDestination
                                                                     : QPainter::RasterOp_SourceXorDestination);
                    // The picture already has its final size, so the painter only places it and
                    // cuts it at the edges of the bitmap.
                    painter.drawImage(QPoint(c.to.left, c.to.top), part);
                }
                for (int y = 0; y < c.bitmapHeight; ++y)
                    ASSERT_EQ(std::memcmp(ours.dib->row(y), reference.dib->row(y), static_cast<std::size_t>(c.bitmapWidth) * 3), 0)
                        << "row " << y;
            }
        }
    }
}
