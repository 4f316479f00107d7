/*
 * Lays out the whole mushaf once and checks what the compiler makes of it, from single characters
 * up to a folder that the reader can load. The tests share one Compiled object, which holds the
 * laid mushaf and the sections built from its ayas, and they treat it as read-only. The text,
 * section, page and table tests look at these results in memory. The folder test writes them to a
 * temporary directory and has to construct the Qalora engine before it reads that class's static
 * tables. It then spoils the folder in two ways and expects checkFolder to name the page each
 * time.
 */
#include "mushafc/DataBuild.h"
#include "mushafc/FolderCheck.h"
#include "mushafc/LaidMushaf.h"
#include "mushafc/LayoutGeometry.h"
#include "mushafc/MushafText.h"
#include "mushafc/PageLayout.h"
#include "mushafc/Sections.h"
#include "mushafc/StructureTables.h"

#include "qalora/CodePage1256.h"
#include "qalora/Qalora.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

using namespace mushafc;

namespace {

// The sources, shaped and laid out once for all tests.
struct Compiled {
    // Members are initialised in the order they are declared, so this one has to stay first: the
    // references below read through it, and `sections` is built from `ayas`. They refer into the
    // laid mushaf and do not own their data.
    std::unique_ptr<LaidMushaf> mushaf = layOutMushaf(QINDAR_SOURCES_DIR, QINDAR_MUSHAF_FONT);
    const std::vector<SourceSura>& text = mushaf->text;
    const DivisionStarts& starts = mushaf->starts;
    const Shaper& shaper = *mushaf->shaper;
    const std::vector<MushafAya>& ayas = mushaf->ayas;
    const LayoutInput& layout = mushaf->layout;
    const std::vector<LaidPage>& pages = mushaf->pages;
    std::vector<Section> sections = buildSections(ayas);
};

// The first caller pays for shaping and layout; later calls return the same object. PageLayout
// depends on this, since it compares the addresses of words.
const Compiled& compiled()
{
    static const Compiled c;
    return c;
}

TEST(MushafText, NormalisedForTheFont)
{
    // Each row holds one character and what it must become. The result may be empty, as for
    // U+2009, so normalising can shorten a text, and the last two rows must pass through
    // unchanged.
    const struct {
        char32_t from;
        std::u32string to;
    } rows[] = {{0x0657, U"\u08F0"}, {0x065E, U"\u08F1"}, {0x0656, U"\u08F2"}, {0x0652, U"\u06DF"},
                {0x0653, U"\u06E4"}, {0x2009, U""},       {0x06E1, U"\u06E1"}, {0x0628, U"\u0628"}};
    for (const auto& row : rows)
        EXPECT_EQ(normaliseForFont(std::u32string(1, row.from)), row.to) << std::hex << static_cast<unsigned>(row.from);
}

TEST(MushafText, GlossaryBytesFallInTheirClasses)
{
    // Every byte of the encoded text is a letter, a space, a diacritic or a
    // sign of the glossary's classes, so that the search can skip what it must.
    const std::string diacritics = "%FJRUVcd\xF0\xF1\xF2\xF3\xF5\xF6\xF8\xFA";
    const std::string signs = "!$<>PT|\xBA\xD7\xF7";
    const std::string letterForms = "e^EWCK\\";
    for (const SourceSura& sura : compiled().text)
        for (const std::u32string& aya : sura.ayas)
            for (char c : toCodePage1256(aya)) {
                // Plain char may be signed, and then a byte such as 0xC1 would be negative and
                // fall outside the range tested next.
                const auto b = static_cast<unsigned char>(c);
                // 0xD7 lies within the range of the letters but is listed among the signs above,
                // so it is taken out here.
                const bool letter = b >= 0xC1 && b <= 0xED && b != 0xD7;
                ASSERT_TRUE(letter || c == ' ' || diacritics.find(c) != std::string::npos
                            || signs.find(c) != std::string::npos || letterForms.find(c) != std::string::npos)
                    << "byte " << static_cast<int>(b);
            }
    // The glossary's basmala is 39 characters with the space that follows it.
    EXPECT_EQ(toCodePage1256(compiled().text[0].ayas[0]).size() + 1, 39u);
}

TEST(Sections, ExactCountInAyaOrder)
{
    const std::vector<Section>& sections = compiled().sections;
    ASSERT_EQ(sections.size(), static_cast<std::size_t>(qdf::kSections));
    // One counter for each aya, indexed by the flat aya number that the sections carry.
    std::vector<int> perAya(qdf::kAyas, 0);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Section& s = sections[i];
        ++perAya[static_cast<std::size_t>(s.flatAya)];
        // Sections of the same aya must follow each other without gap or overlap: if one ends at
        // word 3, the next starts at word 4. When the aya changes, the count of words starts again
        // at 0.
        if (i > 0 && sections[i - 1].flatAya == s.flatAya) {
            EXPECT_EQ(sections[i - 1].lastWord + 1, s.firstWord) << i;
        } else {
            EXPECT_EQ(s.firstWord, 0) << i;
        }
        EXPECT_LE(s.firstWord, s.lastWord);
    }
    // A right total could still hide an aya without sections if another had one too many, so each
    // aya is looked at by itself.
    for (int a = 0; a < qdf::kAyas; ++a)
        ASSERT_GE(perAya[static_cast<std::size_t>(a)], 1) << a;
    // The rows that the recitation tables tell.
    EXPECT_EQ(perAya[static_cast<std::size_t>(Qalora::flatAya(2, 2))], 3) << "2:2 pauses at its paired dots";
    // The same 17 comes back in the StructureTables test as the number of segments with the value
    // 2282.
    EXPECT_EQ(perAya[static_cast<std::size_t>(Qalora::flatAya(2, 282))], 17);
    for (int a = 1; a <= 7; ++a)
        EXPECT_EQ(perAya[static_cast<std::size_t>(Qalora::flatAya(1, a))], 1) << "1:" << a;
    for (int a = 1; a <= 6; ++a)
        EXPECT_EQ(perAya[static_cast<std::size_t>(Qalora::flatAya(114, a))], 1) << "114:" << a;
}

