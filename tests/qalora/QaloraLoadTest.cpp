/*
 * Writes a data folder from a DataFolderSpec, loads it with Qalora and compares the static tables
 * and page trees with what was written. The specification is thus the expected result, and a
 * change to the format has to be made in both writer and reader. Since the tables are shared by
 * all Qalora objects, each test lets its objects go before the next one loads another folder. The
 * remaining tests cover numbering, partial page files, shared loading, chunk order and absent
 * optional files.
 */
#include "support/DataFolder.h"
#include "support/TestFonts.h"

#include "qalora/Qalora.h"

#include "pixkit/FileException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Expected value of a dimmed colour, worked out apart from the engine, with red in the lowest
// byte.
std::uint32_t dimmed(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    // Keeps three tenths of each channel's distance from white, rounded to the nearest whole
    // number with halves going up. For 10 the distance 245 gives 73.5, rounded to 74, so the
    // result is 181; 255 stays 255.
    auto tint = [](int c) { return static_cast<std::uint32_t>(255 - static_cast<int>(std::floor((255 - c) * 0.3 + 0.5))); };
    return tint(r) | tint(g) << 8 | tint(b) << 16;
}

// Walks both trees in step, from block to line to word to glyph. The size checks are ASSERTs
// because the loops index the written side by the read side's counts; a failed one leaves only
// this helper, and the calling test goes on.
void expectSameTree(const QDFBlockTree& read, const writers::BlockOut& written)
{
    EXPECT_EQ(read.block.kind, written.kind);
    EXPECT_EQ(read.block.subKind, written.subKind);
    EXPECT_EQ(read.block.x, written.x);
    EXPECT_EQ(read.block.height, written.height);
    ASSERT_EQ(read.lines.size(), written.lines.size());
    for (std::size_t l = 0; l < read.lines.size(); ++l) {
        EXPECT_EQ(read.lines[l].line.baseline, written.lines[l].baseline);
        EXPECT_EQ(read.lines[l].line.extent2, written.lines[l].extent2);
        ASSERT_EQ(read.lines[l].words.size(), written.lines[l].words.size());
        for (std::size_t w = 0; w < read.lines[l].words.size(); ++w) {
            const QDFWordTree& r = read.lines[l].words[w];
            const writers::WordOut& o = written.lines[l].words[w];
            EXPECT_EQ(std::string(r.text.begin(), r.text.end()), o.text);
            EXPECT_EQ(r.word.x, o.x);
            EXPECT_EQ(r.word.width, o.width);
            EXPECT_EQ(r.word.kind, o.kind);
            ASSERT_EQ(r.glyphs.size(), o.glyphs.size());
            for (std::size_t g = 0; g < r.glyphs.size(); ++g) {
                EXPECT_EQ(r.glyphs[g].index, o.glyphs[g].index);
                EXPECT_EQ(r.glyphs[g].dx, o.glyphs[g].dx);
                EXPECT_EQ(r.glyphs[g].dy, o.glyphs[g].dy);
                EXPECT_EQ(r.glyphs[g].format, o.glyphs[g].format);
                EXPECT_EQ(r.glyphs[g].cls, o.glyphs[g].cls);
            }
        }
    }
}

