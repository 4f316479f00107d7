// The compiler's own pictures, read back from their file bytes: headers and
// palettes, the page colour where the page must show, the header pieces'
// joins and mirror image, and the opening frame's clear text zones and its
// border.

#include "mushafc/LayoutGeometry.h"
#include "mushafc/Ornaments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace mushafc;

// The file header of a bitmap takes 14 bytes and the information header 40. The palette or the
// pixels start right after them, at byte 54.
constexpr int kFileHeaders = 14 + 40;

// Bitmap numbers are stored lowest byte first. The top byte is widened before the shift because a
// byte becomes a signed int, and 128 or more shifted by 24 would not fit in it.
std::uint32_t u32(const std::vector<std::uint8_t>& file, std::size_t at)
{
    return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | static_cast<std::uint32_t>(file[at + 3]) << 24;
}

std::uint16_t u16(const std::vector<std::uint8_t>& file, std::size_t at)
{
    return static_cast<std::uint16_t>(file[at] | file[at + 1] << 8);
}

// Checks the headers of a file of `width` × `height` pixels at `bits`.
void expectHeaders(const std::vector<std::uint8_t>& file, int width, int height, int bits)
{
    // The reads below do not check their index, so a file that is too short has to stop here. An
    // ASSERT leaves only this function; the caller goes on with its own checks.
    ASSERT_GT(file.size(), static_cast<std::size_t>(kFileHeaders));
    // A file of 8 bits has a palette of 256 entries of 4 bytes before its pixels, which then start
    // at 54 + 1024 = 1078 instead of 54.
    const std::uint32_t pixelsAt = kFileHeaders + (bits == 8 ? 1024 : 0);
    // Rows are filled up to a multiple of four bytes. Three pixels at 24 bits are 9 bytes and take
    // 12; five pixels at 8 bits take 8.
    const std::uint32_t stride = (width * bits / 8 + 3) / 4 * 4;
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(u32(file, 2), file.size());
    EXPECT_EQ(u32(file, 10), pixelsAt);
    EXPECT_EQ(u32(file, 14), 40u);
    EXPECT_EQ(static_cast<int>(u32(file, 18)), width);
    // A positive height means that the rows are stored from the bottom up.
    EXPECT_EQ(static_cast<int>(u32(file, 22)), height);
    EXPECT_EQ(u16(file, 28), bits);
    // Zero stands for pixels without compression, which the size worked out below relies on.
    EXPECT_EQ(u32(file, 30), 0u);
    EXPECT_EQ(file.size(), pixelsAt + stride * height);
}

// Reads the 256 entries after the headers, each stored as blue, green, red and a zero. It is meant
// for 8-bit files only, as a 24-bit file has pixels in that place. Entries of the same colour fall
// together in the set.
std::set<QRgb> palette(const std::vector<std::uint8_t>& file)
{
    std::set<QRgb> colours;
    for (int i = 0; i < 256; ++i) {
        const std::size_t at = kFileHeaders + 4 * i;
        EXPECT_EQ(file[at + 3], 0);
        colours.insert(qRgb(file[at + 2], file[at + 1], file[at]));
    }
    return colours;
}

// Qt's own reader decodes the file, so the pixels are checked by code other than the code that
// wrote them.
QImage decoded(const std::vector<std::uint8_t>& file)
{
    QImage image;
    EXPECT_TRUE(image.loadFromData(file.data(), static_cast<int>(file.size()), "BMP"));
    return image.convertToFormat(QImage::Format_RGB32);
}

// The top byte of an RGB32 pixel carries no colour. It is set to opaque so that the value can be
// compared directly with qRgb constants.
QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y) | 0xFF000000;
}

