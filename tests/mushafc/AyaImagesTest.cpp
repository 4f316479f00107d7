// Re-flowed images of the compiled mushaf: ayas with and without their
// basmala, wrapping and centring, the red highlight, the reduced-size
// fallback, and the one-aya layout's section areas for hits and positions.

#include "qalora/Qalora.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace {

// Colours are written 0x00BBGGRR, with red in the lowest byte: this one is a pale yellow (red FF,
// green FF, blue E6) and kRed is pure red. Drawing calls take the same form that pixel() returns,
// so the two compare directly.
constexpr std::uint32_t kBackground = 0xE6FFFF;
constexpr std::uint32_t kRed = 0x0000FF;

Qalora& engine()
{
    // Built on the first call and shared by the tests here. The layout, page scale and aya areas
    // read from it belong to an earlier draw, so a test that needs them draws first.
    static std::unique_ptr<Qalora> e = std::make_unique<Qalora>(true, QINDAR_DATA_DIR);
    return *e;
}

std::uint32_t pixel(const Dib& dib, int x, int y)
{
    // A row holds three bytes a pixel in the order blue, green, red. The bytes E6 FF FF therefore
    // come back as 0xE6FFFF.
    const std::uint8_t* p = dib.row(y) + x * 3;
    return static_cast<std::uint32_t>(p[2]) | static_cast<std::uint32_t>(p[1]) << 8 | static_cast<std::uint32_t>(p[0]) << 16;
}

bool same(const Dib& a, const Dib& b)
{
    // The sizes must agree before the rows are read, or the loop would run past the smaller image.
    // Rows are compared over width * 3 bytes, which leaves out any padding at their end.
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y)
        if (!std::equal(a.row(y), a.row(y) + a.width() * 3, b.row(y)))
            return false;
    return true;
}

bool inked(std::uint32_t p)
{
    return p != kBackground;
}

// The columns that hold a pixel of `colour`, or ink when `colour` is the
// background. The shrink darkens the last row and column, its cut edges.
std::set<int> columns(const Dib& dib, std::uint32_t colour)
{
    std::set<int> found;
    for (int y = 0; y + 1 < dib.height(); ++y)
        for (int x = 0; x + 1 < dib.width(); ++x) {
            const std::uint32_t p = pixel(dib, x, y);
            // Passing the background colour turns the question round: any other pixel counts, so
            // anti-aliased edges are ink too. A real colour must match exactly, and blended edge
            // pixels do not.
            if (colour == kBackground ? inked(p) : p == colour)
                found.insert(x);
        }
    return found;
}

DibHandle ayas(int sura, int first, int last, bool withoutBasmala)
{
    return engine().DrawIya(static_cast<short>(sura), static_cast<short>(first), static_cast<short>(last), 500, 650, 0,
                            kBackground, 0, 0, 0, false, withoutBasmala, -1, 0);
}

const WaqfRecord_& section(int s)
{
    engine(); // loads the tables
    // Pages, lines and words in a record count from zero, while DrawWords counts from one. That is
    // why callers add 1 to each field.
    return Qalora::sm_WaqfRecords[static_cast<std::size_t>(s)];
}

int firstSection(int sura, int aya)
{
    engine();
    // The table gives the aya's first section. Its last is found from the next aya:
    // firstSection(2, 2) - 1 is the last section of 2:1.
    return Qalora::sm_IyaTabel[static_cast<std::size_t>(Qalora::flatAya(sura, aya))];
}

// Both ends are inclusive and count from one, so words 1 to 6 of a line are six words. A given
// skip and count are read and written by the drawing.
DibHandle run(int page, int line, int word, int lastPage, int lastLine, int lastWord, int width = 500, int size = 650,
              short* skip = nullptr, short* count = nullptr)
{
    return engine().DrawWords(static_cast<short>(page), static_cast<short>(line), static_cast<short>(word),
                              static_cast<short>(lastPage), static_cast<short>(lastLine), static_cast<short>(lastWord), width,
                              size, 0, kBackground, 0, 0, 0, false, skip, count);
}

TEST(AyaImages, TheBasmalaLineIsLeftOutOnlyWhenAsked)
{
    // 2:1 begins with its basmala line; without it the run starts one line
    // lower at its first word and ends where 2:2 begins.
    const WaqfRecord_& start = section(firstSection(2, 1));
    const WaqfRecord_& end = section(firstSection(2, 2) - 1);
    const DibHandle with = ayas(2, 1, 1, false);
    const DibHandle without = ayas(2, 1, 1, true);
    ASSERT_TRUE(with && without);
    EXPECT_TRUE(same(*with, *run(start.page + 1, start.firstLine + 1, start.firstWord + 1, end.page + 1, end.lastLine + 1,
                                 end.lastWord + 1)));
    // In one-based terms the record's first line is firstLine + 1, so firstLine + 2 is the line
    // below the basmala, entered at its word 1.
    EXPECT_TRUE(same(*without, *run(start.page + 1, start.firstLine + 2, 1, end.page + 1, end.lastLine + 1, end.lastWord + 1)));
    EXPECT_FALSE(same(*with, *without));
    // Sura 9 has no basmala, sura 1 has it as its first aya.
    EXPECT_TRUE(same(*ayas(9, 1, 1, false), *ayas(9, 1, 1, true)));
    EXPECT_TRUE(same(*ayas(1, 1, 1, false), *ayas(1, 1, 1, true)));
    EXPECT_FALSE(ayas(1, 7, 8, false)) << "sura 1 has seven ayas";
}

