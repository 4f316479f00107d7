// Re-flowed drawings of a small folder: the one-aya layout of a page
// drawing, the tajweed bar beside re-flowed words, and their failures.

#include "support/DataFolder.h"

#include "qalora/Qalora.h"

#include "pixkit/FileException.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Colours here carry red in the low byte and blue in the high one, so 0xE6FFFF is red 255, green
// 255, blue 230.
constexpr std::uint32_t kBackground = 0xE6FFFF;
constexpr std::uint32_t kBarColour = 0xE6EBEB;

// Returns true at the first pixel that differs from the bar colour. The loops stop short of the
// last row and column, because the anti-aliasing filter darkens that edge and would pass for ink
// on a blank bar.
bool hasInk(const Dib& dib)
{
    for (int y = 0; y + 1 < dib.height(); ++y)
        for (int x = 0; x + 1 < dib.width(); ++x) {
            const std::uint8_t* p = dib.row(y) + x * 3;
            const auto colour = static_cast<std::uint32_t>(p[2] | p[1] << 8 | p[0] << 16);
            if (colour != kBarColour)
                return true;
        }
    return false;
}

// Passes the same start and end numbers, (1, 1) and (2, 2), for whichever page is given. The bar
// tests call this first, since the bar is made for the words the engine drew last.
DibHandle pageThreeWords(Qalora& engine, int page = 3)
{
    return engine.DrawWords(static_cast<short>(page), 1, 1, static_cast<short>(page), 2, 2, 300, 390, 0, kBackground, 1, -1, -1,
                            false, nullptr, nullptr);
}

TEST(AyaBar, DescribesTheMarksOfTheDrawnWords)
{
    const DataFolder folder(DataFolderSpec::marked());
    Qalora engine(true, folder.path());
    const DibHandle words = pageThreeWords(engine);
    ASSERT_TRUE(words);
    const DibHandle bar = engine.GetTajweedVerticalBar(words->height(), kBarColour);
    ASSERT_TRUE(bar);
    const double X = 390 * 0.006855127346618329;
    // With 390, X is about 2.6735 and X * 33.725 about 90.16, which rounds to 90. The division by
    // three rounds up, so the bar is (90 + 2) / 3 = 30 pixels wide.
    EXPECT_EQ(bar->width(), (std::lround(std::floor(X * 33.7251282051282 + 0.5)) + 2) / 3);
    EXPECT_EQ(bar->height(), words->height());
    EXPECT_TRUE(hasInk(*bar));
    // Page 4 has no marks: no bar.
    ASSERT_TRUE(pageThreeWords(engine, 4));
    // Drawing page 4 replaced what the engine remembered of page 3, so the same request now gives
    // a null handle.
    EXPECT_FALSE(engine.GetTajweedVerticalBar(words->height(), kBarColour));
}

TEST(AyaBar, AMarkedPageWithoutABarIsACorruptPageFile)
{
    const DataFolder folder(DataFolderSpec::marked(false));
    Qalora engine(true, folder.path());
    const DibHandle words = pageThreeWords(engine);
    ASSERT_TRUE(words);
    try {
        engine.GetTajweedVerticalBar(words->height(), kBarColour);
        FAIL() << "no exception";
    } catch (const FileException& e) {
        EXPECT_EQ(e.code(), 1392);
        EXPECT_EQ(e.fileName(), "Pages.qdf");
    }
}

// A mark record that names a line or glyph past its page's bar is the mark
// table's damage, not the page file's.
TEST(AyaBar, AMarkPastItsBarIsACorruptMarkTable)
{
    const MarkRecord_ records[] = {{1, 2, 0}, {0, 6, 3}};
    for (const MarkRecord_& record : records) {
        SCOPED_TRACE(record.line * 100 + record.lastGlyph);
        DataFolderSpec spec = DataFolderSpec::marked();
        // Index 2 is page 3. The record has to be replaced before DataFolder is built, because
        // that writes the files.
        spec.markBar[2][1] = record;
        const DataFolder folder(spec);
        Qalora engine(true, folder.path());
        const DibHandle words = pageThreeWords(engine);
        ASSERT_TRUE(words);
        try {
            engine.GetTajweedVerticalBar(words->height(), kBarColour);
            // ADD_FAILURE, unlike FAIL, does not leave the test, so the second record is still
            // tried.
            ADD_FAILURE() << "no exception";
        } catch (const FileException& e) {
            EXPECT_EQ(e.code(), 1392);
            EXPECT_EQ(e.fileName(), "Tmb.tbl") << e.what();
        }
    }
}

