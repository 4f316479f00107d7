/*
 * Draws pages with the engine and checks the bitmaps' pixels and sizes against positions worked
 * out again with qalora::pageFrame. The tests with a DataFolder describe a small folder, write it
 * and load an engine on it; the last two load the compiled data instead. draw wraps the long
 * GetPage call and returns the main bitmap, which inkIn reads as a set of colours and inkBox as a
 * box. Factors such as 0.95 and 0.02 repeat the engine's own geometry, so a change of scale there
 * has to be made here too.
 */
#include "support/DataFolder.h"
#include "support/TestFonts.h"

#include "qalora/Qalora.h"

#include "pixkit/FileException.h"

#include "Colours.h"
#include "PageFrame.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr std::uint32_t kBackground = 0xE6FFFF;
constexpr std::uint32_t kInk = 0x00112233;
// Red sits in the low byte, the order in which pixel returns a colour: 200, 30, 10 gives 0x0A1EC8.
constexpr std::uint32_t kRed = 200u | 30u << 8 | 10u << 16; // colour 1 of the standard folder

std::uint32_t pixel(const Dib& dib, int x, int y)
{
    const std::uint8_t* p = dib.row(y) + x * 3;
    return static_cast<std::uint32_t>(p[2]) | static_cast<std::uint32_t>(p[1]) << 8 | static_cast<std::uint32_t>(p[0]) << 16;
}

// The colours other than the background inside a rectangle.
std::set<std::uint32_t> inkIn(const Dib& dib, int left, int top, int right, int bottom)
{
    std::set<std::uint32_t> found;
    // The rectangle is cut to the bitmap, so callers may pass negative or too large edges; one
    // wholly outside gives an empty set. Right and bottom are exclusive.
    for (int y = std::max(0, top); y < std::min(dib.height(), bottom); ++y)
        for (int x = std::max(0, left); x < std::min(dib.width(), right); ++x)
            if (pixel(dib, x, y) != kBackground)
                found.insert(pixel(dib, x, y));
    return found;
}

// right and bottom are exclusive. The start values describe an empty box: without ink right stays
// -1 and left 1 << 20, so test right before trusting the rest.
struct InkBox {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};

// The box of the non-background pixels; `cutEdges` leaves out the last row
// and column, which the anti-aliasing filter darkens by definition.
InkBox inkBox(const Dib& dib, bool cutEdges = false)
{
    InkBox b;
    const int edge = cutEdges ? 1 : 0;
    for (int y = 0; y < dib.height() - edge; ++y)
        for (int x = 0; x < dib.width() - edge; ++x)
            if (pixel(dib, x, y) != kBackground) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x + 1);
                b.bottom = std::max(b.bottom, y + 1);
            }
    return b;
}

constexpr int kFirstWordX = 4000;

// A page 3 whose only line holds one glyph per word, of the given classes,
// 2400 glyph units apart, every glyph in format 1 (colour 1).
DataFolderSpec classPage(std::uint16_t glyph, const std::vector<std::uint8_t>& classes)
{
    DataFolderSpec spec = DataFolderSpec::standard();
    // Index 2 is page 3. Its main block keeps its height, so the bitmap has the size of the
    // standard page.
    writers::PageOut& page = spec.pages.pages[2];
    writers::BlockOut& main = page.blocks[0];
    main.lines.resize(1);
    main.lines[0].baseline = 1850;
    main.lines[0].words.clear();
    for (std::size_t i = 0; i < classes.size(); ++i) {
        writers::WordOut w;
        // x has 16 bits. Eight classes end at 4000 + 7 * 2400 = 20800; a thirteenth would land at
        // 32800, past 32767, and wrap.
        w.x = static_cast<std::int16_t>(kFirstWordX + i * 2400);
        w.width = 1000;
        w.glyphs.push_back({glyph, 0, 0, 1, classes[i]});
        main.lines[0].words.push_back(w);
    }
    return spec;
}