TEST(QaloraLoad, ReadsBackEverythingWritten)
{
    const DataFolderSpec spec = DataFolderSpec::standard();
    const DataFolder folder(spec);
    {
        // The inner scope ends this object's life before the last checks, which look at what its
        // destructor leaves behind.
        const Qalora engine(true, folder.path());
        ASSERT_EQ(Qalora::sm_Active, 1);
        ASSERT_EQ(Qalora::sm_NumFonts, 2);
        EXPECT_STREQ(Qalora::sm_FontList[0].name, kAmiriQuranFamily);
        EXPECT_STREQ(Qalora::sm_FontList[1].name, "Plain Face");
        ASSERT_NE(Qalora::installedFonts(), nullptr);
        // Both fonts are listed in sm_FontList, yet only one family is expected among the
        // installed ones.
        EXPECT_EQ(Qalora::installedFonts()->installedFamilies(), std::vector<std::string>{kAmiriQuranFamily});

        EXPECT_EQ(Qalora::sm_NumImages, 1);
        EXPECT_EQ(Qalora::sm_Images[0].size, static_cast<int>(spec.resources.images[0].size()));
        ASSERT_EQ(Qalora::sm_NumColors, 3);
        // Red sits in the lowest byte: 200, 30 and 10 pack to 0x0A1EC8.
        EXPECT_EQ(Qalora::sm_Colors[1], 200u | 30u << 8 | 10u << 16);
        EXPECT_EQ(Qalora::sm_DimmedColors[0], dimmed(0, 0, 0));
        // The channels 10, 100 and 250 become 181, 208 and 253. Each product ends in a half, so
        // this entry also pins down the rounding direction.
        EXPECT_EQ(Qalora::sm_DimmedColors[2], dimmed(10, 100, 250));
        ASSERT_EQ(Qalora::sm_NumFormatsRes, 2);
        EXPECT_EQ(Qalora::sm_QDFFormatRes[1].style, qdf::kBold | qdf::kUnderline);
        EXPECT_EQ(Qalora::sm_QDFFormatRes[1].colour, 2);
        ASSERT_EQ(Qalora::sm_NumFooters, 1);
        expectSameTree(Qalora::sm_FooterBlocks[0], spec.resources.footers[0]);
        EXPECT_EQ(Qalora::sm_QDFFormatPages.size(), 2u);

        EXPECT_EQ(Qalora::sm_NumPages, 604);
        EXPECT_EQ(Qalora::pageOffset(), 0);
        // Page numbers count from 1 up to the last page, 604.
        for (int page : {1, 2, 3, 262, 604}) {
            SCOPED_TRACE(page);
            const auto tree = engine.readPageTree(page);
            ASSERT_TRUE(tree);
            const writers::PageOut written = DataFolderSpec::standardPage(page);
            EXPECT_EQ(tree->page.kind, written.kind);
            ASSERT_EQ(tree->blocks.size(), written.blocks.size());
            for (std::size_t b = 0; b < written.blocks.size(); ++b)
                expectSameTree(tree->blocks[b], written.blocks[b]);
            EXPECT_EQ(tree->mainText().block.subKind, qdf::kMainText);
            EXPECT_EQ(tree->mainText().lines.size(), 2u);
        }
        // A number outside 1 to 604 gives an empty result, not an exception.
        EXPECT_FALSE(engine.readPageTree(0));
        EXPECT_FALSE(engine.readPageTree(605));

        ASSERT_EQ(Qalora::sm_WaqfRecords.size(), static_cast<std::size_t>(qdf::kSections));
        const WaqfRecord_& w = Qalora::sm_WaqfRecords[5000];
        EXPECT_EQ(w.page, spec.sections[5000].page);
        EXPECT_EQ(w.firstLine, spec.sections[5000].firstLine);
        EXPECT_EQ(w.lastWord, spec.sections[5000].lastWord);
        EXPECT_EQ(w.ayaStart, spec.sections[5000].ayaStart);
        EXPECT_EQ(w.startX, spec.sections[5000].startX);
        EXPECT_EQ(w.y, spec.sections[5000].y);
        EXPECT_EQ(w.endX, spec.sections[5000].endX);
        EXPECT_EQ(Qalora::sm_IyaTabel, spec.ayaSections);
        EXPECT_EQ(Qalora::sm_PgId, spec.pageSections);

        ASSERT_EQ(Qalora::sm_SensitiveLines.size(), static_cast<std::size_t>(qdf::kPageLines));
        ASSERT_EQ(Qalora::sm_SensitiveLines[0].hits.size(), 2u);
        EXPECT_EQ(Qalora::sm_SensitiveLines[0].hits[1].section, 1);
        EXPECT_EQ(Qalora::sm_SensitiveLines[0].hits[0].right, 20000);
        // Sections are numbered from 0, so the last line's hit carries kSections - 1.
        EXPECT_EQ(Qalora::sm_SensitiveLines[qdf::kPageLines - 1].hits[0].section, qdf::kSections - 1);
        EXPECT_TRUE(Qalora::sm_SensitiveLines[1].hits.empty());
        ASSERT_EQ(Qalora::sm_MarkBar.size(), static_cast<std::size_t>(qdf::kPages));
        // Indexed by page number less one: entry 2 belongs to page 3 and entry 603 to page 604.
        ASSERT_EQ(Qalora::sm_MarkBar[2].size(), 2u);
        EXPECT_EQ(Qalora::sm_MarkBar[2][1].lastGlyph, 9);
        EXPECT_EQ(Qalora::sm_MarkBar[603][0].line, 3);

        EXPECT_EQ(Qalora::wordMark(3, 1, 1), 6) << "a repeated key keeps its last value";
        EXPECT_EQ(Qalora::wordMark(604, 15, 2), 9);
        // 0 stands for a word without a mark.
        EXPECT_EQ(Qalora::wordMark(604, 15, 3), 0);
        // The repeated key counts once, and the lookup of an absent key just above must not have
        // added an entry.
        EXPECT_EQ(Qalora::sm_WordMarks.size(), 2u);

        ASSERT_NE(Qalora::glossary(), nullptr);
        EXPECT_EQ(Qalora::glossary()->suras().size(), static_cast<std::size_t>(qdf::kSuras));
        // The list counts from 0 while suraText takes the sura's number from 1, so entry 1 is sura
        // 2.
        EXPECT_EQ(Qalora::glossary()->suras()[1].ayaCount, 286);
        const auto text = Qalora::glossary()->suraText(114);
        // Compares nine raw bytes, so the text must be at least that long. In the literal, the #
        // ends the escape before it; a hex digit in its place would be read as part of that
        // escape.
        EXPECT_EQ(std::string(text.begin(), text.begin() + 9), "\xC7\xE1\xCD\xE3\xCF#1 \xC7");
    }
    EXPECT_EQ(Qalora::sm_Active, 0);
    EXPECT_TRUE(Qalora::sm_WaqfRecords.empty());
    EXPECT_EQ(Qalora::installedFonts(), nullptr);
}

