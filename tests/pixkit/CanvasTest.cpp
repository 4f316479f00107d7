#include "pixkit/Canvas.h"
#include "pixkit/Pixkit.h"

#include "support/TestFonts.h"

#include <gtest/gtest.h>

namespace {

constexpr Colour kPage = 0xE6FFFF;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlue = 0xFF0000;

struct Bitmap {
    DibHandle dib;
    explicit Bitmap(int w, int h, Colour background = kPage)
        : dib(CPixkit::Px_CreateDib(w, h, nullptr, nullptr, 24, 0))
    {
        draw([&](Canvas& c) { c.fill({0, 0, w, h}, background); });
    }
    template <typename Draw>
    void draw(Draw&& drawing)
    {
        GlyphFontCache fonts;
        Canvas c(*dib, fonts);
        drawing(c);
    }
    Colour at(int x, int y) const
    {
        const std::uint8_t* p = dib->row(y) + x * 3;
        return static_cast<Colour>(p[2]) | static_cast<Colour>(p[1]) << 8 | static_cast<Colour>(p[0]) << 16;
    }
    // The bounding box of pixels that differ from `background`, or an empty
    // rectangle when there are none.
    PixRect changed(Colour background = kPage) const
    {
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
        const PixRect box = b.changed();
        EXPECT_EQ(box.left, r.left);
        EXPECT_EQ(box.top, r.top);
        EXPECT_EQ(box.right, r.right);
        EXPECT_EQ(box.bottom, r.bottom);
        EXPECT_EQ(b.at(15, 11), kBlue) << "the brush fills the middle";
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
        c.noPen();
        c.setBrush(kBlue);
        const PixPoint triangle[] = {{2, 8}, {18, 8}, {2, 18}};
        c.polygon(triangle);
    });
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
        c.fill({0, 38, 2, 40}, kBlue);
    });
    EXPECT_EQ(b.at(0, 0), kPage);
    EXPECT_EQ(b.at(39, 0), kPage);
    EXPECT_EQ(b.at(20, 20), kRed);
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
    const Colour background = 0x00AAAAAA;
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
    EXPECT_THROW(Canvas(*eightBit, fonts), std::invalid_argument);
}

} // namespace