// Glyph numbers of the mushaf font, read from its file.
std::uint16_t glyphOf(const char* text)
{
    const std::vector<std::uint8_t> file = readTestFile(kAmiriQuranPath);
    const QRawFont raw(QByteArray(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size())), 40);
    // An empty list gives 0 too, the number of a font's missing glyph, so a caller has to check
    // for 0 before drawing. The size of 40 has no effect on the number.
    return static_cast<std::uint16_t>(raw.glyphIndexesForString(QString::fromUtf8(text)).value(0));
}

// draw turns the masks into shorts, so 0xFFFF reaches the engine as -1, with all bits set.
struct Drawing {
    int level;
    std::uint16_t marks;
    std::uint16_t colours;
    bool dimmed;
};

DibHandle draw(Qalora& engine, int page, int width, const Drawing& d, bool antiAlias = false, const CancelFlag* cancel = nullptr)
{
    QDFPageShape_ shape;
    const CancelFlag none{0};
    if (!engine.GetPage(static_cast<short>(page), 0, width, 40, kInk, kBackground, 0xE6EBEB, &shape, antiAlias,
                        cancel ? cancel : &none, static_cast<char>(d.level), static_cast<short>(d.marks),
                        static_cast<short>(d.colours), false, d.dimmed))
        return nullptr;
    return std::move(shape.mainText);
}

TEST(GetPage, GlyphClassesTakeTheirColours)
{
    const std::vector<std::uint8_t> classes = {0, 5, 12, 15, 13, 35, 45, 55};
    const std::uint16_t beh = glyphOf("\u0628");
    ASSERT_NE(beh, 0);
    const DataFolder folder(classPage(beh, classes));
    Qalora engine(true, folder.path());

    enum Expect { Hidden, Ink, Format };
    struct Case {
        const char* what;
        Drawing drawing;
        Expect expect[8]; // by class, in the order above
    };
    // At level 0 the masks change nothing. At level 1 classes 15 and 13 follow the colour mask and
    // drop to plain ink when it is 0, while class 45 follows the mark mask and vanishes. The last
    // row separates the two, with marks on and colours off: 45 is drawn, 15 and 13 are plain ink.
    const Case cases[] = {
        {"plain", {0, 0xFFFF, 0xFFFF, false}, {Ink, Format, Ink, Ink, Ink, Ink, Hidden, Hidden}},
        {"plain under empty masks", {0, 0, 0, false}, {Ink, Format, Ink, Ink, Ink, Ink, Hidden, Hidden}},
        {"tajweed, all on", {1, 0xFFFF, 0xFFFF, false}, {Format, Format, Format, Format, Format, Format, Format, Format}},
        {"tajweed, masks off", {1, 0, 0, false}, {Format, Format, Format, Ink, Ink, Format, Hidden, Format}},
        {"tajweed, dimmed", {1, 0xFFFF, 0, true}, {Format, Format, Format, Ink, Ink, Format, Format, Format}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DibHandle dib = draw(engine, 3, 1000, c.drawing);
        ASSERT_TRUE(dib);
        const qalora::PageFrame f = qalora::pageFrame(3, 1000, 311760, false);
        // At width 1000 drawScale is 0.95 * 1000 / 415.68, about 2.2854, so the baseline is 1850 *
        // 2.2854 * 0.02 = 84.56, rounded to 85 pixels below the margin.
        const int baseline = static_cast<int>(qalora::roundHalf(1850 * f.drawScale * 0.02)) + f.marginY;
        for (std::size_t i = 0; i < classes.size(); ++i) {
            SCOPED_TRACE(static_cast<int>(classes[i]));
            const int left = static_cast<int>(qalora::roundHalf((kFirstWordX + i * 2400) * f.drawScale * 0.02)) + f.marginX;
            // Words start 2400 * 2.2854 * 0.02, about 110 pixels, apart and the window is 85 wide,
            // so it ends before the next word's window begins.
            const auto found = inkIn(*dib, left - 5, baseline - 80, left + 80, baseline + 40);
            const std::uint32_t ink = c.drawing.dimmed ? qalora::RGBTint(kInk) : kInk;
            const std::uint32_t format = c.drawing.dimmed ? qalora::RGBTint(kRed) : kRed;
            switch (c.expect[i]) {
            case Hidden: EXPECT_TRUE(found.empty()); break;
            // Comparing with a set of one colour works because anti-aliasing is off here; blended
            // edges would add colours.
            case Ink: EXPECT_EQ(found, std::set<std::uint32_t>{ink}); break;
            case Format: EXPECT_EQ(found, std::set<std::uint32_t>{format}); break;
            }
        }
    }
}

TEST(GetPage, MarginsAndScale)
{
    const qalora::PageFrame first = qalora::pageFrame(1, 600, 311760, false);
    EXPECT_EQ(first.marginX, 0);
    EXPECT_EQ(first.marginY, 0);
    // 311760 / 750 = 415.68, so pageScale is the width over 415.68. Page 3 is drawn at 95% of it,
    // and marginX, 15 of 600 pixels, is half of the 5% left over.
    const qalora::PageFrame third = qalora::pageFrame(3, 600, 311760, false);
    EXPECT_EQ(third.marginX, 15);
    EXPECT_EQ(third.marginY, 7);
    EXPECT_DOUBLE_EQ(third.drawScale, 0.95 * third.pageScale);
    EXPECT_DOUBLE_EQ(third.pageScale, 600 / 415.68);

    const DataFolder folder(classPage(glyphOf("\u0628"), {0}));
    Qalora engine(true, folder.path());
    const DibHandle dib = draw(engine, 3, 600, {0, 0, 0, false});
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->width(), 600);
    const int blockHeight = DataFolderSpec::standardPage(3).blocks[0].height;
    // The bitmap has the height of the scaled block alone; marginY is not added.
    EXPECT_EQ(dib->height(), static_cast<int>(qalora::roundHalf(blockHeight * third.drawScale / 750)));
    EXPECT_DOUBLE_EQ(engine.pageScale(), third.pageScale);
    // 4000 * 1.3712 * 0.02 = 109.7 is cut to 109, so the bound is 15 + 109 - 3 = 121; the 3 allows
    // for ink a little left of the word's position.
    EXPECT_GE(inkBox(*dib).left, 15 + static_cast<int>(kFirstWordX * third.drawScale * 0.02) - 3) << "the text starts after the margin";
}

