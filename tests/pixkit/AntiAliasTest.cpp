/*
 * Checks the filters that shrink a bitmap by 3 or by 2 against sums worked out by hand and against
 * a slow reference. Sources come from filled or noise, go through the CPixkit calls, and come back
 * either as single samples or through pixels, which flattens a result into the same order that
 * reference produces. Bytes in a pixel stand in the order blue, green, red.
 */
#include "pixkit/Pixkit.h"

#include <gtest/gtest.h>

#include <random>

namespace {

DibHandle filled(int width, int height, std::uint8_t value)
{
    DibHandle dib = CPixkit::Px_CreateDib(width, height, nullptr, nullptr, 24, 0);
    for (int y = 0; y < height; ++y)
        std::fill(dib->row(y), dib->row(y) + width * 3, value);
    return dib;
}

// The seed fixes the bytes, so a failing size gives the same picture on the next run.
DibHandle noise(int width, int height, unsigned seed)
{
    DibHandle dib = filled(width, height, 0);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y)
        for (int i = 0; i < width * 3; ++i)
            dib->row(y)[i] = static_cast<std::uint8_t>(random());
    return dib;
}

// The filter computed the slow way: every window visited row by row, the
// k-th sample taking the k-th kernel weight.
std::vector<std::uint8_t> reference(const Dib& src, int factor)
{
    // Weights are taken in visiting order, not by position. A window cut to three columns starts
    // its second row at k4[3], not at k4[4].
    const int k4[16] = {1, 2, 2, 1, 2, 4, 4, 2, 2, 4, 4, 2, 1, 2, 2, 1};
    const int k3[9] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
    const int* kernel = factor == 3 ? k4 : k3;
    // These are the sums of the full kernels. Cut windows are divided by them too, which is why
    // they come out darker.
    const int divisor = factor == 3 ? 36 : 16;
    // Rounds up, so left-over pixels get a window of their own: width 10 at factor 3 gives 4, the
    // last window holding column 9 only.
    const int W = (src.width() + factor - 1) / factor;
    const int H = (src.height() + factor - 1) / factor;
    std::vector<std::uint8_t> out;
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                int k = 0;
                // The bound is inclusive, so a window spans factor + 1 samples and shares its last
                // row and column with its neighbours.
                for (int y = factor * Y; y <= std::min(factor * Y + factor, src.height() - 1); ++y)
                    for (int x = factor * X; x <= std::min(factor * X + factor, src.width() - 1); ++x)
                        sum += kernel[k++] * src.row(y)[x * 3 + c];
                out.push_back(static_cast<std::uint8_t>(sum / divisor));
            }
    return out;
}

std::vector<std::uint8_t> pixels(const Dib& dib)
{
    // Row padding is left out, since its bytes are no part of the picture.
    std::vector<std::uint8_t> out;
    for (int y = 0; y < dib.height(); ++y)
        out.insert(out.end(), dib.row(y), dib.row(y) + dib.width() * 3);
    return out;
}

TEST(AntiAlias, ThreeByThreeTakesTheFirstNineWeights)
{
    DibHandle src = filled(3, 3, 0);
    const int values[9] = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    // Only green is set: i = 5 goes to row 1, byte 2 * 3 + 1 = 7.
    for (int i = 0; i < 9; ++i)
        src->row(i / 3)[(i % 3) * 3 + 1] = static_cast<std::uint8_t>(values[i]);
    DibHandle out = CPixkit::AntiAliasImage(*src, nullptr, 3, 4, 0, nullptr);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->width(), 1);
    ASSERT_EQ(out->height(), 1);
    // The sum is 1110, and 1110 / 36 is cut to 30.
    const int expected = (1 * 10 + 2 * 20 + 2 * 30 + 1 * 40 + 2 * 50 + 4 * 60 + 4 * 70 + 2 * 80 + 2 * 90) / 36;
    EXPECT_EQ(out->row(0)[1], expected);
    EXPECT_EQ(out->row(0)[0], 0);
}

