// The page engine's section, hit and search operations over the whole
// compiled mushaf, as properties of every word, section and aya.

#include "mushafc/LaidMushaf.h"
#include "mushafc/QuranSource.h"

#include "qalora/Qalora.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace {

constexpr int kWidth = 1000;

// The engine on the compiled folder, with a page drawn so that positions
// have the page scale of width 1000.
Qalora& engine()
{
    // The page must be drawn before the engine is handed out, since scaleOf() reads the scale from
    // it. Other GetPage calls in these tests keep to kWidth for the same reason: another width
    // would move the expected positions.
    static std::unique_ptr<Qalora> e = [] {
        auto made = std::make_unique<Qalora>(true, QINDAR_DATA_DIR);
        QDFPageShape_ shape;
        const CancelFlag none{0};
        made->GetPage(3, 0, kWidth, 40, 0, 0xE6FFFF, 0, &shape, false, &none, 0, -1, -1, false, false);
        return made;
    }();
    return *e;
}

// How a page's units become pixels: S is the scale of its text, mx and my the offsets of the text
// from the left and top edges.
struct PageScale {
    double S;
    int mx;
    int my;
};

PageScale scaleOf(int page)
{
    const double G = engine().pageScale();
    // Pages 1 and 2 fill the whole width, so they have no margin and use the unreduced scale.
    if (page < 3)
        return {G, 0, 0};
    // The inner floor rounds the page width in pixels, and 2.5 % of it is the margin on each side,
    // which leaves 95 % for the text. A width of 1000 gives mx = 25 and, by integer division, my =
    // 12.
    const int mx = static_cast<int>(std::floor(std::floor(G * 415.68 + 0.5) * 0.025 + 0.5));
    return {0.95 * G, mx, mx / 2};
}

int px(double units, double S)
{
    // One unit is S * 0.02 pixels. Adding a half and flooring rounds to the nearest pixel, halves
    // upwards.
    return static_cast<int>(std::floor(units * S * 0.02 + 0.5));
}

// The section of every word of a page's text lines, by line and word.
std::vector<std::vector<int>> sectionsOfWords(int page)
{
    std::vector<std::vector<int>> bySlot(qdf::kLinesPerPage);
    const auto tree = engine().readPageTree(page);
    // Each slot starts at -1, which stays on words that no section claims, so callers test for a
    // negative value before using it as an index.
    for (int l = 0; l < qdf::kLinesPerPage; ++l)
        bySlot[static_cast<std::size_t>(l)].assign(tree->mainText().lines[static_cast<std::size_t>(l)].words.size(), -1);
    for (std::size_t s = 0; s < Qalora::sm_WaqfRecords.size(); ++s) {
        const WaqfRecord_& w = Qalora::sm_WaqfRecords[s];
        // Records count pages from zero, while page counts from one.
        if (w.page != page - 1)
            continue;
        for (int l = w.firstLine; l <= w.lastLine; ++l) {
            auto& words = bySlot[static_cast<std::size_t>(l)];
            const int from = l == w.firstLine ? w.firstWord : 0;
            const int to = l == w.lastLine ? w.lastWord : static_cast<int>(words.size()) - 1;
            for (int i = from; i <= to && i < static_cast<int>(words.size()); ++i)
                words[static_cast<std::size_t>(i)] = static_cast<int>(s);
        }
    }
    return bySlot;
}

