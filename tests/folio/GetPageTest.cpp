// Drawing book pages: sizes, spreads, masters, and each kind of block on
// its own page, its pixels checked.

#include "BookFixture.h"

#include "folio/Folio.h"

#include "support/TestFonts.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

using namespace bookfixture;

namespace {

// Page units of one pixel at 600 pixels across a 450000-unit page.
constexpr std::int32_t kPx = 750;
// Colours hold red in the low byte and blue in bits 16 to 23, so 0x0000FF is red and `c >> 16`
// gives the blue of a pixel.
constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlue = 0xFF0000;
constexpr Colour kGreen = 0x00FF00;

// Runs the picture through Qt's own encoder in memory. Quality 100 keeps the JPEG's colours near
// enough to pure red and blue for the bounds the tests set.
std::vector<std::uint8_t> encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 100);
    return {bytes.begin(), bytes.end()};
}

// A 20 × 10 picture: red left half, blue right half.
QImage halves()
{
    QImage image(20, 10, QImage::Format_RGB888);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixelColor(x, y, x < 10 ? Qt::red : Qt::blue);
    return image;
}

// Each test builds a book in memory; `draw` saves it to the temporary folder and opens it in
// `folio`. The book stays open after that, so a test can go on calling `folio.GetPage` for other
// pages, sizes or smoothing without saving again.
class BookPages : public ::testing::Test {
protected:
    // Draws page 1 of `b` 600 pixels wide.
    DibHandle draw(const writers::SdfBookOut& b, bool antiAlias = false)
    {
        EXPECT_EQ(folio.setFile(save(dir, writers::writeSdf(b)).c_str(), true), 0);
        DibHandle page;
        folio.GetPage(1, 600, kPage, antiAlias, nullptr, &page, nullptr, true);
        return page;
    }
    // Puts a single block on a one-page book. A picture block finds its data in `pictures` by the
    // number it carries, so a test with one picture passes it as the first entry.
    DibHandle drawOne(const SDFBlock_& block, std::vector<std::vector<std::uint8_t>> pictures = {})
    {
        writers::SdfBookOut b = book(1);
        b.pictures = std::move(pictures);
        b.pages[0].blocks.push_back({block, {}});
        return draw(b);
    }

    QTemporaryDir dir;
    Folio folio;
};

} // namespace

// The last argument of GetPage says which side the asked size fits: true for the width, false for
// the height. The other side follows from the page's 450000 × 600000 units: 600 across gives 600 ×
// 600000 / 450000 = 800 down.
TEST_F(BookPages, SizeAndScaleFollowTheFittedSide)
{
    const DibHandle wide = draw(book(1));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->width(), 600);
    EXPECT_EQ(wide->height(), 800);
    EXPECT_DOUBLE_EQ(folio.getScale(), 600.0 / 450000);
    EXPECT_EQ(pixel(*wide, 300, 400), kPage);

    DibHandle high;
    // Now 400 is the height, so the width is 400 × 450000 / 600000 = 300, and getScale reports the
    // scale of this latest drawing instead of the first.
    folio.GetPage(1, 400, kPage, true, nullptr, &high, nullptr, false);
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(high->width(), 300);
    EXPECT_EQ(high->height(), 400);
    EXPECT_DOUBLE_EQ(folio.getScale(), 400.0 / 600000);
}

TEST_F(BookPages, PagesOutsideTheBookAndCancelledDrawingsLeaveNull)
{
    draw(book(3));
    // The handle starts out holding a bitmap, so the check after the first call shows that GetPage
    // sets it to null instead of leaving it alone.
    DibHandle page = CPixkit::Px_CreateDib(1, 1, nullptr, nullptr, 24, 0);
    folio.GetPage(4, 600, kPage, false, nullptr, &page, nullptr, true);
    EXPECT_EQ(page, nullptr);
    folio.GetPage(0, 600, kPage, false, nullptr, &page, nullptr, true);
    EXPECT_EQ(page, nullptr);
    // A flag that is already raised when the drawing starts must leave no half-drawn page behind,
    // even though page 1 exists.
    CancelFlag raised{1};
    folio.GetPage(1, 600, kPage, true, &raised, &page, nullptr, true);
    EXPECT_EQ(page, nullptr);
}