TEST(PageLayout, EveryWordOnceInOrderInsideItsLine)
{
    const Compiled& c = compiled();
    // Words are compared by address, not by text. The lines must therefore point at the very words
    // held in `ayas`; equal copies would fail, and so would two equal words that changed places.
    std::vector<const MushafWord*> order;
    for (const LaidPage& page : c.pages) {
        ASSERT_EQ(page.lines.size(), 15u);
        for (const LaidLine& line : page.lines) {
            if (line.kind != LineKind::Text)
                continue;
            ASSERT_FALSE(line.words.empty()) << "page " << page.page;
            EXPECT_FALSE(line.words.front().word->ayaEnd()) << "page " << page.page << ": a line starts with an aya's end marker";
            // The left edge of the last word placed, starting from the right edge of the text.
            // With `right` at 500, a word 80 wide may stand at 420 at most, and `right` then
            // becomes 420. Words may touch but not overlap.
            std::int32_t right = geometry::kTextWidth;
            for (const PlacedWord& w : line.words) {
                EXPECT_GE(w.x, 0) << "page " << page.page;
                EXPECT_LE(w.x + w.width, right) << "page " << page.page << ": words overlap or run right to left wrongly";
                right = w.x;
                order.push_back(w.word);
            }
        }
    }
    std::vector<const MushafWord*> expected;
    for (const MushafAya& aya : c.ayas)
        for (const MushafWord& w : aya.words)
            expected.push_back(&w);
    // Equality of the two lists covers a missing word, a repeated word and a wrong order at once.
    EXPECT_EQ(order, expected);
}

