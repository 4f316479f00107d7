// The book compiler: errors in a source name its line; the typesetter's
// lines are justified right to left with their spaces stored as words; page
// breaks keep headings with their text and leave no single line behind.

#include "bookc/BookLayout.h"
#include "bookc/Typesetter.h"

#include "support/TestFonts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

using namespace bookc;

namespace {

std::string folderWith(const QTemporaryDir& dir, const std::string& text)
{
    std::ofstream(dir.filePath("book.txt").toStdString()) << text;
    return dir.path().toStdString();
}

const QuranQuotes& quotes()
{
    static const QuranQuotes q(QINDAR_SOURCES_DIR);
    return q;
}

writers::SdfBookOut compile(const std::string& text)
{
    QTemporaryDir dir;
    return layOutBook(readBookSource(folderWith(dir, text)), {kAmiriRegularPath, kAmiriQuranPath}, quotes());
}

std::string errorOf(const std::string& text)
{
    try {
        compile(text);
    } catch (const SourceError& e) {
        return e.what();
    }
    return "no error";
}

// A paragraph of `words` Arabic words.
std::string prose(int words)
{
    std::string text;
    for (int i = 0; i < words; ++i)
        text += i % 3 == 0 ? "كتاب " : (i % 3 == 1 ? "القراءة " : "والتجويد ");
    return text;
}

} // namespace

TEST(Bookc, ABadSourceIsNamedByFileAndLine)
{
    struct Case {
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"@title ك\n\n@frame x\n", "book.txt:3: unknown directive @frame"},
        {"@title ك\n@quran 2\n", "book.txt:2: @quran needs a reference"},
        {"@title ك\n@quran 115:1\n", "book.txt:2: @quran 115:1: no such passage"},
        {"@title ك\n\n\n@quran 2:287\n", "book.txt:4: sura 2 has 286 ayas, not 287"},
        {"@title ك\n@picture missing.png\n", "book.txt:2: @picture missing.png: no such file"},
        {"@title ك\n@picture notes.txt\n", "book.txt:2: @picture notes.txt: a picture is a .png"},
        {"@title ك\n# أ {#a}\n# ب {#a}\n", "book.txt:3: the label a is used twice"},
        {"@title ك\n# أ {#a}\n@see b نص\n", "book.txt:3: @see b: no heading has that label"},
        {"@title ك\n@see a\n", "book.txt:2: @see needs a label and a text"},
        {"# أ\n", "book.txt: the book has no @title"},
        {"@title ك\n@frontpages 9\n", "book.txt:2: @frontpages needs a count from 0 to 6"},
    };
    for (const Case& c : cases)
        EXPECT_NE(errorOf(c.text).find(c.error), std::string::npos) << errorOf(c.text) << "\nwanted: " << c.error;
}

TEST(Bookc, LinesAreJustifiedFromTheRightWithTheirSpacesAsWords)
{
    const mushafc::Shaper shaper(kAmiriRegularPath);
    const TextStyle style{&shaper, 0, 150, 1.8, 1.2};
    const int width = 12000;
    const std::vector<writers::SdfLineOut> lines =
        setLines(shapeWords(bookc::fromUtf8(prose(40)), style), style, width, Align::Justify);
    ASSERT_GE(lines.size(), 3u);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const auto& words = lines[l].words;
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(words.size() % 2, 1u) << "a word, then a space and a word";
        EXPECT_EQ(words.front().x + words.front().width, width) << "line " << l << " starts at the right edge";
        for (std::size_t w = 1; w < words.size(); w += 2) {
            EXPECT_EQ(words[w].text, " ");
            EXPECT_TRUE(words[w].glyphs.empty());
            EXPECT_EQ(words[w].x + words[w].width, words[w - 1].x) << "the space lies left of its word";
            EXPECT_EQ(words[w + 1].x + words[w + 1].width, words[w].x);
        }
        const bool last = l + 1 == lines.size();
        if (!last) {
            EXPECT_LE(words.back().x, 1) << "line " << l << " is justified to the left edge";
        } else {
            EXPECT_GT(words.back().x, 100) << "the last line keeps its spaces";
        }
        EXPECT_EQ(lines[l].top, static_cast<int>(l) * style.lineHeight());
    }
    EXPECT_EQ(toBookText(bookc::fromUtf8("كتاب ١٢")), "\xDF\xCA\xC7\xC8 12");
}