TEST(GetPage, SubstitutedGlyphsAreTheirNeighboursMovedLeft)
{
    const struct {
        std::uint16_t asked, drawn;
        double shift;
    } rows[] = {{1322, 1321, 39.06}, {1333, 1332, 46.7}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.asked);
        InkBox boxes[2];
        for (int k = 0; k < 2; ++k) {
            const DataFolder folder(classPage(k == 0 ? row.asked : row.drawn, {0}));
            Qalora engine(true, folder.path());
            const DibHandle dib = draw(engine, 3, 1000, {0, 0, 0, false});
            ASSERT_TRUE(dib);
            boxes[k] = inkBox(*dib);
        }
        ASSERT_GE(boxes[1].right, 0) << "the neighbour glyph draws ink";
        // At width 1000 the shifts are 2.2854 * 39.06 = 89.27, so 89 pixels, and 2.2854 * 46.7 =
        // 106.73, so 107.
        const int shift = static_cast<int>(qalora::roundHalf(qalora::pageFrame(3, 1000, 311760, false).drawScale * row.shift));
        EXPECT_EQ(boxes[0].left, boxes[1].left - shift);
        EXPECT_EQ(boxes[0].top, boxes[1].top);
    }
}

TEST(GetPage, AbsentPagesAndCancelLeaveNoBitmaps)
{
    // The file holds pages 5 to 604, so page 2 is absent, while 605 lies past the last page; both
    // return false without an exception.
    const DataFolder folder(DataFolderSpec::standard(600));
    Qalora engine(false, folder.path());
    QDFPageShape_ shape;
    const CancelFlag none{0};
    EXPECT_FALSE(engine.GetPage(2, 0, 500, 40, kInk, kBackground, 0, &shape, false, &none, 1, -1, -1, false, false));
    EXPECT_FALSE(shape.mainText);
    EXPECT_FALSE(engine.GetPage(605, 0, 500, 40, kInk, kBackground, 0, &shape, false, &none, 1, -1, -1, false, false));

    const CancelFlag raised{1};
    EXPECT_FALSE(engine.GetPage(10, 0, 500, 40, kInk, kBackground, 0, &shape, true, &raised, 1, -1, -1, true, false));
    EXPECT_FALSE(shape.mainText);
    EXPECT_FALSE(shape.nextText);
    // The flag only stops the anti-aliased pass.
    EXPECT_TRUE(engine.GetPage(10, 0, 500, 40, kInk, kBackground, 0, &shape, false, &raised, 1, -1, -1, true, false));
    EXPECT_TRUE(shape.mainText);
    EXPECT_TRUE(shape.nextText);
    EXPECT_TRUE(engine.GetPage(604, 0, 500, 40, kInk, kBackground, 0, &shape, true, &none, 1, -1, -1, true, false));
    EXPECT_EQ(shape.mainText->width(), 500);
    EXPECT_FALSE(shape.nextText) << "no page follows 604";
}