TEST(CompiledFolder, LoadsAndPutsEachAyaWhereItsPageStarts)
{
    const Compiled& c = compiled();
    QTemporaryDir dir;
    // The folder stays in memory after it is written, because a page of it is altered further down
    // and written again.
    CompiledFolder folder = buildFolder(buildInputFor(*c.mushaf, c.sections, QINDAR_MUSHAF_FONT));
    writeFolder(folder, dir.path().toStdString());

    // Constructing the engine reads the folder and fills the static tables of Qalora, so no check
    // on those tables may move above this line.
    auto engine = std::make_unique<Qalora>(false, dir.path().toStdString());
    EXPECT_EQ(Qalora::sm_NumPages, 604);
    for (int page = 1; page <= qdf::kPages; ++page) {
        // Follows a page to its first aya, from there to the first section of that aya, and from
        // there to the section's record. The record counts pages from 0, so page 1 must lead to a
        // record that says 0. The page table has to reach the same section directly.
        const int flat = c.starts.pages[static_cast<std::size_t>(page - 1)];
        const int section = Qalora::sm_IyaTabel[static_cast<std::size_t>(flat)];
        ASSERT_EQ(Qalora::sm_WaqfRecords[static_cast<std::size_t>(section)].page, page - 1) << page;
        ASSERT_EQ(Qalora::sm_PgId[static_cast<std::size_t>(page - 1)], section) << page;
    }
    // Every word of every text line has a hit record of its section.
    for (int page : {3, 262, 604}) {
        const auto tree = engine->readPageTree(page);
        ASSERT_TRUE(tree);
        for (int l = 0; l < qdf::kLinesPerPage; ++l) {
            const auto& words = tree->mainText().lines[static_cast<std::size_t>(l)].words;
            const auto& hits = Qalora::sm_SensitiveLines[static_cast<std::size_t>((page - 1) * 15 + l)].hits;
            const LaidLine& laid = c.pages[static_cast<std::size_t>(page - 1)].lines[static_cast<std::size_t>(l)];
            if (laid.kind != LineKind::Text)
                continue;
            ASSERT_EQ(hits.size(), words.size()) << page << ":" << l;
            for (std::size_t w = 0; w < words.size(); ++w) {
                // The middle of the word is tested, not its edges, so a hit area may be somewhat
                // wider or narrower than the ink and still pass.
                const int middle = words[w].word.x + words[w].word.width / 2;
                EXPECT_TRUE(hits[w].left < middle && middle < hits[w].right);
            }
        }
    }
    engine.reset();

    // The check mode passes the folder, and finds a page table that has
    // slipped by one.
    std::ostringstream report;
    // The result is 0 for a folder in order and greater when something is found; the findings
    // themselves go to `report`, which is printed if the test fails.
    EXPECT_EQ(checkFolder(dir.path().toStdString(), c.starts, report), 0) << report.str();
    std::vector<std::int16_t> slipped(c.starts.pages.size());
    // The false table counts up by one for each page from flatAya(1, 1), as if each page held a
    // single aya. Page 2 is the one the report is searched for.
    for (std::size_t p = 0; p < slipped.size(); ++p)
        slipped[p] = static_cast<std::int16_t>(Qalora::flatAya(1, 1) + p);
    writers::writeFile(dir.filePath("PgId.tbl").toStdString(), writers::writePgIdTable(slipped));
    // The report is emptied before each run; otherwise text left from an earlier run could satisfy
    // the search below.
    report.str("");
    EXPECT_GT(checkFolder(dir.path().toStdString(), c.starts, report), 0);
    EXPECT_NE(report.str().find("page starts: page 2"), std::string::npos) << report.str();

    // A page whose kind does not show the footer of its own that it has
    // (page 39 notes the seen of 2:245).
    folder.pages.pages[38].kind = 10;
    // Only the file of the page table was spoiled above, not the folder in memory, so what is
    // written here differs from the first folder in the kind of page 39 alone, at index 38.
    writeFolder(folder, dir.path().toStdString());
    report.str("");
    EXPECT_GT(checkFolder(dir.path().toStdString(), c.starts, report), 0);
    EXPECT_NE(report.str().find("page kinds: page 39: kind 10 with a footer of its own"), std::string::npos) << report.str();
}