TEST(Bookc, LatinAndNumbersRunLeftToRightInsideArabicWords)
{
    const mushafc::Shaper shaper(kAmiriRegularPath);
    const TextStyle style{&shaper, 0, 150, 1.8, 1.2};
    const auto glyphIds = [&](const char* text) {
        std::vector<std::uint16_t> ids;
        for (const SDFGlyph_& g : shapePiece(bookc::fromUtf8(text), style).glyphs)
            ids.push_back(g.index);
        return ids;
    };
    // "BMP" followed by an Arabic comma reads BMP first, at the right.
    const Piece mixed = shapePiece(bookc::fromUtf8("BMP،"), style);
    const std::vector<std::uint16_t> latin = glyphIds("BMP");
    const std::vector<std::uint16_t> comma = glyphIds("،");
    ASSERT_EQ(mixed.glyphs.size(), latin.size() + comma.size());
    // The glyphs come in reading order: B, M, P left to right, then the comma to their left.
    for (std::size_t i = 0; i < latin.size(); ++i)
        EXPECT_EQ(mixed.glyphs[i].index, latin[i]);
    EXPECT_EQ(mixed.glyphs.back().index, comma.front());
    for (std::size_t i = 0; i + 1 < latin.size(); ++i)
        EXPECT_LT(mixed.glyphs[i].x, mixed.glyphs[i + 1].x);
    EXPECT_LT(mixed.glyphs.back().x, mixed.glyphs.front().x) << "the comma stands at the left";
    // Digits keep their order: the glyphs of ١٢ go left to right.
    const std::vector<std::uint16_t> twelve = glyphIds("١٢");
    EXPECT_EQ(twelve, (std::vector<std::uint16_t>{glyphIds("١").front(), glyphIds("٢").front()}));
}

TEST(Bookc, PageBreaksKeepHeadingsWithTheirTextAndLeaveNoSingleLine)
{
    // Paragraphs of growing length after a heading fill pages in many ways.
    std::string text = "@title ك\n";
    for (int i = 0; i < 24; ++i)
        text += "\n# عنوان\n" + prose(18 + 7 * i) + "\n";
    const writers::SdfBookOut book = compile(text);
    ASSERT_GT(book.pages.size(), 6u);
    for (std::size_t p = 1; p < book.pages.size(); ++p) {
        const auto& blocks = book.pages[p].blocks;
        // The text blocks in the column, page number and its medallion left out.
        std::vector<const writers::SdfBlockOut*> column;
        for (const auto& b : blocks)
            if (b.block.kind == sdf::kText && b.block.y < 530000)
                column.push_back(&b);
        ASSERT_FALSE(column.empty()) << "page " << p + 1;
        const auto isHeading = [](const writers::SdfBlockOut* b) { return b->lines.at(0).words.at(0).glyphs.at(0).format == 1; };
        EXPECT_FALSE(isHeading(column.back())) << "page " << p + 1 << " ends with a heading";
        // Every paragraph has two lines or more: a block of one line is a
        // paragraph's line cut off by a break.
        for (std::size_t i = 0; i < column.size(); ++i)
            if (!isHeading(column[i])) {
                EXPECT_GE(column[i]->lines.size(), 2u) << "page " << p + 1 << " block " << i;
            }
    }
    EXPECT_EQ(book.pages[0].master, sdf::kMasterPages) << "the title page has no master";
    EXPECT_EQ(book.pages[1].master, 0);
}

TEST(Bookc, FrontPagesAreNumberedWithLettersAndThePagesAfterThemFromOne)
{
    const writers::SdfBookOut book = compile("@title ك\n@frontpages 2\n\n# أ\n" + prose(20) + "\n@page\n# ب\n" + prose(20) +
                                             "\n@page\n# ج\n" + prose(20) + "\n");
    ASSERT_EQ(book.pages.size(), 4u);
    // The number at each page's foot, in the book's text.
    const auto footOf = [&](std::size_t page) {
        std::string text;
        for (const auto& b : book.pages[page].blocks)
            if (b.block.kind == sdf::kText && b.block.y >= 540000)
                for (const auto& w : b.lines.at(0).words)
                    text += w.text;
        return text;
    };
    EXPECT_EQ(footOf(1), "\xC8") << "page 2 is the letter ba";
    EXPECT_EQ(footOf(2), "1");
    EXPECT_EQ(footOf(3), "2");
}