// With a second handle GetPage draws a pair: the even page goes to the first and the odd page
// after it to the second. Asking for 5 or for 4 therefore gives the same pair, with bars of 40 and
// 50 pixels.
TEST_F(BookPages, ASpreadHoldsTheEvenPageFirst)
{
    // Page p carries a red bar p × 10 pixels wide.
    writers::SdfBookOut b = book(5);
    for (int p = 1; p <= 5; ++p)
        b.pages[static_cast<std::size_t>(p - 1)].blocks.push_back(
            {shape(sdf::kRectangle, 0, 0, p * 10 * kPx, 10 * kPx, 0, 0, kRed), {}});
    // Called to save and open the book; the page it returns is not needed.
    draw(b);
    // A null page counts as -1, so a page that was not drawn fails the comparison instead of being
    // dereferenced.
    const auto barOf = [](const DibHandle& page) { return page ? changed(*page).width() : -1; };
    for (short asked : {short{5}, short{4}}) {
        DibHandle first;
        DibHandle second;
        folio.GetPage(asked, 600, kPage, false, nullptr, &first, &second, true);
        EXPECT_EQ(barOf(first), 40) << "asked for page " << asked;
        EXPECT_EQ(barOf(second), 50) << "asked for page " << asked;
    }
    DibHandle first;
    DibHandle second;
    folio.GetPage(1, 600, kPage, false, nullptr, &first, &second, true);
    EXPECT_EQ(first, nullptr); // page 0
    EXPECT_EQ(barOf(second), 10);
}

// The blue master square covers pixels 0 to 99 and the page's red one 50 to 149. At (10, 10) the
// master alone can show, and at (60, 60) they overlap, which tells the drawing order. Page 2 names
// master 52, which stands for no master, so its corner keeps the ground.
TEST_F(BookPages, MasterBlocksComeFirstAndOnlyForAMasterBelow52)
{
    writers::SdfBookOut b = book(2);
    b.masters.resize(1);
    b.masters[0].blocks.push_back({shape(sdf::kRectangle, 0, 0, 100 * kPx, 100 * kPx, 0, 0, kBlue), {}});
    b.pages[0].master = 0;
    b.pages[1].master = 52;
    for (auto& page : b.pages)
        page.blocks.push_back({shape(sdf::kRectangle, 50 * kPx, 50 * kPx, 100 * kPx, 100 * kPx, 0, 0, kRed), {}});
    const DibHandle withMaster = draw(b);
    EXPECT_EQ(pixel(*withMaster, 10, 10), kBlue);
    EXPECT_EQ(pixel(*withMaster, 60, 60), kRed); // the page's own block lies over the master's
    DibHandle own;
    folio.GetPage(2, 600, kPage, false, nullptr, &own, nullptr, true);
    EXPECT_EQ(pixel(*own, 10, 10), kPage);
    EXPECT_EQ(pixel(*own, 60, 60), kRed);
}

TEST_F(BookPages, RectanglesAreOutlinedAndFilled)
{
    // A 3-point pen is 4 pixels wide.
    const DibHandle page = drawOne(shape(sdf::kRectangle, 100 * kPx, 100 * kPx, 200 * kPx, 100 * kPx, 3, kBlue, kRed));
    // Right and bottom are exclusive. The box is exactly the block's 100 to 300 by 100 to 200, so
    // the pen is drawn inside the block and not centred on its edge: columns 100 to 103 are
    // outline and the fill begins after them.
    const PixRect box = changed(*page);
    EXPECT_EQ(box.left, 100);
    EXPECT_EQ(box.top, 100);
    EXPECT_EQ(box.right, 300);
    EXPECT_EQ(box.bottom, 200);
    EXPECT_EQ(pixel(*page, 101, 150), kBlue);
    EXPECT_EQ(pixel(*page, 103, 150), kBlue);
    EXPECT_EQ(pixel(*page, 105, 150), kRed);

    // Anti-aliased, the outline keeps its width on the page shown.
    DibHandle smooth;
    folio.GetPage(1, 600, kPage, true, nullptr, &smooth, nullptr, true);
    ASSERT_NE(smooth, nullptr);
    EXPECT_EQ(pixel(*smooth, 101, 150), kBlue);
    EXPECT_EQ(pixel(*smooth, 102, 150), kBlue);
    EXPECT_EQ(pixel(*smooth, 150, 150), kRed);
}