// The sum of the differences in red, green and blue, from 0 for equal colours to 765 between black
// and white.
int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The ink `colour` is nearest, for edges drawn between pixels.
QRgb nearestInk(QRgb colour)
{
    // If two inks are equally near, the one that comes first in kAll is taken.
    return *std::min_element(std::begin(ink::kAll), std::end(ink::kAll),
                             [colour](QRgb a, QRgb b) { return distance(colour, a) < distance(colour, b); });
}

// Rounds to the nearest whole pixel: 8501 gu at 0.2 is 1700.2 and gives 1700. The expected sizes
// are worked out here separately from the pieces themselves.
int px(double gu, double scale)
{
    return static_cast<int>(std::lround(gu * scale));
}

// Half page colour, half gold.
constexpr QRgb kBlend = qRgb((qRed(ink::kPage) + qRed(ink::kGold)) / 2, (qGreen(ink::kPage) + qGreen(ink::kGold)) / 2,
                             (qBlue(ink::kPage) + qBlue(ink::kGold)) / 2);

// A picture of the inks in turn along two rows, over a row of the blend.
QImage inkGrid(int width)
{
    QImage image(width, 3, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        // The second row starts two inks further on than the first, so that rows stored in the
        // wrong order can be told apart.
        for (int y = 0; y < 2; ++y)
            image.setPixel(x, y, ink::kAll[(x + 2 * y) % std::size(ink::kAll)]);
        image.setPixel(x, 2, kBlend);
    }
    return image;
}

TEST(OrnamentFiles, HoldTheirPixelsBottomRowFirst)
{
    // These widths reach each possible filling of a row. At 24 bits the rows are 3, 6, 9, 15 and
    // 24 bytes and need 1, 2, 3, 1 and 0 more; at 8 bits they need 3, 2, 1, 3 and 0.
    for (int width : {1, 2, 3, 5, 8}) {
        SCOPED_TRACE(width);
        const QImage image = inkGrid(width);
        const std::vector<std::uint8_t> file24 = bitmapFile24(image);
        const std::vector<std::uint8_t> file8 = bitmapFile8(image, ink::kAll);
        expectHeaders(file24, width, 3, 24);
        expectHeaders(file8, width, 3, 8);
        // The bottom row is stored first, blue first.
        EXPECT_EQ(file24[kFileHeaders], qBlue(kBlend));
        EXPECT_EQ(file24[kFileHeaders + 2], qRed(kBlend));

        // The palette must hold the inks whether or not the picture uses them; a picture one pixel
        // wide cannot show them all.
        const std::set<QRgb> colours = palette(file8);
        for (QRgb ink : ink::kAll)
            EXPECT_TRUE(colours.contains(ink)) << std::hex << ink;
        const QImage back24 = decoded(file24);
        const QImage back8 = decoded(file8);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < width; ++x) {
                EXPECT_EQ(at(back24, x, y), at(image, x, y));
                EXPECT_EQ(at(back8, x, y), at(image, x, y));
            }
        // The blend takes a step of the ramp between its inks.
        EXPECT_LE(distance(at(back8, 0, 2), kBlend), 16);
        // A 24-bit file keeps the blend exactly, while the palette of the 8-bit file only has to
        // come within 16, summed over the three channels.
        EXPECT_EQ(at(back24, 0, 2), kBlend);
    }
}

struct HeaderCase {
    int centreWidth;
    double pxPerGu;
};

// GoogleTest finds this function by its name and the parameter's type, and uses it to describe the
// case in its messages.
void PrintTo(const HeaderCase& c, std::ostream* out)
{
    *out << c.centreWidth << " gu at " << c.pxPerGu << " px/gu";
}

class HeaderPieces : public ::testing::TestWithParam<HeaderCase> {};

// The colour a strip's row should be.
QRgb ruleColour(const HeaderRules& r, int y)
{
    // The strip reads the same from the top and from the bottom, so a row is judged by its nearer
    // edge. With margin 1, teal 2, gap 1 and gold 3 the height is 11: row 0 is page, 1 and 2 teal,
    // 3 page, 4 to 6 gold, and row 7 is page again, as it lies 3 from the bottom.
    const int fromEdge = std::min(y, r.height - 1 - y);
    if (fromEdge < r.margin)
        return ink::kPage;
    if (fromEdge < r.margin + r.teal)
        return ink::kTeal;
    if (fromEdge < r.margin + r.teal + r.gap)
        return ink::kPage;
    return ink::kGold;
}

