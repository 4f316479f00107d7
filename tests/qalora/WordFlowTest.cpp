#include "MarkSpread.h"
#include "WordFlow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A source line of words `width` glyph units wide whose left edges are at `xs`.
QDFLineTree sourceLine(std::initializer_list<std::int16_t> xs, std::int16_t width)
{
    QDFLineTree line;
    for (std::int16_t x : xs) {
        QDFWordTree w;
        w.word.x = x;
        w.word.width = width;
        line.words.push_back(w);
    }
    return line;
}

// One pixel a glyph unit over a 3000-pixel layout: lines start at 2925 and
// no word may start left of 75.
constexpr qalora::FlowFrame kFrame{3000, 1.0, 1850};

TEST(WordFlow, KeepsSourceDistancesAndSpacesSourceLines)
{
    const QDFLineTree a = sourceLine({800, 500}, 200);
    const QDFLineTree b = sourceLine({900}, 100);
    const qalora::WordFlow flow = qalora::flowWords({{3, 0, &a, 0, 1}, {3, 1, &b, 0, 0}}, kFrame);
    ASSERT_EQ(flow.words.size(), 3u);
    ASSERT_EQ(flow.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(flow.words[0].x, 2925 - 200 - 400); // the first word of a source line
    EXPECT_DOUBLE_EQ(flow.words[1].x, 2325 - 300);       // its distance in the source
    EXPECT_DOUBLE_EQ(flow.words[2].x, 2025 - 100 - 400); // the next source line, one gap on
    EXPECT_EQ(flow.words[2].line, 1);
    EXPECT_EQ(flow.lines[0].leftover, 1525 - 75);
}

TEST(WordFlow, WrapsAtTheLeftLimitAndMeasuresWhatIsLeft)
{
    // The third word would start at 2225 - 2400 < 75.
    const QDFLineTree a = sourceLine({2400, 1200, 0}, 300);
    const qalora::WordFlow flow = qalora::flowWords({{5, 2, &a, 0, 2}}, kFrame);
    ASSERT_EQ(flow.lines.size(), 2u);
    EXPECT_EQ(flow.words[1].outputLine, 0);
    EXPECT_EQ(flow.words[2].outputLine, 1);
    EXPECT_DOUBLE_EQ(flow.words[2].x, 2925 - 300); // no gap after a wrap
    EXPECT_EQ(flow.lines[1].baseline, 1850 + qalora::kFlowLinePitch);
    EXPECT_EQ(flow.lines[0].leftover, 1025 - 75);
    EXPECT_EQ(flow.lines[1].leftover, 2625 - 75);
}

TEST(WordFlow, AWordWiderThanTheLineStaysAlone)
{
    const QDFLineTree a = sourceLine({0, 0}, 4000);
    const qalora::WordFlow flow = qalora::flowWords({{5, 0, &a, 0, 1}}, kFrame);
    ASSERT_EQ(flow.lines.size(), 2u);
    EXPECT_EQ(flow.words[0].outputLine, 0);
    EXPECT_EQ(flow.words[1].outputLine, 1);
    EXPECT_EQ(flow.lines[0].leftover, 0);
}

TEST(WordFlow, AnAyaEndMarkerTakesTheWordBeforeItToTheNextLine)
{
    // The third word, the marker, would start at 2225 - 2400 < 75.
    QDFLineTree a = sourceLine({2400, 1200, 0}, 300);
    a.words[2].word.kind = qdf::kSectionEndWord;
    const qalora::WordFlow marked = qalora::flowWords({{5, 2, &a, 0, 2}}, kFrame);
    ASSERT_EQ(marked.lines.size(), 2u);
    EXPECT_EQ(marked.words[0].outputLine, 0);
    EXPECT_EQ(marked.words[1].outputLine, 1);
    EXPECT_EQ(marked.words[2].outputLine, 1);
    EXPECT_DOUBLE_EQ(marked.words[1].x, 2925 - 300);
    EXPECT_DOUBLE_EQ(marked.words[2].x, 2925 - 300 - 1200); // its distance in the source
    EXPECT_EQ(marked.lines[0].leftover, 2225 - 75);

    // A word that ends a section but has letters wraps alone.
    a.words[2].text = {0xC7};
    const qalora::WordFlow lettered = qalora::flowWords({{5, 2, &a, 0, 2}}, kFrame);
    EXPECT_EQ(lettered.words[1].outputLine, 0);
    EXPECT_EQ(lettered.words[2].outputLine, 1);
}

TEST(WordFlow, AMarkerAfterAWordAloneOnItsLineWrapsAlone)
{
    QDFLineTree a = sourceLine({2000, 0}, 2000);
    a.words[1].word.kind = qdf::kSectionEndWord;
    const qalora::WordFlow flow = qalora::flowWords({{5, 0, &a, 0, 1}}, kFrame);
    ASSERT_EQ(flow.lines.size(), 2u);
    EXPECT_EQ(flow.words[0].outputLine, 0);
    EXPECT_EQ(flow.words[1].outputLine, 1);
}

TEST(MarkSpread, MovesMarksThatShareALine)
{
    struct Case {
        const char* what;
        std::vector<int> lengths;
        std::vector<double> moved; // from the shared baseline
    };
    const Case cases[] = {
        {"one stays", {3}, {0}},
        {"two long", {3, 4}, {-280, 280}},
        {"two short stay", {2, 2}, {0, 0}},
        {"three, the first two short", {2, 2, 5}, {-280, -280, 280}},
        {"three, the first short", {2, 5, 5}, {-700, 0, 700}},
        {"three, the last two short", {5, 2, 2}, {-280, 280, 280}},
        {"three long", {5, 5, 5}, {-700, 0, 700}},
        {"four short", {2, 2, 2, 2}, {-280, -280, 280, 280}},
        {"four, the first two short", {2, 2, 5, 5}, {-700, -700, 0, 700}},
        {"four, all but the second short", {2, 5, 2, 2}, {-700, 0, 700, 700}},
        {"four, the middle two short", {5, 2, 2, 5}, {-700, 0, 0, 700}},
        {"four, the last two short", {5, 5, 2, 2}, {-700, 0, 700, 700}},
        {"four long", {5, 5, 5, 5}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<qalora::SpreadMark> marks;
        for (int length : c.lengths)
            marks.push_back({length, 5000});
        qalora::spreadMarks(marks);
        for (std::size_t i = 0; i < marks.size(); ++i)
            EXPECT_DOUBLE_EQ(marks[i].baseline - 5000, c.moved[i]) << i;
    }
}

TEST(MarkSpread, TakesEachLineOnItsOwn)
{
    // Five on one line are four and then one; marks of other lines stay.
    std::vector<qalora::SpreadMark> marks = {{2, 100}, {2, 100}, {2, 100}, {2, 100}, {3, 100}, {3, 900}, {3, 1700}, {3, 1700}};
    qalora::spreadMarks(marks);
    const double expected[] = {-180, -180, 380, 380, 100, 900, 1420, 1980};
    for (std::size_t i = 0; i < marks.size(); ++i)
        EXPECT_DOUBLE_EQ(marks[i].baseline, expected[i]) << i;
}

} // namespace