// The turn is given in tenths of a degree, so 900 is a quarter. The block's centre is (200, 130);
// with its sides swapped to 60 × 200 it reaches from 170 to 230 across and from 30 to 230 down.
// One pixel is allowed for rounding.
TEST_F(BookPages, ARectangleTurnedAQuarterStandsOnItsCentre)
{
    const DibHandle page =
        drawOne(shape(sdf::kRectangle, 100 * kPx, 100 * kPx, 200 * kPx, 60 * kPx, 0, 0, kRed, 900));
    const PixRect box = changed(*page);
    EXPECT_NEAR(box.left, 170, 1);
    EXPECT_NEAR(box.right, 230, 1);
    EXPECT_NEAR(box.top, 30, 1);
    EXPECT_NEAR(box.bottom, 230, 1);
}

// For a line the last argument of `shape` is the direction: 0 runs from the top left corner of the
// block to the bottom right, 1 from the bottom left to the top right. Both pass through the
// centre, so the corners are what tells them apart.
TEST_F(BookPages, LinesRunByTheirDirection)
{
    for (std::int16_t direction : {std::int16_t{0}, std::int16_t{1}}) {
        const DibHandle page =
            drawOne(shape(sdf::kLine, 100 * kPx, 100 * kPx, 100 * kPx, 100 * kPx, 1, kBlue, 0, direction));
        const bool down = direction == 0;
        EXPECT_EQ(pixel(*page, 101, 101) == kBlue, down) << direction;
        EXPECT_EQ(pixel(*page, 198, 198) == kBlue, down) << direction;
        EXPECT_EQ(pixel(*page, 199, 101) == kBlue, !down) << direction;
        EXPECT_EQ(pixel(*page, 101, 199) == kBlue, !down) << direction;
        EXPECT_EQ(pixel(*page, 150, 150), kBlue);
    }
}

TEST_F(BookPages, RoundedCornersAndEllipsesLeaveTheCornersEmpty)
{
    const DibHandle rounded =
        drawOne(shape(sdf::kRoundRectangle, 100 * kPx, 100 * kPx, 200 * kPx, 100 * kPx, 0, 0, kRed));
    EXPECT_EQ(pixel(*rounded, 101, 101), kPage);
    // The 24 pixels are the full width of the corner's ellipse, so the curve ends 12 pixels in and
    // a point 15 pixels in is already on the straight edge.
    EXPECT_EQ(pixel(*rounded, 115, 101), kRed); // past the 24-pixel corner
    EXPECT_EQ(pixel(*rounded, 101, 150), kRed);
    const DibHandle oval = drawOne(shape(sdf::kEllipse, 100 * kPx, 100 * kPx, 200 * kPx, 100 * kPx, 0, 0, kRed));
    // The ellipse has its centre at (200, 150) and half axes of 100 and 50. Here (85/100)² +
    // (49/50)² is about 1.68, outside it; at (102, 150) the sum is about 0.96, just inside.
    EXPECT_EQ(pixel(*oval, 115, 101), kPage);
    EXPECT_EQ(pixel(*oval, 200, 150), kRed);
    EXPECT_EQ(pixel(*oval, 102, 150), kRed);
    const PixRect box = changed(*oval);
    EXPECT_EQ(box.left, 100);
    EXPECT_EQ(box.right, 300);
}