TEST(CompiledEngine, EveryWordCentreHitsItsSection)
{
    Qalora& e = engine();
    for (int page = 1; page <= qdf::kPages; ++page) {
        const PageScale f = scaleOf(page);
        const auto tree = e.readPageTree(page);
        const auto sections = sectionsOfWords(page);
        for (int l = 0; l < qdf::kLinesPerPage; ++l) {
            const QDFLineTree& line = tree->mainText().lines[static_cast<std::size_t>(l)];
            for (std::size_t w = 0; w < line.words.size(); ++w) {
                const int expected = sections[static_cast<std::size_t>(l)][w];
                if (expected < 0)
                    continue; // titles and basmala lines carry no section
                const QDFWord_& word = line.words[w].word;
                // A word's x is its left edge, so half the width is added for the centre. The 600
                // units taken off the baseline put the point up among the letters instead of below
                // them.
                const int x = f.mx + px(word.x + word.width / 2.0, f.S);
                const int y = f.my + px(line.line.baseline - 600, f.S);
                short section = -1;
                bool flag = true;
                ASSERT_TRUE(e.hitTest(static_cast<short>(page), x, y, &section, &flag)) << page << ":" << l + 1 << ":" << w;
                ASSERT_EQ(section, expected) << page << ":" << l + 1 << ":" << w;
                // However wide the space to the next word, its middle hits
                // one of the two.
                if (w + 1 < line.words.size() && sections[static_cast<std::size_t>(l)][w + 1] >= 0) {
                    const QDFWord_& next = line.words[w + 1].word;
                    // Words run from right to left, so the next word lies at smaller x and the
                    // space reaches from its right edge to this word's left edge. With next.x
                    // 1000, next.width 500 and word.x 1700, the middle is 1600.
                    const int gap = f.mx + px((next.x + next.width + word.x) / 2.0, f.S);
                    ASSERT_TRUE(e.hitTest(static_cast<short>(page), gap, y, &section, &flag)) << page << ":" << l + 1 << ": a hole after word " << w;
                    EXPECT_TRUE(section == expected || section == sections[static_cast<std::size_t>(l)][w + 1]) << page << ":" << l + 1 << ":" << w;
                }
            }
        }
    }
}

TEST(CompiledEngine, MarginsAndTheOpeningFrameHitNothing)
{
    Qalora& e = engine();
    short section = -1;
    bool flag = false;
    const PageScale f3 = scaleOf(3);
    // Half of mx lies inside the margin. The height is well within the page, so the miss is due to
    // x.
    EXPECT_FALSE(e.hitTest(3, f3.mx / 2, f3.my + px(1500, f3.S), &section, &flag)) << "the left margin of page 3";
    EXPECT_FALSE(e.hitTest(1, kWidth / 2, px(5000, scaleOf(1).S), &section, &flag)) << "above page 1's first text line";
}

TEST(CompiledEngine, SectionSpansCoverTheirWords)
{
    Qalora& e = engine();
    // The engine writes into this buffer. A section's record names a single page, so one entry for
    // each line of a page is enough, and the buffer is reused for every query below.
    SectionSpan_ spans[qdf::kLinesPerPage];
    for (int s = 0; s < qdf::kSections; ++s) {
        const WaqfRecord_& w = Qalora::sm_WaqfRecords[static_cast<std::size_t>(s)];
        SectionPosition_ position;
        position.spans = spans;
        ASSERT_TRUE(e.getSectionPosition(static_cast<short>(s), static_cast<short>(s), &position, false)) << s;
        const int page = w.page + 1;
        ASSERT_EQ(position.page, page);
        ASSERT_EQ(position.count, w.lastLine - w.firstLine + 1) << s;
        const PageScale f = scaleOf(page);
        const auto tree = e.readPageTree(page);
        for (int l = w.firstLine; l <= w.lastLine; ++l) {
            const SectionSpan_& span = spans[l - w.firstLine];
            const QDFLineTree& line = tree->mainText().lines[static_cast<std::size_t>(l)];
            // The opening pages' spans step by a slightly different pitch.
            ASSERT_NEAR(span.baseline, f.my + px(line.line.baseline, f.S), page < 3 ? 4 : 1) << s;
            const int from = l == w.firstLine ? w.firstWord : 0;
            const int to = l == w.lastLine ? w.lastWord : static_cast<int>(line.words.size()) - 1;
            for (int i = from; i <= to; ++i) {
                const QDFWord_& word = line.words[static_cast<std::size_t>(i)].word;
                // The span may be wider than its words but not narrower. The one pixel of slack
                // allows for edges that are rounded separately.
                EXPECT_LE(span.leftX, f.mx + px(word.x, f.S) + 1) << "section " << s << " line " << l + 1;
                EXPECT_GE(span.rightX, f.mx + px(word.x + word.width, f.S) - 1) << "section " << s << " line " << l + 1;
            }
        }
    }
    // A run over three lines of page 10: the middle span is a whole line.
    int first = e.getFirstSectionId(10);
    int last = first;
    while (Qalora::sm_WaqfRecords[static_cast<std::size_t>(last)].lastLine < Qalora::sm_WaqfRecords[static_cast<std::size_t>(first)].firstLine + 2)
        ++last;
    SectionPosition_ run;
    run.spans = spans;
    ASSERT_TRUE(e.getSectionPosition(static_cast<short>(first), static_cast<short>(last), &run, false));
    ASSERT_GE(run.count, 3);
    const PageScale f = scaleOf(10);
    EXPECT_EQ(spans[1].leftX, f.mx);
    // The right edge is the rounded page width less the margin. For a page 1000 pixels wide the
    // whole line goes from 25 to 975.
    EXPECT_EQ(spans[1].rightX, static_cast<int>(std::floor(engine().pageScale() * 415.68 + 0.5)) - f.mx);
}

