/*
 * Checks the bitmaps that Px_CreateDib builds: bit count, palette, row length, cleared memory and
 * resolution. Each test asks for a bitmap and reads its header and bytes back. Sizes that cannot
 * be held must give an empty handle.
 */
#include "pixkit/Pixkit.h"

#include <gtest/gtest.h>

namespace {

TEST(Px_CreateDib, PaletteFromBitCount)
{
    struct Case {
        std::uint16_t bits;
        int storedBits;
        int entries;
    };
    // Bit counts 16 and 0 are stored as 24 bits without a palette.
    const Case cases[] = {{1, 1, 2}, {4, 4, 16}, {8, 8, 256}, {16, 24, 0}, {24, 24, 0}, {32, 32, 0}, {0, 24, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        void* bits = nullptr;
        DibHandle dib = CPixkit::Px_CreateDib(7, 3, &bits, nullptr, c.bits, 0);
        ASSERT_TRUE(dib);
        EXPECT_EQ(dib->bitCount(), c.storedBits);
        EXPECT_EQ(dib->header().height, 3);
        // Rows are rounded up to whole 32-bit units: 7 pixels at 4 bits are 28 bits and take 4
        // bytes, at 24 bits they are 168 bits and take 24 bytes.
        EXPECT_EQ(dib->stride(), (7 * c.storedBits + 31) / 32 * 4);
        EXPECT_EQ(bits, dib->bits());
        ASSERT_EQ(static_cast<int>(dib->palette().size()), c.entries);
        // Without a given palette the entries make an even grey ramp.
        for (int i = 0; i < c.entries; ++i) {
            const RgbQuad q = dib->palette()[static_cast<std::size_t>(i)];
            // With 16 entries, entry 5 is 5 * 255 / 15 = 85.
            const int grey = i * 255 / (c.entries - 1);
            EXPECT_EQ(q.blue, grey);
            EXPECT_EQ(q.green, grey);
            EXPECT_EQ(q.red, grey);
            EXPECT_EQ(q.reserved, 0);
        }
    }
}

TEST(Px_CreateDib, RowsArePaddedAndZeroed)
{
    for (long width = 1; width <= 9; ++width) {
        DibHandle dib = CPixkit::Px_CreateDib(width, 2, nullptr, nullptr, 24, 0);
        ASSERT_TRUE(dib);
        EXPECT_EQ(dib->stride() % 4, 0);
        EXPECT_GE(dib->stride(), width * 3);
        EXPECT_LT(dib->stride(), width * 3 + 4);
        // Runs over both full strides, so the padding must be zero too.
        for (int i = 0; i < dib->stride() * 2; ++i)
            ASSERT_EQ(dib->bits()[i], 0);
    }
}

TEST(Px_CreateDib, GivenPaletteAndResolution)
{
    RgbQuad palette[2] = {{1, 2, 3, 0}, {250, 251, 252, 0}};
    DibHandle dib = CPixkit::Px_CreateDib(5, 5, nullptr, palette, 1, 96);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->palette()[1].red, 252);
    EXPECT_EQ(dib->palette()[0].blue, 1);
    EXPECT_EQ(dib->header().xPelsPerMeter, static_cast<int>(96 / 0.0254));
    // 96 / 0.0254 is about 3779.5, and the fraction is dropped.
    EXPECT_EQ(dib->header().yPelsPerMeter, 3779);
}

TEST(Px_CreateDib, RefusesSizesItCannotHold)
{
    EXPECT_FALSE(CPixkit::Px_CreateDib(0, 5, nullptr, nullptr, 24, 0));
    EXPECT_FALSE(CPixkit::Px_CreateDib(5, -5, nullptr, nullptr, 24, 0));
    // Three bytes for each of 2^40 pixels is far beyond a 32-bit size.
    EXPECT_FALSE(CPixkit::Px_CreateDib(1L << 20, 1L << 20, nullptr, nullptr, 24, 0));
}

} // namespace