TEST_F(BookPages, GradientsSweepFromTheirStartColour)
{
    SDFBlock_ block = shape(sdf::kPicture, 100 * kPx, 100 * kPx, 200 * kPx, 100 * kPx);
    // Marks the block's picture data as a gradient, so the entry is read as two colours with a
    // form and an angle and not decoded as an image.
    block.gradient = 1;
    const writers::ColourOut red{255, 0, 0};
    const writers::ColourOut blue{0, 0, 255};
    // An angle of 90 sweeps from left to right and 0 from top to bottom. Two points along a band
    // must match exactly, while the ends are compared with a little room, since the outer bands
    // need not hold the pure colours.
    const DibHandle across = drawOne(block, {writers::sdfGradient(red, blue, false, 90)});
    const auto reddish = [](Colour c) { return (c & 0xFF) > 0xF0 && (c >> 16) < 0x10; };
    EXPECT_TRUE(reddish(pixel(*across, 100, 150)));
    EXPECT_EQ(pixel(*across, 299, 150) & 0xFF, 0u);
    EXPECT_GT(pixel(*across, 299, 150) >> 16, 0xF0u);
    EXPECT_EQ(pixel(*across, 200, 101), pixel(*across, 200, 199)); // vertical bands
    EXPECT_EQ(pixel(*across, 90, 150), kPage);

    const DibHandle down = drawOne(block, {writers::sdfGradient(red, blue, false, 0)});
    EXPECT_TRUE(reddish(pixel(*down, 200, 100)));
    EXPECT_EQ(pixel(*down, 110, 150), pixel(*down, 290, 150)); // horizontal bands

    // A radial sweep starts at the block's centre, so the corner is the far end. Its bound is
    // looser than that of the straight sweeps.
    const DibHandle radial = drawOne(block, {writers::sdfGradient(red, blue, true, 0)});
    EXPECT_TRUE(reddish(pixel(*radial, 200, 150)));
    EXPECT_GT(pixel(*radial, 101, 101) >> 16, 0xC0u);
    EXPECT_EQ(changed(*radial).right, 300); // the rings stay inside the block
}

TEST_F(BookPages, PicturesOfEachFormatAreStretchedOntoTheirBlock)
{
    const SDFBlock_ block = shape(sdf::kPicture, 100 * kPx, 100 * kPx, 200 * kPx, 100 * kPx);
    // A bare 8-bit picture: the information header, 256 palette entries
    // (red, then blue) and rows of 20 bytes.
    std::vector<std::uint8_t> bare8(40 + 1024 + 20 * 10, 0);
    // Little-endian fields: header size 40, width 20, height 10, one plane, 8 bits a pixel. The
    // remaining header bytes stay zero, which means no compression. Rows of 20 bytes are already a
    // multiple of four and need no padding.
    const std::uint8_t header[16] = {40, 0, 0, 0, 20, 0, 0, 0, 10, 0, 0, 0, 1, 0, 8, 0};
    std::copy(std::begin(header), std::end(header), bare8.begin());
    // Palette entries are four bytes in the order blue, green, red, reserved. Red of entry 0 is
    // therefore byte 2, and blue of entry 1 is byte 4.
    bare8[40 + 2] = 255;     // entry 0: red
    bare8[40 + 4] = 255;     // entry 1: blue
    // The right half gets index 1 and the left keeps index 0. All rows are alike, so the bottom-up
    // row order of a bitmap makes no difference.
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x)
            bare8[static_cast<std::size_t>(40 + 1024 + y * 20 + x)] = 1;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> data;
    };
    const std::vector<Case> cases = {{"png", encoded(halves(), "PNG")},
                                     {"jpeg", encoded(halves(), "JPG")},
                                     {"bitmap file", encoded(halves(), "BMP")},
                                     {"bare 8-bit", bare8}};
    for (const Case& c : cases) {
        const DibHandle page = drawOne(block, {c.data});
        ASSERT_NE(page, nullptr) << c.what;
        // The samples lie in the middle of each half, far from the seam at 200, where stretching
        // or JPEG may mix the colours. Columns 99 and 300 are the first ones outside the block.
        const Colour left = pixel(*page, 150, 150);
        const Colour right = pixel(*page, 250, 150);
        EXPECT_GT(left & 0xFF, 0xE0u) << c.what;
        EXPECT_LT(left >> 16, 0x20u) << c.what;
        EXPECT_GT(right >> 16, 0xE0u) << c.what;
        EXPECT_LT(right & 0xFF, 0x20u) << c.what;
        EXPECT_EQ(pixel(*page, 99, 150), kPage) << c.what;
        EXPECT_EQ(pixel(*page, 300, 150), kPage) << c.what;
    }
}