TEST(CompiledEngine, IyaInfoAgreesWithThePageStarts)
{
    const auto mushaf = mushafc::layOutMushaf(QINDAR_SOURCES_DIR, QINDAR_MUSHAF_FONT);
    Qalora& e = engine();
    // Counts ayas through the whole mushaf and is not reset at a new sura, because the page starts
    // are compared with this running number.
    int flat = 0;
    for (int sura = 1; sura <= qdf::kSuras; ++sura) {
        for (std::size_t a = 1; a <= mushaf->text[static_cast<std::size_t>(sura - 1)].ayas.size(); ++a, ++flat) {
            short page = 0;
            short line = 0;
            e.getIyaInfo(static_cast<short>(sura), static_cast<short>(a), &page, &line);
            const auto& starts = mushaf->starts.pages;
            // The number of page starts at or before this aya is its one-based page. With starts
            // 0, 7 and 12, aya 7 has two such starts and is on page 2. A lower bound would put it
            // on page 1.
            const int expected = static_cast<int>(std::upper_bound(starts.begin(), starts.end(), flat) - starts.begin());
            ASSERT_EQ(page, expected) << sura << ":" << a;
            ASSERT_GE(line, 1);
            ASSERT_LE(line, 15);
        }
    }
    short page = 0;
    short line = 0;
    e.getIyaInfo(1, 1, &page, &line);
    EXPECT_EQ(page, 1);
    e.getIyaInfo(2, 1, &page, &line);
    EXPECT_EQ(page, 2);
}

