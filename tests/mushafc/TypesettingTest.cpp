// How the compiler sets the text: kashida places and lengthened words,
// the pause signs over their words, and the measurements of a folder.

#include "mushafc/DataBuild.h"
#include "mushafc/Kashida.h"
#include "mushafc/LaidMushaf.h"
#include "mushafc/LayoutGeometry.h"
#include "mushafc/LayoutStats.h"
#include "mushafc/LineKashidas.h"
#include "mushafc/MushafText.h"
#include "mushafc/Sections.h"

#include "pixkit/FileException.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

using namespace mushafc;

namespace {

const Shaper& font()
{
    static const Shaper shaper(QINDAR_MUSHAF_FONT);
    return shaper;
}

const LaidMushaf& mushaf()
{
    static const std::unique_ptr<LaidMushaf> m = layOutMushaf(QINDAR_SOURCES_DIR, QINDAR_MUSHAF_FONT);
    return *m;
}

TEST(Kashida, PlacesOnlyBetweenJoinedLettersOutsideLigatures)
{
    // Each word with the characters a tatweel may go before, and the place
    // chosen among them.
    const struct {
        std::u32string word;
        std::vector<std::size_t> places;
        std::size_t best;
        int tier;
    } rows[] = {
        {U"\u0627\u0644\u0643\u062A\u0627\u0628", {2}, 2, 4},          // الكتاب: not after either alef
        {U"\u0644\u0627", {}, 0, 0},                                   // لا: one ligature
        {U"\u062F\u0627\u0631", {}, 0, 0},                             // دار: no letter joins forward
        {U"\u0633\u0644\u0627\u0645", {1}, 1, 1},                      // سلام: after the seen, not inside لا
        {U"\u0627\u0644\u0644\u0647", {}, 0, 0},                       // الله: the name is one ligature
        {U"\u0643\u062A\u0628", {1, 2}, 2, 3},                         // كتب: before the final letter
        {U"\u0642\u0648\u0645", {1}, 1, 3},                            // قوم: never after the waw
        {U"\u0645\u0633\u0637\u0648\u0631", {1, 2, 3}, 2, 1},          // مسطور: after the seen first
        {U"\u0641\u0631\u0639\u0648\u0646", {1, 3}, 3, 3},             // فرعون: not after ra or waw
        {U"\u0643\u0644\u0645\u0629", {3}, 3, 2},                      // كلمة: before the ta marbuta
        {U"\u0628\u064E\u0639\u06E1\u0636", {2, 4}, 4, 3},             // بَعۡض: past the marks, not before them
    };
    for (const auto& row : rows) {
        const std::vector<ShapedGlyph> shaped = font().shape(row.word, true);
        EXPECT_EQ(kashidaPositions(row.word, shaped), row.places) << row.word.size();
        const KashidaPlace best = bestKashidaPlace(row.word, shaped);
        EXPECT_EQ(best.tier, row.tier) << row.word.size();
        if (row.tier != 0) {
            EXPECT_EQ(best.at, row.best) << row.word.size();
        }
    }
}

TEST(Kashida, LengthenedWordKeepsItsTextAndEveryCharactersGlyph)
{
    // كَتَبَ lengthens before its final ba; قُلۡنَا before its final alef,
    // which the font joins with the tatweels into one long alef.
    for (const std::u32string& text : {std::u32string(U"\u0643\u064E\u062A\u064E\u0628\u064E"),
                                      std::u32string(U"\u0642\u064F\u0644\u06E1\u0646\u064E\u0627")}) {
        const MushafWord word = shapeWord(text, font(), false);
        ASSERT_GT(word.kashida.tier, 0) << text.size();
        std::set<std::uint32_t> clusters;
        for (const WordGlyph& g : word.glyphs)
            clusters.insert(g.cluster);
        std::int32_t previous = word.width;
        for (int n = 1; n <= kMaxTatweels; ++n) {
            const MushafWord longer = lengthenedWord(word, n, font());
            EXPECT_EQ(longer.text, word.text);
            EXPECT_EQ(longer.tatweels, n);
            EXPECT_GT(longer.width, previous) << n;
            previous = longer.width;
            // Every character keeps a glyph of its own cluster, so that its
            // tajweed mark still finds it; the tatweels have none.
            std::set<std::uint32_t> kept;
            for (const WordGlyph& g : longer.glyphs)
                if (g.cluster != kNoCluster)
                    kept.insert(g.cluster);
            EXPECT_EQ(kept, clusters) << text.size() << " with " << n;
        }
    }
}

TEST(Kashida, LineTakesNoMoreThanItsSlack)
{
    std::vector<MushafWord> line{shapeWord(U"\u0643\u062A\u0628", font(), false), shapeWord(U"\u0645\u0633\u0637\u0648\u0631", font(), false),
                                 shapeWord(U"\u062F\u0627\u0631", font(), false)};
    std::vector<const MushafWord*> words;
    for (MushafWord& w : line) {
        w.wordInAya = 1; // words of the text, not aya markers
        words.push_back(&w);
    }
    EXPECT_EQ(lengthenLine(words, 0, 1.2, font()).taken, 0);
    const Lengthening some = lengthenLine(words, 500, 1.2, font());
    EXPECT_GT(some.taken, 0);
    EXPECT_LE(some.taken, 500);
    EXPECT_TRUE(some.shapes[1]) << "the word with a seen is lengthened first";
    const Lengthening all = lengthenLine(words, 1e6, 1.2, font());
    ASSERT_TRUE(all.shapes[0] && all.shapes[1]);
    EXPECT_FALSE(all.shapes[2]) << "دار has nowhere to take a kashida";
    EXPECT_EQ(all.shapes[0]->tatweels, kMaxTatweels);
}

// Over the whole laid-out mushaf: each lengthened word's tatweels follow a
// letter that joins forward and are no part of the lam-alef ligature.
TEST(Kashida, CompiledWordsLengthenOnlyWhereLettersJoin)
{
    const std::u32string nonJoining = U"\u0621\u0622\u0623\u0624\u0625\u0627\u0629\u062F\u0630\u0631\u0632\u0648\u0671\u0640\u06E5\u06E6";
    int lengthened = 0;
    for (const LaidPage& page : mushaf().pages)
        for (const LaidLine& line : page.lines)
            for (const PlacedWord& placed : line.words) {
                if (!placed.lengthened())
                    continue;
                ++lengthened;
                const std::u32string& text = placed.word->text;
                const std::size_t at = placed.word->kashida.at;
                ASSERT_GT(at, 0u);
                ASSERT_LT(at, text.size());
                std::size_t before = at;
                while (before > 0 && ((text[before - 1] >= 0x064B && text[before - 1] <= 0x065F) || text[before - 1] == 0x0670
                                      || (text[before - 1] >= 0x06D6 && text[before - 1] <= 0x06ED && text[before - 1] != 0x06E5
                                          && text[before - 1] != 0x06E6)))
                    --before;
                ASSERT_GT(before, 0u);
                EXPECT_EQ(nonJoining.find(text[before - 1]), std::u32string::npos) << placed.word->sura << ":" << placed.word->aya;
                const bool lamAlef = text[before - 1] == 0x0644 && std::u32string(U"\u0622\u0623\u0625\u0627\u0671").find(text[at]) != std::u32string::npos;
                EXPECT_FALSE(lamAlef) << placed.word->sura << ":" << placed.word->aya;
                EXPECT_GE(placed.width, static_cast<std::int32_t>(placed.word->width * page.k)) << "a kashida lengthens its word";
            }
    EXPECT_GT(lengthened, 0);
}

// Pause signs sit a fixed gap above the ink under them, lowered (and moved
// along their word) only to clear the ink of the line above; those that
// cannot clear it sit as low as they may.
TEST(PauseSigns, SitCloseAboveTheirWordAndClearTheLineAbove)
{
    const LaidMushaf& m = mushaf();
    int signs = 0;
    int lowered = 0;
    for (const LaidPage& page : m.pages) {
        for (std::size_t l = 0; l < page.lines.size(); ++l)
            for (const PlacedWord& placed : page.lines[l].words) {
                const MushafWord& w = placed.shape();
                for (const WordGlyph& sign : w.glyphs) {
                    if (!isPauseSign(sign))
                        continue;
                    ++signs;
                    const std::int32_t gap = sign.ink.bottom - sign.y - inkUnderSign(w.glyphs, sign);
                    EXPECT_LE(gap, kPauseSignGap) << w.sura << ":" << w.aya;
                    EXPECT_GE(gap, kPauseSignLeastGap) << w.sura << ":" << w.aya;
                    lowered += gap < kPauseSignGap ? 1 : 0;
                    if (l == 0)
                        continue;
                    // The sign's top and the lowest ink above it, in glyph
                    // units upwards from this line's baseline.
                    const double pitch = geometry::baseline(page.page, static_cast<int>(l)) - geometry::baseline(page.page, static_cast<int>(l) - 1);
                    const double top = (sign.ink.top - sign.y) * page.k;
                    const double left = placed.x + (sign.x + sign.ink.left) * page.k;
                    const double right = placed.x + (sign.x + sign.ink.right) * page.k;
                    for (const PlacedWord& above : page.lines[l - 1].words)
                        for (const WordGlyph& g : above.shape().glyphs) {
                            if (g.ink.top <= g.ink.bottom || above.x + (g.x + g.ink.right) * page.k <= left
                                || above.x + (g.x + g.ink.left) * page.k >= right)
                                continue;
                            const double bottom = pitch - (g.y - g.ink.bottom) * page.k;
                            EXPECT_TRUE(top < bottom || gap == kPauseSignLeastGap)
                                << "page " << page.page << " line " << l + 1 << ": a pause sign reaches the line above and is not lowered";
                        }
                }
            }
    }
    EXPECT_GT(signs, 4000);
    EXPECT_GT(lowered, 0) << "some signs come under the line above";
}

// The measurements of a compiled folder agree with the layout it was
// compiled from, and a folder that is not there is an error.
TEST(LayoutStats, MeasureTheFolderAsItWasLaidOut)
{
    const LaidMushaf& m = mushaf();
    QTemporaryDir dir;
    const std::vector<Section> sections = buildSections(m.ayas);
    writeFolder(buildFolder(buildInputFor(m, sections, QINDAR_MUSHAF_FONT)), dir.path().toStdString());
    const LayoutStats stats = measureFolder(dir.path().toStdString(), m.ayas, font());
    ASSERT_EQ(stats.pageSizes.size(), m.pages.size());
    int lengthened = 0;
    for (const LaidPage& page : m.pages) {
        EXPECT_NEAR(stats.pageSizes[static_cast<std::size_t>(page.page - 1)], kPageScales[page.scale], 0.001) << page.page;
        for (const LaidLine& line : page.lines)
            for (const PlacedWord& w : line.words)
                lengthened += w.lengthened() ? 1 : 0;
    }
    int counted = 0;
    for (const LineSpacing& line : stats.lines) {
        counted += line.kashidas;
        EXPECT_GE(line.widest, 0) << "page " << line.page << " line " << line.line << ": words overlap";
    }
    EXPECT_EQ(counted, lengthened);
    const auto wide = std::count_if(stats.lines.begin(), stats.lines.end(), [](const LineSpacing& l) { return l.widest > 2.5; });
    EXPECT_LE(static_cast<std::size_t>(wide) * 100, stats.lines.size()) << "more than 1 % of lines open a space over 2.5 × natural";
    EXPECT_GT(stats.pauseSigns, 4000);
    EXPECT_THROW(measureFolder(dir.filePath("missing").toStdString(), m.ayas, font()), FileException);
}

// A page is set below 85 % only where its text cannot have the room: an
// opening page in its narrow frame, or a page whose sura headers and
// basmalas take lines from its text.
TEST(LayoutStats, PagesBelowEightyFivePercentGiveLinesToHeaders)
{
    for (const LaidPage& page : mushaf().pages) {
        if (kPageScales[page.scale] >= 0.85 - 1e-9)
            continue;
        const auto headers = std::count_if(page.lines.begin(), page.lines.end(), [](const LaidLine& l) { return l.kind != LineKind::Text && l.kind != LineKind::Empty; });
        EXPECT_TRUE(page.page <= 2 || headers >= 2) << "page " << page.page << " is set at " << kPageScales[page.scale] << " with " << headers << " header lines";
    }
}

TEST(LayoutStats, EndWithTheSummaryLine)
{
    LayoutStats stats;
    stats.pageSizes = {1.0, 0.95, 0.8, 1.0};
    stats.lines = {{1, 1, 1.2, 0}, {2, 1, 2.6, 1}, {3, 4, 1.0, 2}, {4, 2, 2.5, 0}};
    std::ostringstream out;
    printStats(stats, out);
    const std::string text = out.str();
    EXPECT_NE(text.find("  95 %    1: 2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("kashidas: 3;"), std::string::npos) << text;
    const std::string last = "text size: 2 pages below 100 %, 1 below 85 %; widest space over 2.5 × natural: 25.0 % of lines\n";
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last) << text;
}

} // namespace