// The same white picture is stored twice, and the last argument of `shape` picks which one a block
// shows. White is see-through by the file format: the bitmap file lets the ground through, the PNG
// covers it.
TEST_F(BookPages, ABitmapFileLetsThePageShowThroughItsWhite)
{
    QImage image(20, 10, QImage::Format_RGB888);
    image.fill(Qt::white);
    writers::SdfBookOut b = book(1);
    b.pictures = {encoded(image, "BMP"), encoded(image, "PNG")};
    b.pages[0].blocks.push_back({shape(sdf::kPicture, 0, 0, 100 * kPx, 100 * kPx, 0, 0, 0, 0), {}});
    b.pages[0].blocks.push_back({shape(sdf::kPicture, 200 * kPx, 0, 100 * kPx, 100 * kPx, 0, 0, 0, 1), {}});
    const DibHandle page = draw(b);
    EXPECT_EQ(pixel(*page, 50, 50), kPage);
    EXPECT_EQ(pixel(*page, 250, 50), 0xFFFFFFu);
}

TEST_F(BookPages, MissingAndDamagedPicturesLeaveTheRestOfThePage)
{
    std::vector<std::string> messages;
    folio.setMessage([&](const std::string& m) { messages.push_back(m); });
    std::vector<std::uint8_t> damagedJpeg = encoded(halves(), "JPG");
    // Forty bytes keep the start of the JPEG but not its image data.
    damagedJpeg.resize(40);
    std::vector<std::uint8_t> damagedPng = encoded(halves(), "PNG");
    damagedPng.resize(damagedPng.size() / 2);
    // A JPEG and a PNG whose headers claim more than a picture of a book has.
    QImage wide(sdf::kMaxPictureSide + 1, 2, QImage::Format_RGB888);
    wide.fill(Qt::red);
    const std::vector<std::uint8_t> hugeJpeg = encoded(wide, "JPG");
    // Turned a quarter, the picture exceeds the limit in height, so the JPEG tests the width and
    // the PNG the height.
    const std::vector<std::uint8_t> hugePng = encoded(wide.transformed(QTransform().rotate(90)), "PNG");
    writers::SdfBookOut b = book(1);
    // The empty entry is the missing picture, and it alone is reported. The five others are
    // present but cannot be used, and they are passed over without a message.
    b.pictures = {{}, damagedJpeg, damagedPng, {'B', 'M', 1, 2}, hugeJpeg, hugePng};
    for (std::int16_t i = 0; i < 6; ++i)
        b.pages[0].blocks.push_back({shape(sdf::kPicture, i * 100 * kPx, 0, 50 * kPx, 50 * kPx, 0, 0, 0, i), {}});
    // Last on the page, so its colour shows that drawing went on after all six failures.
    b.pages[0].blocks.push_back({shape(sdf::kRectangle, 0, 200 * kPx, 50 * kPx, 50 * kPx, 0, 0, kGreen), {}});
    const DibHandle page = draw(b);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(messages, std::vector<std::string>{"A Picture not found"});
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(pixel(*page, i * 100 + 25, 25), kPage) << "picture " << i;
    EXPECT_EQ(pixel(*page, 25, 225), kGreen);
}