TEST_P(HeaderPieces, MakeOneFrameAroundTheTitle)
{
    const auto [centre, density] = GetParam();
    const HeaderOrnament pieces = headerOrnament(centre, density);
    const HeaderRules rules = headerRules(density);
    const int endWidth = px(headerEndWidth(centre), density);
    const int height = px(kHeaderHeight, density);
    expectHeaders(pieces.rightEnd, endWidth, height, 8);
    expectHeaders(pieces.leftEnd, endWidth, height, 8);
    expectHeaders(pieces.strip, px(centre, density), rules.height, 8);
    EXPECT_TRUE(palette(pieces.rightEnd).contains(ink::kPage));
    EXPECT_EQ(rules.height, 2 * (rules.margin + rules.teal + rules.gap) + rules.gold);
    // The bands are whole pixels, so their sum may differ from the scaled height, but by no more
    // than one pixel.
    EXPECT_NEAR(rules.height, kHeaderStripHeight * density, 1);

    const QImage right = decoded(pieces.rightEnd);
    const QImage left = decoded(pieces.leftEnd);
    const QImage strip = decoded(pieces.strip);
    for (int y = 0; y < strip.height(); ++y)
        for (int x : {0, strip.width() / 2, strip.width() - 1})
            ASSERT_EQ(at(strip, x, y), ruleColour(rules, y)) << x << ", " << y;
    // The strip runs on into the ends' rules, at the top and at the bottom;
    // between them the ends are open to the title.
    const int last = strip.width() - 1;
    // The pieces stand as left end, strip, right end. Column 0 of the right end therefore meets
    // the strip's last column, and the last column of the left end meets the strip's column 0. The
    // strip appears twice, the second time `height - strip.height()` rows lower.
    for (int y = 0; y < strip.height(); ++y) {
        EXPECT_EQ(at(right, 0, y), at(strip, last, y)) << y;
        EXPECT_EQ(at(right, 0, height - strip.height() + y), at(strip, last, y)) << y;
        EXPECT_EQ(at(left, endWidth - 1, y), at(strip, 0, y)) << y;
        EXPECT_EQ(at(left, endWidth - 1, height - strip.height() + y), at(strip, 0, y)) << y;
    }
    for (int y = strip.height(); y < height - strip.height(); ++y)
        EXPECT_EQ(at(right, 0, y), ink::kPage) << y;
    // Column x of the left end must equal column endWidth - 1 - x of the right end, so whatever is
    // shown for the right piece holds for the left one too.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < endWidth; ++x)
            ASSERT_EQ(at(left, x, y), at(right, endWidth - 1 - x, y)) << x << ", " << y;
    // The frame closes at the text's edge.
    std::set<QRgb> closing;
    // Walks along the middle row through the outermost columns, as many as the strip is high. An
    // upright rule with the strip's bands must show both its colours there.
    for (int x = endWidth - strip.height(); x < endWidth; ++x)
        closing.insert(at(right, x, height / 2));
    EXPECT_TRUE(closing.contains(ink::kGold));
    EXPECT_TRUE(closing.contains(ink::kTeal));
}

INSTANTIATE_TEST_SUITE_P(Densities, HeaderPieces,
                         ::testing::Values(HeaderCase{9000, kHeaderPxPerGu}, HeaderCase{8000, kHeaderPxPerGu},
                                           HeaderCase{10000, 0.1}, HeaderCase{8501, 0.2}));

// The parameter is the width of the frame in pixels.
class OpeningFrame : public ::testing::TestWithParam<int> {};