TEST(StructureTables, MeetTheRowsTheReaderKnows)
{
    const Compiled& c = compiled();
    const StructureTables t = buildStructureTables(c.text, c.starts, c.pages, c.sections);
    // number, ayas, page, line, Makki, juz, hizb, quarter
    const int suraRows[][8] = {{1, 7, 1, 0xFF, 1, 1, 1, 0},   {2, 286, 2, 0xFF, 0, 1, 1, 0}, {3, 200, 50, 1, 0, 3, 5, 3},
                               {4, 176, 77, 1, 0, 4, 8, 2},   {9, 129, 187, 1, 0, 10, 19, 2}, {55, 78, 531, 5, 0, 27, 54, 0},
                               {114, 6, 604, 10, 1, 30, 60, 3}};
    for (const auto& row : suraRows) {
        const SuraRecord& r = t.suras[static_cast<std::size_t>(row[0] - 1)];
        // Puts the sura's number into the message of any check that fails below, since the checks
        // themselves do not tell which row they belong to.
        SCOPED_TRACE(row[0]);
        EXPECT_EQ(r.number, row[0]);
        EXPECT_EQ(r.ayas, row[1]);
        EXPECT_EQ(r.page, row[2]);
        EXPECT_EQ(r.line, row[3]);
        EXPECT_EQ(r.makki, row[4]);
        EXPECT_EQ(r.juz, row[5]);
        EXPECT_EQ(r.hizb, row[6]);
        EXPECT_EQ(r.quarter, row[7]);
    }
    EXPECT_EQ(t.suras[2].nameBytes(), "\xC7\xE1 \xDA\xE3\xD1\xC7\xE4") << "the space in the name of sura 3";
    // The columns are page, first sura, second, third and juz. A slot without a sura holds 0xFF:
    // page 591 fills two of the three, page 601 all of them.
    const int pageRows[][5] = {{1, 1, 0xFF, 0xFF, 1},    {21, 2, 0xFF, 0xFF, 1},   {22, 2, 0xFF, 0xFF, 2},
                               {106, 5, 0xFF, 0xFF, 6},  {121, 5, 0xFF, 0xFF, 6},  {591, 86, 87, 0xFF, 30},
                               {601, 103, 104, 105, 30}, {604, 112, 113, 114, 30}};
    for (const auto& row : pageRows) {
        const PageRecord& r = t.pages[static_cast<std::size_t>(row[0] - 1)];
        // Comparing the fields as one list prints the whole record when a single field is wrong.
        EXPECT_EQ((std::vector<int>{r.sura, r.second, r.third, r.juz}), (std::vector<int>{row[1], row[2], row[3], row[4]}))
            << "page " << row[0];
    }
    const int juzRows[][4] = {{1, 1, 1, 1}, {2, 22, 2, 142}, {3, 42, 2, 253}, {4, 62, 3, 93}, {30, 582, 78, 1}};
    for (const auto& row : juzRows) {
        const JuzRecord& r = t.juz[static_cast<std::size_t>(row[0] - 1)];
        EXPECT_EQ((std::vector<int>{r.juz, r.page, r.sura, r.aya}), (std::vector<int>(row, row + 4)));
    }
    // The columns are hizb, quarter, page, aya and sura. The aya comes before the sura here, the
    // other way round from the rows of the juz.
    const int quarterRows[][5] = {{1, 0, 1, 1, 1}, {1, 1, 5, 26, 2}, {1, 2, 7, 44, 2}, {1, 3, 9, 60, 2}, {2, 0, 11, 75, 2}, {60, 3, 599, 9, 100}};
    for (const auto& row : quarterRows) {
        // Four quarters to a hizb, with hizb counted from 1 and quarter from 0: hizb 2 quarter 0
        // is at index 4, hizb 60 quarter 3 at index 239.
        const QuarterRecord& r = t.quarters[static_cast<std::size_t>((row[0] - 1) * 4 + row[1])];
        EXPECT_EQ((std::vector<int>{r.hizb, r.quarter, r.page, r.aya, r.sura}), (std::vector<int>(row, row + 5)));
    }
    ASSERT_EQ(t.segments.size(), 10596u);
    EXPECT_TRUE(std::is_sorted(t.segments.begin(), t.segments.end()));
    // A segment's value is sura * 1000 + aya, so 2002 is 2:2. The seven ayas of sura 1 take
    // indices 0 to 6 and 2:1 takes index 7, which puts the three sections of 2:2 at 8 to 10.
    EXPECT_EQ(std::vector<int>(t.segments.begin() + 8, t.segments.begin() + 11), (std::vector<int>{2002, 2002, 2002}));
    EXPECT_EQ(std::count(t.segments.begin(), t.segments.end(), 2282), 17);
    for (int a = 1; a <= 6; ++a)
        EXPECT_EQ(t.segments[static_cast<std::size_t>(10588 + a)], 114000 + a);
    // The last entry, at index 10595, is one past 114:6 and closes the table; no aya has that
    // number.
    EXPECT_EQ(t.segments.back(), 114007);
}

} // namespace
