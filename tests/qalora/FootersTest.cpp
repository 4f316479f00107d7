/*
 * Draws page footers from a test folder in which a block's width tells which block it is, then
 * reads from the bitmap widths which block landed in which slot. footerFolder builds the shared
 * blocks and gives odd pages a wider block of their own, and drawnWidth works out the expected
 * pixels. The engine keeps shared footers by height and hands out plain pointers, so equal
 * pointers mean a reused bitmap. Other tests check the level at which GetPage adds footers and
 * that a finished page's cancel flag has no later effect.
 */
#include "support/DataFolder.h"
#include "support/TestFonts.h"

#include "qalora/Qalora.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kHeight = 40;
constexpr std::int32_t kFooterHeight = 30000; // block units
constexpr std::int32_t kOwnFooterWidth = 330000;

// Blocks 0 to 13 get widths of 20000 to 280000, so kOwnFooterWidth, 330000, matches none of them.
std::int32_t footerWidth(int block)
{
    return (block + 1) * 20000;
}

// The width of a footer bitmap drawn kHeight high from a block this wide.
int drawnWidth(std::int32_t blockWidth)
{
    // f is the scale at three times the final size: 3 * 40 / (30000 / 750) = 3. Block 3, 80000
    // wide, gives 80000 * 3 / 750 = 320 large pixels, and (320 + 2) / 3 = 107, a division rounded
    // up.
    const double f = 3.0 * kHeight / (kFooterHeight / 750.0);
    const long large = static_cast<long>(std::floor(blockWidth * f / 750 + 0.5));
    return static_cast<int>((large + 2) / 3);
}

writers::BlockOut footerBlock(std::int32_t width, std::uint8_t subKind)
{
    writers::BlockOut b;
    b.subKind = subKind;
    b.width = width;
    b.height = kFooterHeight;
    writers::LineOut line;
    line.baseline = 1500;
    writers::WordOut word;
    word.x = 200;
    word.glyphs.push_back({5, 0, 0, 0, 0});
    line.words.push_back(word);
    b.lines.push_back(line);
    return b;
}

// Pages go in pairs: 1 and 2 have kind 1, 27 and 28 have kind 14, and 29 begins again with kind 1.
std::int16_t kindOf(int page)
{
    return static_cast<std::int16_t>(1 + ((page - 1) / 2) % 14);
}

// Fourteen footer blocks told apart by their widths, and a page footer of
// its own on every odd page.
DataFolderSpec footerFolder()
{
    DataFolderSpec spec = DataFolderSpec::standard();
    spec.resources.footers.clear();
    for (int i = 0; i < 14; ++i)
        spec.resources.footers.push_back(footerBlock(footerWidth(i), qdf::kPageFooter));
    for (std::size_t p = 0; p < spec.pages.pages.size(); ++p) {
        // Each run of 28 pages has every kind on an odd page.
        spec.pages.pages[p].kind = kindOf(static_cast<int>(p + 1));
        if (p % 2 == 0)
            spec.pages.pages[p].blocks.push_back(footerBlock(kOwnFooterWidth, qdf::kPageFooter));
    }
    return spec;
}

// The odd page whose kind is `kind`.
short oddPageOfKind(int kind)
{
    // Starting at 3 passes over pages 1 and 2, so kind 1 is found on page 29.
    for (short p = 3; p < qdf::kPages; p += 2)
        if (kindOf(p) == kind)
            return p;
    return 0;
}

TEST(Footers, MasterFootersAreKeptPerHeight)
{
    const DataFolder folder(footerFolder());
    Qalora engine(true, folder.path());
    const Dib* first = engine.GetMasterFooter(3, kHeight, 0xE6FFFF);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engine.GetMasterFooter(3, kHeight, 0xE6FFFF), first) << "the same height gives the same bitmap";
    EXPECT_EQ(first->height(), kHeight);
    EXPECT_EQ(first->width(), drawnWidth(footerWidth(3)));
    const Dib* taller = engine.GetMasterFooter(3, 2 * kHeight, 0xE6FFFF);
    ASSERT_NE(taller, nullptr);
    EXPECT_EQ(taller->height(), 2 * kHeight);
    // The fourteen blocks are numbered from 0, so 14 is one past the last and gives null.
    EXPECT_EQ(engine.GetMasterFooter(14, kHeight, 0xE6FFFF), nullptr);
}