TEST(CompiledEngine, BandImagesShowTheRunInFullColour)
{
    Qalora& e = engine();
    const std::uint32_t ink = 0x00112233;
    // Keeps 30 % of a channel's distance from white, rounded. For 0x33, which is 51, the distance
    // 204 becomes 61 and the result is 194. Just the low byte is used, so callers shift the
    // channel they want down to it.
    auto tint = [](std::uint32_t c) { return static_cast<std::uint32_t>(255 - static_cast<int>(std::floor((255 - static_cast<int>(c & 0xFF)) * 0.3 + 0.5))); };
    const std::uint32_t dimmedInk = tint(ink) | tint(ink >> 8) << 8 | tint(ink >> 16) << 16; // 70 % of the way to white
    auto colours = [](const Dib& dib) {
        std::set<std::uint32_t> found;
        for (int y = 0; y < dib.height(); ++y)
            for (int x = 0; x < dib.width(); ++x) {
                const std::uint8_t* p = dib.row(y) + x * 3;
                found.insert(static_cast<std::uint32_t>(p[2]) | static_cast<std::uint32_t>(p[1]) << 8 | static_cast<std::uint32_t>(p[0]) << 16);
            }
        return found;
    };
    for (int section : {40, 5000, 10594}) {
        SCOPED_TRACE(section);
        long top = -1;
        const DibHandle band = e.getSection(static_cast<short>(section), static_cast<short>(section), ink, 0xE6FFFF, 0, 0, 0,
                                            false, &top, false);
        ASSERT_TRUE(band);
        EXPECT_EQ(band->width(), kWidth);
        const WaqfRecord_& w = Qalora::sm_WaqfRecords[static_cast<std::size_t>(section)];
        const PageScale f = scaleOf(w.page + 1);
        const auto tree = e.readPageTree(w.page + 1);
        // The band's top is expected at the baseline of the line above the run, or at 0 when the
        // run starts on the page's first line.
        const long T = w.firstLine > 0 ? tree->mainText().lines[static_cast<std::size_t>(w.firstLine - 1)].line.baseline : 0;
        // Rounding happens twice, once at three times the size and again after dividing by three,
        // and the expected value has to follow both steps. A product of 274.25 becomes 274, and a
        // third of that rounds to 91.
        EXPECT_EQ(top, std::lround(std::floor(T * 3 * f.S * 0.02 + 0.5) / 3.0));
        const auto shown = colours(*band);
        EXPECT_TRUE(shown.count(ink)) << "the run in full colour";
        EXPECT_TRUE(shown.count(dimmedInk)) << "the rest dimmed";
        // The same call with the show-all argument set. The dimmed colour must be gone, which
        // shows that it came from the words outside the run.
        const DibHandle all = e.getSection(static_cast<short>(section), static_cast<short>(section), ink, 0xE6FFFF, 0, 0, 0,
                                           true, &top, false);
        EXPECT_FALSE(colours(*all).count(dimmedInk)) << "show all";
    }
}

// The aya's words with their diacritics dropped, as a person types them.
std::vector<std::string> typedWords(const std::string& aya)
{
    std::vector<std::string> words;
    std::string current;
    for (char c : aya) {
        // Plain char may be signed, and then bytes from 0x80 up would be negative and fail the
        // range tests below.
        const auto b = static_cast<unsigned char>(c);
        const bool diacritic = std::string("%FJRUVcd").find(c) != std::string::npos || (b >= 0xF0 && b <= 0xF3) || b == 0xF5
            || b == 0xF6 || b == 0xF8 || b == 0xFA;
        const bool sign = std::string("!#$<>PT|").find(c) != std::string::npos || b == 0xBA || b == 0xD7 || b == 0xF7;
        if (c == ' ') {
            // A group made up entirely of dropped characters leaves nothing behind, so it adds no
            // empty word. The input "ab! ! c" gives "ab" and "c".
            if (!current.empty())
                words.push_back(current);
            current.clear();
        } else if (!diacritic && !sign) {
            current.push_back(c);
        }
    }
    // The last word has no space after it to close it.
    if (!current.empty())
        words.push_back(current);
    return words;
}