TEST(AyaImages, TheBasmalaIsTheOpeningsFirstFourWords)
{
    const WaqfRecord_& opening = section(0);
    const auto tree = engine().readPageTree(opening.page + 1);
    // Four words and the marker make five, so the line must reach index firstWord + 4. Otherwise
    // the aya would wrap in the source and the comparison of heights below would mean nothing.
    ASSERT_GE(tree->mainText().lines[opening.firstLine].words.size(), static_cast<std::size_t>(opening.firstWord + 5))
        << "the basmala and its aya marker share a line";
    const DibHandle basmala = engine().DrawBasmala(500, 650, 0, kBackground, 3, -1, -1, true);
    const DibHandle aya = ayas(1, 1, 1, false);
    ASSERT_TRUE(basmala && aya);
    EXPECT_EQ(basmala->height(), aya->height()) << "one line, as the aya";
    EXPECT_LT(columns(*basmala, kBackground).size(), columns(*aya, kBackground).size()) << "without the aya marker";
}

TEST(AyaImages, HighlightCountsWordsInDrawingOrder)
{
    // Six words of one source line, wide enough for one output line.
    auto drawn = [](short skip, short count) {
        // Copies are passed because the drawing counts them down. Ending at zero shows that the
        // words to skip and the words to redden were all met, as 2 + 3 is within the six drawn.
        short s = skip;
        short c = count;
        DibHandle image = run(3, 2, 1, 3, 2, 6, 2500, 650, &s, &c);
        EXPECT_EQ(s, 0);
        EXPECT_EQ(c, 0);
        return image;
    };
    const DibHandle plain = run(3, 2, 1, 3, 2, 6, 2500, 650);
    const std::set<int> ink = columns(*plain, kBackground);
    const std::set<int> red = columns(*drawn(2, 3), kRed);
    ASSERT_FALSE(red.empty());
    EXPECT_TRUE(columns(*plain, kRed).empty());
    EXPECT_GT(*ink.rbegin(), *red.rbegin()) << "the first two words, on the right, stay";
    EXPECT_LT(*ink.begin(), *red.begin()) << "the sixth word, on the left, stays";
    // Single-word highlights after 2, 3 and 4 skipped words must add up to the columns of the run
    // of three. An off-by-one in either counter would shift one of the two sets.
    std::set<int> oneByOne;
    for (short skip : {2, 3, 4})
        for (int x : columns(*drawn(skip, 1), kRed))
            oneByOne.insert(x);
    EXPECT_EQ(red, oneByOne) << "the third, fourth and fifth words";
}

TEST(AyaImages, TooLargeADrawingIsMadeAtTwoThirdsTheSize)
{
    // Three times 22000 pixels is wider than a bitmap may be; twice is not.
    const DibHandle wide = run(3, 2, 1, 3, 2, 3, 22000, 60);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->width(), 22000);
    EXPECT_FALSE(columns(*wide, kBackground).empty());
}

// The one-aya layout of 2:255, its areas by output line.
struct AyaPage {
    QDFPageShape_ shape;
    std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> lines; // bottom → (right, left)
};

AyaPage oneAya(bool centre)
{
    AyaPage p;
    const CancelFlag none{0};
    // The areas stay in the engine, not in the shape, so they are collected right after this call.
    EXPECT_TRUE(engine().GetPage(2, 255, 600, 40, 0, kBackground, 0xE6EBEB, &p.shape, true, &none, 1, -1, -1, centre, false));
    for (const AyaArea& a : engine().ayaAreas()) {
        // Sections on one output line share a bottom. The first area opens the entry and later
        // ones widen it to the rightmost and leftmost edge. The map's order by bottom is the order
        // down the page.
        auto [it, fresh] = p.lines.try_emplace(a.bottom, a.rightX, a.leftX);
        it->second.first = std::max(it->second.first, a.rightX);
        it->second.second = std::min(it->second.second, a.leftX);
    }
    return p;
}