TEST(QaloraLoad, FlatAyaNumbers)
{
    // Flat numbers start at 0 and run on through the suras: the first has seven ayas, so 2:1 is 7.
    // No Qalora object is needed for this.
    EXPECT_EQ(Qalora::flatAya(1, 1), 0);
    EXPECT_EQ(Qalora::flatAya(2, 1), 7);
    EXPECT_EQ(Qalora::flatAya(114, 6), 6235);
    EXPECT_EQ(Qalora::flatAya(114, 6) + 1, qdf::kAyas);
}

TEST(QaloraLoad, PartialPageFileHoldsTheLastPages)
{
    const DataFolder folder(DataFolderSpec::standard(600));
    const Qalora engine(false, folder.path());
    EXPECT_EQ(Qalora::sm_NumPages, 600);
    // The offset is the count of absent leading pages, 604 - 600 = 4. Pages 1 to 4 therefore read
    // as empty, and page 5 is the first one stored.
    EXPECT_EQ(Qalora::pageOffset(), 4);
    for (int page = 1; page <= 4; ++page)
        EXPECT_FALSE(engine.readPageTree(page)) << page;
    const auto fifth = engine.readPageTree(5);
    ASSERT_TRUE(fifth);
    EXPECT_EQ(fifth->page.kind, DataFolderSpec::standardPage(5).kind);
    EXPECT_EQ(fifth->mainText().lines[0].words[0].word.x, 5);
}

TEST(QaloraLoad, LaterObjectsShareTheFirstOnesTables)
{
    const DataFolder folder(DataFolderSpec::standard());
    // Held by pointer so that it can be released by hand below, after the second object has gone.
    auto first = std::make_unique<Qalora>(false, folder.path());
    const std::vector<WaqfRecord_>* sections = &Qalora::sm_WaqfRecords;
    {
        // A second object reads nothing, not even a folder that is not there.
        const Qalora second(false, folder.path() + "/absent");
        EXPECT_EQ(Qalora::sm_Active, 2);
        // The page comes from the first object's folder, since this one's path doesn't exist.
        EXPECT_TRUE(second.readPageTree(10));
    }
    EXPECT_EQ(Qalora::sm_Active, 1);
    EXPECT_EQ(&Qalora::sm_WaqfRecords, sections);
    EXPECT_EQ(Qalora::sm_WaqfRecords.size(), static_cast<std::size_t>(qdf::kSections));
    // Only the last object to go clears the tables; the second one's end merely lowered the count.
    first.reset();
    EXPECT_EQ(Qalora::sm_Active, 0);
    EXPECT_TRUE(Qalora::sm_QDFPages.empty());
}

TEST(QaloraLoad, FontEntryListedAfterTheOthers)
{
    DataFolderSpec spec = DataFolderSpec::standard();
    // Puts the font chunk last, so the loader has to find chunks by tag and must not rely on fonts
    // coming first.
    spec.resources.chunkOrder = {"imge", "colr", "frmt", "ctgb", "font"};
    const DataFolder folder(spec);
    const Qalora engine(false, folder.path());
    EXPECT_EQ(Qalora::sm_NumFonts, 2);
    EXPECT_EQ(Qalora::sm_NumColors, 3);
}

TEST(QaloraLoad, OptionalFilesMayBeMissing)
{
    const DataFolder folder(DataFolderSpec::standard());
    folder.remove("marks table.bin");
    folder.remove("Quran.srh");
    // Without the two files the load still succeeds: wordMark gives 0 for a key that otherwise
    // holds 6, and glossary() is null.
    const Qalora engine(false, folder.path());
    EXPECT_EQ(Qalora::sm_WordMarks.size(), 0u);
    EXPECT_EQ(Qalora::wordMark(3, 1, 1), 0);
    EXPECT_EQ(Qalora::glossary(), nullptr);
}

} // namespace