// The pixels that cover [left, right) × [top, bottom) gu, all page colour.
void expectClear(const QImage& image, double scale, double left, double top, double right, double bottom)
{
    // The edges are rounded outwards, so a pixel that the zone covers only in part must be clear
    // too. At half a pixel per gu, a zone from 3 to 7 runs from 1.5 to 3.5 and takes pixels 1, 2
    // and 3.
    for (int y = static_cast<int>(std::floor(top * scale)); y < std::ceil(bottom * scale); ++y)
        for (int x = static_cast<int>(std::floor(left * scale)); x < std::ceil(right * scale); ++x)
            ASSERT_EQ(at(image, x, y), ink::kPage) << x << ", " << y;
}

TEST_P(OpeningFrame, LeavesTheTextOnPlainPage)
{
    const int width = GetParam();
    const double blockHeight = geometry::kBlockHeight / geometry::kBlockUnitsPerGlyphUnit;
    // The height follows from the width so that the frame keeps the proportions of the text block.
    // The scale is already in the first argument, so px with 1 only rounds.
    const int height = px(blockHeight * width / geometry::kTextWidth, 1);
    const std::vector<std::uint8_t> file = openingFrame(width);
    expectHeaders(file, width, height, 24);
    const QImage frame = decoded(file);
    const double scale = static_cast<double>(width) / geometry::kTextWidth;
    const double axis = geometry::kTextWidth / 2.0;

    // One picture serves both opening pages, so it has to leave room for the lines of page 1 and
    // of page 2.
    for (int page : {1, 2})
        for (int line = 0; line < geometry::kOpeningLines; ++line) {
            SCOPED_TRACE(testing::Message() << "page " << page << " line " << line);
            // The inset is taken off both sides alike, so the zone lies evenly about the axis.
            // With an axis of 5000, an inset of 1500 and 200 to spare at the side, it reaches 3700
            // either way.
            const double half = axis - geometry::kOpeningInsets[page - 1][line] + kOpeningLineClearSide;
            const double baseline = geometry::baseline(page, geometry::kOpeningFirstLine + line);
            expectClear(frame, scale, axis - half, baseline - kOpeningLineClearAbove, axis + half, baseline + kOpeningLineClearBelow);
        }
    expectClear(frame, scale, kOpeningTitleLeft, kOpeningTitleTop, kOpeningTitleRight, kOpeningTitleBottom);

    // Outside the border the page shows; across it, at the middle of each
    // side, run its teal and gold.
    EXPECT_EQ(at(frame, 0, 0), ink::kPage);
    EXPECT_EQ(at(frame, width - 1, height - 1), ink::kPage);
    // How far to walk inwards from each side: 1000 gu, turned into pixels at this width.
    const int depth = px(1000, scale);
    // Each pair is a starting point in the middle of a side and the step that leads from it into
    // the picture.
    const QPoint sides[][2] = {
        {{width / 2, 0}, {0, 1}}, {{width / 2, height - 1}, {0, -1}}, {{0, height / 2}, {1, 0}}, {{width - 1, height / 2}, {-1, 0}}};
    for (const auto& [from, step] : sides) {
        std::set<QRgb> border;
        // Pixels at the edge of a line may be a mixture of two inks, so each is counted as the ink
        // it comes nearest to.
        for (int k = 0; k < depth; ++k)
            border.insert(nearestInk(at(frame, from.x() + k * step.x(), from.y() + k * step.y())));
        EXPECT_TRUE(border.contains(ink::kTeal)) << from.x() << ", " << from.y();
        EXPECT_TRUE(border.contains(ink::kGold)) << from.x() << ", " << from.y();
    }
}

// The second width has nothing to do with the one the compiler uses; it shows that the zones and
// the border keep their places at another scale.
INSTANTIATE_TEST_SUITE_P(Widths, OpeningFrame, ::testing::Values(kOpeningFrameWidthPx, 640));

} // namespace