// A width of 2^30 units is about 1.4 million pixels at this scale. The ellipse starts at -2^30 and
// is 2^31 - 1 wide, so its right edge, 2^30 - 1, still fits in 32 bits; doubling or scaling such
// values in 32 bits would overflow.
TEST_F(BookPages, BlocksFarLargerThanThePageAreDrawnWithinIt)
{
    // A damaged block's size: a gradient and an ellipse two thousand pages wide.
    SDFBlock_ gradient = shape(sdf::kPicture, 0, 0, 1 << 30, 100 * kPx);
    gradient.gradient = 1;
    writers::SdfBookOut b = book(1);
    b.pictures = {writers::sdfGradient({255, 0, 0}, {0, 0, 255}, true, 0)};
    b.pages[0].blocks = {{gradient, {}}, {shape(sdf::kEllipse, -(1 << 30), 0, 0x7FFFFFFF, 1 << 30, 1, 0, kRed), {}}};
    const DibHandle page = draw(b);
    ASSERT_NE(page, nullptr);
    // Both blocks cover this point: the gradient is 100 pixels high, and the ellipse's top edge is
    // almost flat across the page.
    EXPECT_NE(pixel(*page, 300, 50), kPage);
}

TEST_F(BookPages, GlyphTextIsDrawnInItsFormatsAtItsPlace)
{
    // Two glyphs of the embedded font: the first black, the second red.
    writers::SdfBookOut b = book(1, true);
    writers::SdfBlockOut text;
    text.block = shape(sdf::kText, 100 * kPx, 100 * kPx, 300 * kPx, 100 * kPx);
    writers::SdfLineOut line;
    line.baseline = 3000; // 60 pixels below the block's top
    line.bottom = 4000;
    // A glyph unit is 0.02 pixels here, so the second glyph's offset of 5000 puts it 100 pixels
    // right of the block's edge, at x = 200. The last number of each glyph picks its format: 0
    // draws black, 1 red.
    line.words.push_back({"ab", {{30, 0, 0, 0}, {30, 5000, 0, 1}}, 0, 7000});
    text.lines.push_back(line);
    b.pages[0].blocks.push_back(text);
    const DibHandle page = draw(b);
    const PixRect ink = changed(*page);
    // Stops before the scan below if nothing was drawn. The bounds that follow leave a few pixels
    // for glyphs that reach past their origin or below the baseline at y = 160.
    ASSERT_GT(ink.width(), 0);
    EXPECT_GE(ink.left, 98);
    EXPECT_LE(ink.bottom, 100 + 60 + 30);
    EXPECT_LE(ink.top, 160);
    bool black = false;
    bool red = false;
    for (int y = ink.top; y < ink.bottom; ++y)
        for (int x = ink.left; x < ink.right; ++x) {
            // Splitting at x = 200, where the second glyph starts, ties each colour to its own
            // glyph, so swapped formats would fail.
            black = black || (pixel(*page, x, y) == 0 && x < 200);
            red = red || (pixel(*page, x, y) == kRed && x >= 200);
        }
    EXPECT_TRUE(black);
    EXPECT_TRUE(red);

    const DibHandle smooth = draw(b, true);
    ASSERT_NE(smooth, nullptr);
    // The filter darkens the bitmap's cut edges; the ink is looked for inside them.
    const Colour ground = pixel(*smooth, 300, 700);
    // Starts inside out, left beyond right, so the first ink pixel sets all four sides. With no
    // ink it stays that way and the comparisons below fail.
    PixRect smoothInk{600, 800, 0, 0};
    for (int y = 3; y < 797; ++y)
        for (int x = 3; x < 597; ++x)
            if (pixel(*smooth, x, y) != ground)
                smoothInk = {std::min(smoothInk.left, x), std::min(smoothInk.top, y), std::max(smoothInk.right, x + 1),
                             std::max(smoothInk.bottom, y + 1)};
    EXPECT_NEAR(smoothInk.left, ink.left, 2);
    EXPECT_NEAR(smoothInk.right, ink.right, 2);
}