TEST(CompiledEngine, OpeningFramesAndTitleFramesAreDrawnAroundTheirText)
{
    Qalora& e = engine();
    // Every title from sura 3 on stands on the page of its aya 1 in a frame
    // of four pictures; pages 1 and 2 have their frame picture.
    std::map<int, int> titles;
    for (int sura = 3; sura <= qdf::kSuras; ++sura) {
        // Two lookups lead to the page: souraHead gives the running number of the sura's first
        // aya, and the aya table gives that aya's first section.
        const int first = Qalora::sm_IyaTabel[static_cast<std::size_t>(Qalora::sm_souraHead[sura - 1])];
        ++titles[Qalora::sm_WaqfRecords[static_cast<std::size_t>(first)].page + 1];
    }
    for (int page = 1; page <= qdf::kPages; ++page) {
        const auto tree = e.readPageTree(page);
        int pictures = 0;
        for (const QDFBlockTree& b : tree->blocks)
            pictures += b.block.kind == qdf::kImageBlock;
        // Indexing the map yields 0 for a page without titles, so such a page must have no
        // pictures. A page with two titles needs eight.
        EXPECT_EQ(pictures, page <= 2 ? 1 : 4 * titles[page]) << page;
    }

    // Drawn, a title's frame is teal and gold beside the title, and the
    // title's ink is still there between its strips.
    auto pageColour = [](const std::uint8_t* p) { return p[0] == 0xE6 && p[1] == 0xFF && p[2] == 0xFF; };
    auto dark = [](const std::uint8_t* p) { return p[0] < 90 && p[1] < 90 && p[2] < 90; };
    const CancelFlag none{0};
    auto drawn = [&](int page) {
        QDFPageShape_ shape;
        EXPECT_TRUE(e.GetPage(static_cast<short>(page), 0, kWidth, 40, 0, 0xE6FFFF, 0, &shape, false, &none, 0, -1, -1, false, false));
        // The shape ends with the lambda, so the image is moved out of it to the caller.
        return std::move(shape.mainText);
    };
    for (int page : {50, 604}) {
        const DibHandle dib = drawn(page);
        ASSERT_TRUE(dib);
        const PageScale f = scaleOf(page);
        const auto tree = e.readPageTree(page);
        for (const QDFBlockTree& b : tree->blocks) {
            // Block positions are in fifteenths of the word unit, so the limit is 3000 units wide
            // and the divisions by 15 below bring blocks to the scale px() expects.
            if (b.block.kind != qdf::kImageBlock || b.block.width < 3000 * 15)
                continue; // the end pieces
            const int y = f.my + px((b.block.y + b.block.height / 2) / 15.0, f.S);
            int framed = 0;
            // Walks along the picture's middle row. More than half of its width must differ from
            // the page colour, so gaps in the ornament are allowed but a missing picture is not.
            for (int x = f.mx + px(b.block.x / 15.0, f.S); x < f.mx + px((b.block.x + b.block.width) / 15.0, f.S); ++x)
                framed += !pageColour(dib->row(y) + x * 3);
            EXPECT_GT(framed, px(b.block.width / 15.0, f.S) / 2) << page;
        }
        // Half of the page's 20784 units, the width that comes to S * 415.68 pixels at 0.02 a
        // unit.
        const int middle = f.mx + px(10392, f.S);
        int ink = 0;
        // The 170 units taken off each end narrow the search to the inside of the frame, from 620
        // to 2330 units, and the dark test passes over lighter colours. What is counted is then
        // the title's own ink.
        for (int y = f.my + px(450 + 170, f.S); y < f.my + px(2500 - 170, f.S); ++y)
            for (int x = middle - px(2000, f.S); x < middle + px(2000, f.S); ++x)
                ink += dark(dib->row(y) + x * 3);
        EXPECT_GT(ink, 100) << "the title of page " << page << "'s first line";
    }
    const DibHandle opening = drawn(1);
    ASSERT_TRUE(opening);
    int frame = 0;
    for (int x = 0; x < opening->width(); ++x)
        frame += !pageColour(opening->row(opening->height() / 10) + x * 3);
    EXPECT_GT(frame, opening->width() * 9 / 10) << "the frame's field above the title";
}

TEST(CompiledEngine, SideBarsNameEveryPageAndMarkEveryQuarterOnce)
{
    Qalora& e = engine();
    int quarterMarks = 0;
    for (int page = 1; page <= qdf::kPages; ++page) {
        const auto tree = e.readPageTree(page);
        int positions = 0;
        for (const QDFBlockTree& b : tree->blocks) {
            if (b.block.kind != qdf::kTextBlock)
                continue;
            positions += b.block.subKind == qdf::kSideBar;
            quarterMarks += b.block.subKind == qdf::kExtraSideBar;
            // Both kinds of side bar must have exactly two lines. Ordinary text blocks are counted
            // in neither total.
            if (b.block.subKind == qdf::kSideBar || b.block.subKind == qdf::kExtraSideBar) {
                ASSERT_EQ(b.lines.size(), 2u) << page;
            }
        }
        EXPECT_EQ(positions, 1) << page;
    }
    // Sixty hizbs of four quarters each. The marks are totalled over the whole mushaf because a
    // page need not have one.
    EXPECT_EQ(quarterMarks, 240);
    // Drawn, the bar holds ink.
    const DibHandle bar = e.GetPosSideBar(50, 0xE6FFFF, false, 2);
    ASSERT_TRUE(bar);
    bool ink = false;
    for (int y = 0; y < bar->height() && !ink; ++y)
        for (int x = 0; x < bar->width() && !ink; ++x)
            ink = bar->row(y)[x * 3 + 1] < 200;
    EXPECT_TRUE(ink);
}