TEST(AyaBar, OneAyaPageDrawingHasTheAyaItsBarAndTheFooters)
{
    const DataFolder folder(DataFolderSpec::marked());
    Qalora engine(true, folder.path());
    QDFPageShape_ shape;
    const CancelFlag none{0};
    // With a nonzero second argument the first is a sura, here sura 2, aya 21; with 0 it is a page
    // number.
    ASSERT_TRUE(engine.GetPage(2, 21, 300, 30, 0, kBackground, kBarColour, &shape, true, &none, 1, -1, -1, true, false));
    ASSERT_TRUE(shape.mainText && shape.tajweedBar);
    EXPECT_EQ(shape.mainText->width(), 300);
    EXPECT_EQ(shape.tajweedBar->height(), shape.mainText->height());
    // The second-last argument asked for the next page, yet this layout leaves its text and both
    // side bars empty.
    EXPECT_FALSE(shape.sideBar || shape.nextText || shape.nextSideBar);
    EXPECT_TRUE(shape.footers[0]) << "the footers of page 5";
    EXPECT_EQ(engine.layout(), EngineLayout::OneAya);
    EXPECT_EQ(engine.ayaAreas().size(), 2u) << "one a section: each line ends one";
    EXPECT_EQ(engine.ayaAreas()[1].section, 1);

    // A raised cancel flag stops the final pass.
    const CancelFlag raised{1};
    EXPECT_FALSE(engine.GetPage(2, 21, 300, 30, 0, kBackground, kBarColour, &shape, true, &raised, 1, -1, -1, true, false));
    // shape still held the earlier drawing; a failed call has to clear it, or the caller would
    // show stale bitmaps.
    EXPECT_FALSE(shape.mainText || shape.tajweedBar);
    EXPECT_FALSE(engine.GetPage(2, 287, 300, 30, 0, kBackground, kBarColour, &shape, true, &none, 1, -1, -1, true, false))
        << "sura 2 has 286 ayas";
}

TEST(AyaBar, DrawSectionFillsAnEmptyBarHandleOnly)
{
    const DataFolder folder(DataFolderSpec::marked());
    Qalora engine(true, folder.path());
    DibHandle bar;
    const DibHandle image = engine.DrawSection(45, 46, 300, 390, 0, kBackground, 1, -1, -1, false, &bar);
    ASSERT_TRUE(image && bar);
    EXPECT_EQ(bar->height(), image->height());
    // The second call gets a handle that is already filled; the unchanged address shows that the
    // bar was not replaced.
    const Dib* kept = bar.get();
    ASSERT_TRUE(engine.DrawSection(45, 46, 300, 390, 0, kBackground, 1, -1, -1, false, &bar));
    EXPECT_EQ(bar.get(), kept);
    EXPECT_FALSE(engine.DrawSection(46, 45, 300, 390, 0, kBackground, 1, -1, -1, false, nullptr));
}

TEST(AyaBar, APartialPageFileDrawsOnlyItsOwnPages)
{
    // The file holds the last 30 pages, 575 to 604, so an aya of page 3 gives a null handle and no
    // exception.
    const DataFolder folder(DataFolderSpec::standard(30));
    Qalora engine(true, folder.path());
    EXPECT_TRUE(engine.DrawBasmala(300, 390, 0, kBackground, 0, 0, 0, false)) << "its second page's basmala";
    EXPECT_FALSE(engine.DrawIya(2, 21, 21, 300, 390, 0, kBackground, 0, 0, 0, false, false, -1, 0)) << "page 3 is not there";
}

} // namespace