TEST(Footers, PageKindsChooseTheLastThreeSlots)
{
    const DataFolder folder(footerFolder());
    Qalora engine(true, folder.path());
    const int own = -1;
    // Row kind - 1 gives the blocks of slots 6 to 8; slots 1 to 5 hold blocks 0 to 4 whatever the
    // kind. For kind 5, slot 8 is table[4][2], block 7.
    const int table[14][3] = {{5, 6, 10}, {5, 6, 11}, {5, 6, 12},  {5, 6, 13},  {8, 6, 7},   {5, 7, own}, {5, 10, own},
                              {5, 11, own}, {5, 12, own}, {5, 6, 7}, {5, 6, 7}, {5, 7, own}, {5, 7, own}, {9, 7, own}};
    for (int kind = 1; kind <= 14; ++kind) {
        SCOPED_TRACE(kind);
        const short page = oddPageOfKind(kind);
        ASSERT_NE(page, 0);
        QDFPageShape_ shape;
        engine.GetPageFooters(page, kHeight, 0xE6FFFF, true, &shape);
        for (int slot = 0; slot < 8; ++slot) {
            const int block = slot < 5 ? slot : table[kind - 1][slot - 5];
            ASSERT_NE(shape.footers[slot], nullptr) << "slot " << slot + 1;
            EXPECT_EQ(shape.footers[slot]->width(), drawnWidth(block == own ? kOwnFooterWidth : footerWidth(block)))
                << "slot " << slot + 1;
        }
        EXPECT_EQ(shape.ownFooter != nullptr, table[kind - 1][2] == own);

        // The even page after it shows the same footers.
        QDFPageShape_ even;
        engine.GetPageFooters(static_cast<short>(page + 1), kHeight, 0xE6FFFF, true, &even);
        for (int slot = 0; slot < 7; ++slot)
            EXPECT_EQ(even.footers[slot], shape.footers[slot]) << "slot " << slot + 1;
        // Compared by width, not by address, because slot 8 may be a page's own footer rather than
        // a shared bitmap. The even page has no such block and takes the one of the odd page
        // before it.
        EXPECT_EQ(even.footers[7]->width(), shape.footers[7]->width());
    }
}

TEST(Footers, GetPageFillsThemAtLevelThree)
{
    const DataFolder folder(footerFolder());
    Qalora engine(true, folder.path());
    QDFPageShape_ shape;
    const CancelFlag none{0};
    ASSERT_TRUE(engine.GetPage(11, 0, 500, kHeight, 0, 0xE6FFFF, 0, &shape, false, &none, 2, -1, -1, false, false));
    EXPECT_EQ(shape.footers[0], nullptr) << "below level 3 there are no footers";
    ASSERT_TRUE(engine.GetPage(11, 0, 500, kHeight, 0, 0xE6FFFF, 0, &shape, false, &none, 3, -1, -1, false, false));
    for (const Dib* footer : shape.footers)
        EXPECT_NE(footer, nullptr);
    QDFPageShape_ fifth;
    engine.getFooters(kHeight, 0xE6FFFF, &fifth);
    QDFPageShape_ expected;
    engine.GetPageFooters(5, kHeight, 0xE6FFFF, true, &expected);
    EXPECT_EQ(fifth.footers[0], expected.footers[0]);
}

TEST(Footers, LaterDrawingsDoNotHearAnEarlierPagesCancelFlag)
{
    const DataFolder folder(footerFolder());
    Qalora engine(true, folder.path());
    QDFPageShape_ shape;
    CancelFlag cancel{0};
    ASSERT_TRUE(engine.GetPage(11, 0, 300, kHeight, 0, 0xE6FFFF, 0, &shape, true, &cancel, 1, -1, -1, false, false));
    cancel = 1; // the renderer cancels the next pass; this page is done
    QDFPageShape_ footers;
    // A height not drawn before makes the engine draw anew; kept bitmaps would hide a flag that is
    // still being heard.
    engine.getFooters(kHeight + 1, 0xE6FFFF, &footers);
    for (const Dib* footer : footers.footers)
        EXPECT_NE(footer, nullptr) << "footers drawn after the page with a flag of their own";
}

} // namespace