TEST(CompiledEngine, TajweedMarksLieOverTheirOwnGlyphs)
{
    Qalora& e = engine();
    std::map<int, int> byClass;
    for (int page = 1; page <= qdf::kPages; ++page) {
        const auto tree = e.readPageTree(page);
        for (const QDFLineTree& line : tree->mainText().lines)
            for (const QDFWordTree& word : line.words)
                for (const QDFGlyph_& g : word.glyphs) {
                    // Classes 41 to 60 are the colouring marks. Glyphs outside that range are
                    // passed over here and not counted.
                    if (g.cls < 41 || g.cls > 60)
                        continue;
                    ++byClass[g.cls];
                    // A mark repeats a glyph of its word, in the mark's format.
                    const bool over = std::any_of(word.glyphs.begin(), word.glyphs.end(), [&](const QDFGlyph_& o) {
                        // The partner must have a class below 41, or the mark would match itself.
                        // The same index and offsets mean that the colour falls exactly on the
                        // letter's shape.
                        return o.cls < 41 && o.index == g.index && o.dx == g.dx && o.dy == g.dy;
                    });
                    ASSERT_TRUE(over) << "page " << page;
                    // Formats divisible by 21 are those of the ink, and a mark in one of them
                    // would not show.
                    EXPECT_NE(g.format % 21, 0) << "not in the ink's format";
                }
    }
    // The rules that colour through the signs' classes, and the natural madd,
    // add no marks; the others all occur.
    for (int cls : {41, 53, 54})
        EXPECT_EQ(byClass.count(cls), 0u) << cls;
    for (int cls : {42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52})
        EXPECT_GT(byClass[cls], 10) << cls;
}

int inkOf(const Dib& dib)
{
    // Judged by the green byte alone, which is FF in the page colour. The limit of 160 leaves out
    // faint tints and light edges.
    int ink = 0;
    for (int y = 0; y < dib.height(); ++y)
        for (int x = 0; x < dib.width(); ++x)
            ink += dib.row(y)[x * 3 + 1] < 160;
    return ink;
}

TEST(CompiledEngine, FourteenFootersDrawTheLegendFourToARow)
{
    // The wide page shows its footers 95 high, four in a row of 554 pixels.
    Qalora& e = engine();
    ASSERT_EQ(Qalora::sm_NumFooters, 14);
    for (int block = 0; block < 14; ++block) {
        const Dib* footer = e.GetMasterFooter(block, 95, 0xE6FFFF);
        ASSERT_TRUE(footer) << block;
        EXPECT_EQ(footer->height(), 95);
        // At most 138 pixels each: four of 138 make 552, while four of 139 make 556 and would no
        // longer fit.
        EXPECT_LE(4 * footer->width(), 554) << block;
        EXPECT_GT(inkOf(*footer), 200) << "its name and what it says, drawn";
    }
}