TEST(AyaImages, OneAyaLinesWrapAtTheLimitsAndCentre)
{
    // Worked at three times the size: 1800 * 0.975 is 1755, and a third of that is 585. This
    // leaves 15 pixels on the right, the same as the left limit.
    const int right = static_cast<int>(std::floor(std::floor(1800 * 0.975 + 0.5) / 3 + 0.5)); // lines start here
    const int limit = 15;                                                                       // 2.5 % of 600
    {
        const AyaPage flush = oneAya(false);
        const double gap = 400 * engine().pageScale() * 0.02 / 3; // before a source line's first word
        EXPECT_EQ(engine().layout(), EngineLayout::OneAya);
        EXPECT_EQ(flush.shape.mainText->width(), 600);
        EXPECT_FALSE(flush.shape.sideBar || flush.shape.nextText || flush.shape.nextSideBar);
        ASSERT_GT(flush.lines.size(), 3u);
        bool first = true;
        for (const auto& [bottom, span] : flush.lines) {
            // The topmost output line starts with a source line's first word, so its ink begins
            // one gap further left. The other lines are expected at the limit itself.
            EXPECT_NEAR(span.first, right - (first ? gap : 0), 1) << bottom;
            EXPECT_GE(span.second, limit) << bottom;
            first = false;
        }
    }
    const AyaPage centred = oneAya(true);
    const double gap = 400 * engine().pageScale() * 0.02 / 3;
    bool first = true;
    for (const auto& [bottom, span] : centred.lines) {
        // Free space on the right must equal free space on the left. A line without the gap that
        // spans 35 to 565 has 585 - 565 = 20 on one side and 35 - 15 = 20 on the other.
        EXPECT_NEAR(right - (first ? gap : 0) - span.first, span.second - limit, 1.5) << bottom;
        first = false;
    }
}

TEST(AyaImages, AnAyasTajweedBarNamesItsMarks)
{
    // 2:255 has ghunnas, madds and ikhfas among others.
    const AyaPage p = oneAya(false);
    ASSERT_TRUE(p.shape.tajweedBar);
    const Dib& bar = *p.shape.tajweedBar;
    EXPECT_EQ(bar.height(), p.shape.mainText->height());
    int named = 0;
    for (int y = 0; y + 1 < bar.height(); ++y)
        for (int x = 0; x + 1 < bar.width(); ++x)
            named += pixel(bar, x, y) != 0xE6EBEB;
    EXPECT_GT(named, 100) << "names drawn on the bar's ground";
}

TEST(AyaImages, OneAyaAreasAnswerHitsAndPositionsOnceRebased)
{
    const AyaPage p = oneAya(false);
    const int base = firstSection(2, 255);
    const int sections = firstSection(2, 256) - base;
    short hit = -1;
    bool flag = true;
    const AyaArea probe = engine().ayaAreas().front();
    // Right after drawing, the areas exist but hits are refused. The point lies inside the first
    // area, so the refusal comes from the layout's state and not from a miss.
    EXPECT_FALSE(engine().hitTest(2, (probe.leftX + probe.rightX) / 2, probe.bottom - 10, &hit, &flag)) << "not before rebasing";
    SectionSpan_ spans[SectionPosition_::kMaxSpans];
    SectionPosition_ position{0, 0, spans};
    EXPECT_FALSE(engine().getSectionPosition(static_cast<short>(base), static_cast<short>(base), &position, false));
    // The last argument asks for the rebasing, and the same query without it has just failed. The
    // change of layout lasts, so later queries can pass false.
    ASSERT_TRUE(engine().getSectionPosition(static_cast<short>(base), static_cast<short>(base + sections - 1), &position, true));
    EXPECT_EQ(engine().layout(), EngineLayout::RebasedOneAya);
    // There is one span for each output line, capped by the size of the caller's buffer.
    EXPECT_EQ(position.count, static_cast<short>(std::min<std::size_t>(p.lines.size(), SectionPosition_::kMaxSpans)));

    std::set<int> seen;
    // One line's height, 2750 units. Dividing by 150 is the same as the 0.02 / 3 used for the gap
    // in the wrapping test.
    const double pitch = engine().pageScale() * 2750 / 150;
    for (const AyaArea& a : engine().ayaAreas()) {
        seen.insert(a.section);
        ASSERT_TRUE(engine().hitTest(2, (a.leftX + a.rightX) / 2, a.bottom - static_cast<long>(pitch / 2), &hit, &flag));
        EXPECT_EQ(hit, a.section);
        EXPECT_FALSE(flag);
        // The area holds ink of its words.
        bool holdsInk = false;
        // The search covers one line's height above the area's bottom, clamped at row 0 because
        // the first line may reach above the image.
        for (int y = std::max(0, a.bottom - static_cast<int>(pitch)); y < a.bottom && !holdsInk; ++y)
            for (int x = a.leftX; x <= a.rightX && !holdsInk; ++x)
                holdsInk = inked(pixel(*p.shape.mainText, x, y));
        EXPECT_TRUE(holdsInk) << a.section;
    }
    EXPECT_EQ(static_cast<int>(seen.size()), sections);
    EXPECT_EQ(*seen.begin(), base);
    // One section's spans: every area of that section, line by line.
    const short middle = static_cast<short>(base + sections / 2);
    ASSERT_TRUE(engine().getSectionPosition(middle, middle, &position, false));
    int areas = 0;
    for (const AyaArea& a : engine().ayaAreas())
        areas += a.section == middle;
    EXPECT_EQ(position.count, areas);
    EXPECT_FALSE(engine().hitTest(2, 5, 5, &hit, &flag)) << "the margin above the text";
}

} // namespace