TEST(GetPage, BarsBesideThePage)
{
    DataFolderSpec spec = DataFolderSpec::standard();
    spec.pages.pages[9].blocks.pop_back(); // page 10 without its tajweed bar
    const DataFolder folder(spec);
    Qalora engine(true, folder.path());
    QDFPageShape_ shape;
    const CancelFlag none{0};
    ASSERT_TRUE(engine.GetPage(3, 0, 500, 40, kInk, kBackground, 0xE6EBEB, &shape, false, &none, 2, -1, -1, true, false));
    ASSERT_TRUE(shape.sideBar);
    // pageScale() belongs to the page drawn last, so it is read after GetPage has succeeded.
    const double S = 0.95 * engine.pageScale();
    const writers::BlockOut& side = spec.pages.pages[2].blocks[1];
    const long left = qalora::roundHalf(side.x / 750.0);
    const long right = qalora::roundHalf((side.x + side.width) / 750.0);
    // Each edge is rounded to whole page units, then scaled and rounded again, and the width is
    // the difference. Scaling the width in one step could be a pixel off.
    EXPECT_EQ(shape.sideBar->width(), qalora::roundHalf(S * right) - qalora::roundHalf(S * left));
    EXPECT_EQ(shape.sideBar->height(), qalora::roundHalf(S * 825.6));
    EXPECT_FALSE(inkIn(*shape.sideBar, 0, 0, shape.sideBar->width(), shape.sideBar->height()).empty()) << "its word is drawn";
    ASSERT_TRUE(shape.tajweedBar);
    // 24000 / 750 is 32 page units; at width 500 S is about 1.1427, which gives 36.57, so 37
    // pixels.
    EXPECT_EQ(shape.tajweedBar->width(), qalora::roundHalf(24000 * S / 750));
    EXPECT_TRUE(shape.nextSideBar) << "the following page's side bar";

    ASSERT_TRUE(engine.GetPage(1, 0, 500, 40, kInk, kBackground, 0xE6EBEB, &shape, false, &none, 2, -1, -1, false, false));
    EXPECT_FALSE(shape.tajweedBar) << "the opening pages have no tajweed bar";
    // Level 1 does not need the tajweed bar, so the damaged page still draws; at level 2 the same
    // page is reported as a corrupt file.
    ASSERT_TRUE(engine.GetPage(10, 0, 500, 40, kInk, kBackground, 0xE6EBEB, &shape, false, &none, 1, -1, -1, false, false));
    try {
        engine.GetPage(10, 0, 500, 40, kInk, kBackground, 0xE6EBEB, &shape, false, &none, 2, -1, -1, false, false);
        ADD_FAILURE() << "a page without its tajweed bar drew at level 2";
    } catch (const FileException& e) {
        EXPECT_EQ(e.code(), FileException::kCorruptFile);
        EXPECT_EQ(e.fileName(), "Pages.qdf");
    }
}