TEST(CompiledEngine, SpreadsWithAPlaceOfProstrationSayItInTheirOwnFooter)
{
    // The spreads (odd page first) where the source text writes the sign of
    // prostration, found through the engine's sections.
    Qalora& e = engine();
    std::set<int> spreads;
    const auto text = mushafc::readQuranText(QINDAR_SOURCES_DIR);
    int flat = 0;
    for (const auto& sura : text)
        for (const auto& aya : sura.ayas) {
            if (aya.find(U'\u06E9') != std::u32string::npos) {
                // The section before the next aya's first is this aya's last, so a long aya is
                // placed on the page where it ends.
                const int last = Qalora::sm_IyaTabel[static_cast<std::size_t>(flat + 1)] - 1;
                const int page = Qalora::sm_WaqfRecords[static_cast<std::size_t>(last)].page + 1;
                // A spread is named by its odd page: page 176 is entered as 175, and 175 stays as
                // it is. The set merges ayas that share a spread.
                spreads.insert(page % 2 == 1 ? page : page - 1);
            }
            // Advances for every aya, with or without the sign, to stay in step with the aya
            // table.
            ++flat;
        }
    ASSERT_EQ(spreads.size(), 15u);
    const CancelFlag none{0};
    auto footersOf = [&](int page) {
        // Kept on the heap and returned whole, because one footer entry points to the image that
        // the shape itself owns. That image has to live as long as the entries are read.
        auto shape = std::make_unique<QDFPageShape_>();
        EXPECT_TRUE(e.GetPage(static_cast<short>(page), 0, kWidth, 95, 0, 0xE6FFFF, 0, shape.get(), false, &none, 3, -1, -1, false, false));
        return shape;
    };
    for (int odd : spreads)
        for (int page : {odd, odd + 1}) {
            const auto shape = footersOf(page);
            ASSERT_TRUE(shape->ownFooter) << page;
            // The spread's own footer stands in the eighth place, and both pages of the spread
            // must show it there.
            EXPECT_EQ(shape->footers[7], shape->ownFooter.get());
            EXPECT_EQ(shape->ownFooter->width(), e.GetMasterFooter(0, 95, 0xE6FFFF)->width()) << "one box like the others";
            EXPECT_GT(inkOf(*shape->ownFooter), 200) << page;
        }
    for (int page : {3, 4, 50, 604}) {
        const auto shape = footersOf(page);
        EXPECT_FALSE(shape->ownFooter) << page;
        // Without a place of prostration no image is made for the shape, yet each footer position
        // must still be filled.
        for (const Dib* footer : shape->footers)
            EXPECT_TRUE(footer) << page;
    }
}

TEST(CompiledEngine, EveryAyaHoldsItsOwnFirstAndLastWord)
{
    Qalora& e = engine();
    const QuranGlossary* glossary = Qalora::glossary();
    ASSERT_NE(glossary, nullptr);
    for (int sura = 1; sura <= qdf::kSuras; ++sura) {
        for (int a = 1; a <= glossary->suras()[static_cast<std::size_t>(sura - 1)].ayaCount; ++a) {
            // The words are searched for in their typed form, so the test also shows that the
            // search matches text without diacritics.
            const std::vector<std::string> words = typedWords(glossary->ayaText(sura, a));
            ASSERT_FALSE(words.empty()) << sura << ":" << a;
            short index = -1;
            short count = 0;
            ASSERT_TRUE(e.isTextInIya(sura, static_cast<short>(a), words.front().c_str(), 0x01, &index, &count))
                << sura << ":" << a << " first word";
            // The first word is a single word and must be reported as a match one word long. For
            // the last word just its presence is tested.
            EXPECT_EQ(count, 1);
            ASSERT_TRUE(e.isTextInIya(sura, static_cast<short>(a), words.back().c_str(), 0x01, &index, &count))
                << sura << ":" << a << " last word";
        }
    }
    // 2:1 is the disjoined letters alone: none of the basmala's words.
    const std::vector<std::string> basmala = typedWords(glossary->ayaText(1, 1));
    ASSERT_EQ(basmala.size(), 4u);
    for (const std::string& w : basmala) {
        short index = -1;
        short count = 0;
        // The basmala is drawn above 2:1 but must not count as part of its text, or a search for
        // it would also find this aya.
        EXPECT_FALSE(e.isTextInIya(2, 1, w.c_str(), 0x01, &index, &count));
    }
    short index = -1;
    short count = 0;
    // Sura 2 has 286 ayas, so 287 must give a plain refusal and not run on into sura 3.
    EXPECT_FALSE(e.isTextInIya(2, 287, basmala[0].c_str(), 0x01, &index, &count)) << "beyond the sura";
}

} // namespace