TEST(AntiAlias, WhiteGetsDarkerOnlyAtTheCutEdges)
{
    struct Case {
        int factor;
        int inside;
        int edge;
        int corner;
    };
    // Factor 3: edge windows keep 12 of 16 weights (sum 30), the corner 9
    // (sum 20). Factor 2: 6 of 9 (sum 12) and 4 (sum 6).
    const Case cases[] = {{3, 255, 255 * 30 / 36, 255 * 20 / 36}, {2, 255, 255 * 12 / 16, 255 * 6 / 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        // At factor 3 the source is 12 wide; the last window starts at 9 and wants columns 9 to
        // 12, but 12 does not exist.
        DibHandle src = filled(4 * c.factor, 4 * c.factor, 255);
        DibHandle out = c.factor == 3 ? CPixkit::AntiAliasImage(*src, nullptr, 3, 4, 0, nullptr)
                                      : CPixkit::AntiAliasImage_2(*src, nullptr, 2, 3, 0, nullptr);
        ASSERT_TRUE(out);
        ASSERT_EQ(out->width(), 4);
        // The expected values are 255, 212 and 141 at factor 3, and 255, 191 and 95 at factor 2.
        EXPECT_EQ(out->row(1)[1 * 3], c.inside);
        EXPECT_EQ(out->row(1)[3 * 3], c.edge);
        EXPECT_EQ(out->row(3)[1 * 3 + 2], c.edge);
        EXPECT_EQ(out->row(3)[3 * 3 + 1], c.corner);
    }
}

TEST(AntiAlias, MatchesTheWindowRuleOnAnySize)
{
    // The last size has enough rows for the filter to split them between two threads.
    const int sizes[][2] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {10, 7}, {11, 13}, {64, 1}, {1, 40}, {301, 205}, {700, 1600}};
    for (int factor : {3, 2}) {
        for (const auto& size : sizes) {
            SCOPED_TRACE(testing::Message() << "factor " << factor << " " << size[0] << "x" << size[1]);
            DibHandle src = noise(size[0], size[1], static_cast<unsigned>(size[0] * 31 + size[1]));
            DibHandle out = factor == 3 ? CPixkit::AntiAliasImage2(*src, 3, 4, 0, nullptr)
                                        : CPixkit::AntiAliasImage_2(*src, nullptr, 2, 3, 0, nullptr);
            ASSERT_TRUE(out);
            EXPECT_EQ(out->width(), (size[0] + factor - 1) / factor);
            EXPECT_EQ(out->height(), (size[1] + factor - 1) / factor);
            EXPECT_EQ(pixels(*out), reference(*src, factor));
        }
    }
}

TEST(AntiAlias, ResolutionIsDividedByTheFactor)
{
    DibHandle src = filled(10, 10, 9);
    // Starts at a value no result has, so the check shows that the call wrote it.
    short outRes = -1;
    DibHandle out = CPixkit::AntiAliasImage(*src, nullptr, 3, 4, 300, &outRes);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->width(), 4);
    EXPECT_EQ(outRes, 100);
    EXPECT_EQ(out->header().xPelsPerMeter, static_cast<int>(100 / 0.0254));
    // An odd resolution is cut, not rounded: 301 / 2 gives 150.
    out = CPixkit::AntiAliasImage_2(*src, nullptr, 2, 3, 301, &outRes);
    ASSERT_TRUE(out);
    EXPECT_EQ(outRes, 150);
}

TEST(AntiAlias, RefusedWork)
{
    DibHandle src = filled(30, 30, 200);
    CancelFlag raised{1};
    CancelFlag lowered{0};
    // A raised flag yields an empty handle, not a partly filtered picture.
    EXPECT_FALSE(CPixkit::AntiAliasImage(*src, &raised, 3, 4, 0, nullptr));
    EXPECT_FALSE(CPixkit::AntiAliasImage_2(*src, &raised, 2, 3, 0, nullptr));
    EXPECT_TRUE(CPixkit::AntiAliasImage(*src, &lowered, 3, 4, 0, nullptr));
    EXPECT_FALSE(CPixkit::AntiAliasImage(*src, nullptr, 3, 3, 0, nullptr)) << "unknown factor and kernel";
    DibHandle eightBit = CPixkit::Px_CreateDib(30, 30, nullptr, nullptr, 8, 0);
    EXPECT_FALSE(CPixkit::AntiAliasImage2(*eightBit, 3, 4, 0, nullptr)) << "not 24-bit";
}

} // namespace