// A page of the compiled mushaf puts its ink inside the main block only.
TEST(GetPage, CompiledPageInkStaysInItsBlock)
{
    Qalora engine(true, QINDAR_DATA_DIR);
    for (int page : {1, 3, 262, 604}) {
        SCOPED_TRACE(page);
        // Level 0: no ruled lines across the page.
        const DibHandle dib = draw(engine, page, 800, {0, 0xFFFF, 0xFFFF, false}, true);
        ASSERT_TRUE(dib);
        const qalora::PageFrame f = qalora::pageFrame(page, 800, 311760, false);
        const InkBox box = inkBox(*dib, true);
        ASSERT_GE(box.right, 0);
        // Swashes may overhang the text width into the margin, never past
        // half of it.
        EXPECT_GE(box.left, f.marginX / 2);
        EXPECT_LE(box.right, 800 - f.marginX / 2);
        // inkBox leaves out the last row here, so bottom is at most height - 1; the strict
        // comparison needs row height - 2 to be blank as well.
        EXPECT_LT(box.bottom, dib->height() - 1) << "nothing touches the bottom edge";
        EXPECT_GT(box.top, 0) << "nothing touches the top edge";
    }
}

// Without its words a page keeps its size and its pictures: only the
// words' ink is missing; a re-flowed run keeps its size and is blank.
TEST(GetPage, WithoutWordsOnlyTheWordsAreMissing)
{
    Qalora engine(true, QINDAR_DATA_DIR);
    const PageStyle plain{.width = 800, .footerHeight = 40, .ink = kInk, .background = kBackground, .antiAlias = false};
    PageStyle wordless = plain;
    wordless.words = false;
    for (int page : {2, 3}) {
        SCOPED_TRACE(page);
        QDFPageShape_ with;
        QDFPageShape_ without;
        ASSERT_TRUE(engine.GetPage(static_cast<short>(page), 0, plain, &with));
        ASSERT_TRUE(engine.GetPage(static_cast<short>(page), 0, wordless, &without));
        const Dib& a = *with.mainText;
        const Dib& b = *without.mainText;
        ASSERT_EQ(a.width(), b.width());
        ASSERT_EQ(a.height(), b.height());
        EXPECT_TRUE(inkIn(a, 0, 0, a.width(), a.height()).contains(kInk)) << "the words have their ink";
        EXPECT_FALSE(inkIn(b, 0, 0, b.width(), b.height()).contains(kInk)) << "no word is drawn";
        long kept = 0;
        long changed = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (pixel(b, x, y) != kBackground) {
                    ++kept;
                    changed += pixel(a, x, y) != pixel(b, x, y) && pixel(a, x, y) != kInk;
                }
        EXPECT_EQ(changed, 0) << "what stays is drawn as with the words, where no word covers it";
        // Page 2 must keep some pixels, or the zero count above would prove nothing; page 3 must
        // keep none.
        EXPECT_EQ(kept > 0, page == 2) << "the opening page's picture stays; page 3 has none";
    }
    PageStyle run{.width = 600, .size = 780, .ink = kInk, .background = kBackground, .markFilter = -1, .colourFilter = -1,
                  .antiAlias = false, .centreLines = true};
    const DibHandle section = engine.DrawSection(20, 21, run, nullptr);
    // Changed after the first drawing because the same style object serves both, which keeps the
    // other settings equal.
    run.words = false;
    const DibHandle blank = engine.DrawSection(20, 21, run, nullptr);
    ASSERT_TRUE(section && blank);
    EXPECT_EQ(blank->width(), section->width());
    EXPECT_EQ(blank->height(), section->height());
    EXPECT_FALSE(inkIn(*section, 0, 0, section->width(), section->height()).empty());
    EXPECT_TRUE(inkIn(*blank, 0, 0, blank->width(), blank->height()).empty());
}

} // namespace
