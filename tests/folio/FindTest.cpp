// Searching a book for phrases under the options, the rectangles that
// highlight what was found, and a page's text as its words give it.

#include "BookFixture.h"

#include "folio/Folio.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace bookfixture;

namespace {

// كَتَبَ إلى أحمد مسجد, and كتب without its marks.
const char* const kKatabaMarked = "\xDF\xF3\xCA\xF3\xC8\xF3";
const char* const kKataba = "\xDF\xCA\xC8";
const char* const kIla = "\xC5\xE1\xEC";
const char* const kAhmad = "\xC3\xCD\xE3\xCF";
const char* const kMasjid = "\xE3\xD3\xCC\xCF";

struct Position {
    short page, block, line, word, endLine, endWord;
    bool operator==(const Position&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Position& p)
{
    return out << p.page << "/" << p.block << "/" << p.line << ":" << p.word << "-" << p.endLine << ":" << p.endWord;
}

class BookSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        writers::SdfBookOut b = book(3);
        b.pages[0].blocks = {textBlock(0, 0, {{"The", "Quick", "brown"}, {"fox", "jumps"}}),
                             {shape(sdf::kRectangle, 0, 0, 100, 100), {}},
                             textBlock(0, 60000, {{kKatabaMarked, kIla, kAhmad, kMasjid}})};
        b.pages[1].blocks = {textBlock(0, 0, {{"overflow", "stackexchange"}})};
        b.pages[2].blocks = {textBlock(0, 0, {{"fox", kKataba}})};
        ASSERT_EQ(folio.setFile(save(dir, writers::writeSdf(b)).c_str(), false), 0);
    }

    // The match found from `from` (its end fields unused), or none.
    std::optional<Position> find(const char* text, unsigned short options, Position from)
    {
        Position p = from;
        const Position before = p;
        if (!folio.find(text, options, &p.page, &p.block, &p.line, &p.word, &p.endLine, &p.endWord)) {
            EXPECT_EQ(p, before) << "a failed search moved the position";
            return std::nullopt;
        }
        return p;
    }

    QTemporaryDir dir;
    Folio folio;
};

constexpr short E = Folio::kFromEnd;
constexpr Position kStart{1, E, E, E, 0, 0};

} // namespace

TEST_F(BookSearch, PhrasesUnderTheOptions)
{
    struct Case {
        const char* text;
        unsigned short options;
        Position from;
        std::optional<Position> found;
    };
    const std::vector<Case> cases = {
        {"quick", 0, kStart, std::nullopt},
        {"quick", Folio::kFoldCase, kStart, Position{1, 1, 1, 3, 1, 3}},
        {"row", 0, kStart, Position{1, 1, 1, 5, 1, 5}},
        {"row", Folio::kWholeWords, kStart, std::nullopt},
        {"brown", Folio::kWholeWords, kStart, Position{1, 1, 1, 5, 1, 5}},
        // A phrase broken over two lines of a block.
        {"brown fox", 0, kStart, Position{1, 1, 1, 5, 2, 1}},
        {"brown fox", Folio::kWholeWords, kStart, Position{1, 1, 1, 5, 2, 1}},
        // The tail of one word and the head of the next.
        {"flow stack", 0, kStart, Position{2, 1, 1, 1, 1, 3}},
        {"flow stack", Folio::kWholeWords, kStart, std::nullopt},
        {"over stack", 0, kStart, std::nullopt},
        // Diacritics ignored on either side.
        {kKataba, 0, kStart, Position{3, 1, 1, 3, 1, 3}},
        {kKataba, Folio::kIgnoreDiacritics, kStart, Position{1, 3, 1, 1, 1, 1}},
        {kKatabaMarked, Folio::kIgnoreDiacritics, {2, E, E, E, 0, 0}, Position{3, 1, 1, 3, 1, 3}},
        {kKatabaMarked, 0, {2, E, E, E, 0, 0}, std::nullopt},
        // Bare alef for its hamza forms; alef maqsura as ya, which wins
        // over bare alef.
        {"\xC7\xCD\xE3\xCF", 0, kStart, std::nullopt},
        {"\xC7\xCD\xE3\xCF", Folio::kAlefForms, kStart, Position{1, 3, 1, 5, 1, 5}},
        {"\xC7\xE1\xED", Folio::kAlefForms, kStart, std::nullopt},
        {"\xC7\xE1\xED", Folio::kMaqsuraAsYa, kStart, std::nullopt},
        {"\xC7\xE1\xED", Folio::kMaqsuraAsYa | Folio::kAlefForms, kStart, Position{1, 3, 1, 3, 1, 3}},
        {"\xC7\xE1\xC7", Folio::kAlefForms, kStart, Position{1, 3, 1, 3, 1, 3}},
        {"\xC7\xCD\xE3\xCF \xE3\xD3\xCC\xCF", Folio::kAlefForms | Folio::kWholeWords, kStart, Position{1, 3, 1, 5, 1, 7}},
        // Where a search starts, and which way it goes.
        {"fox", 0, {1, 1, 2, 2, 0, 0}, Position{3, 1, 1, 1, 1, 1}},
        {"fox", 0, {1, 1, 2, 1, 0, 0}, Position{1, 1, 2, 1, 2, 1}},
        {"fox", 0, {1, 2, E, E, 0, 0}, Position{3, 1, 1, 1, 1, 1}},
        {"fox", Folio::kBackwards, {3, E, E, E, 0, 0}, Position{3, 1, 1, 1, 1, 1}},
        {"fox", Folio::kBackwards, {2, E, E, E, 0, 0}, Position{1, 1, 2, 1, 2, 1}},
        {"fox", Folio::kBackwards, {1, 1, 1, 1, 0, 0}, std::nullopt},
        {"brown fox", Folio::kBackwards, {3, E, E, E, 0, 0}, Position{1, 1, 1, 5, 2, 1}},
        {"brown fox", Folio::kBackwards | Folio::kWholeWords, {3, E, E, E, 0, 0}, Position{1, 1, 1, 5, 2, 1}},
        {"flow stack", Folio::kBackwards, {3, E, E, E, 0, 0}, Position{2, 1, 1, 1, 1, 3}},
        {"The Quick", Folio::kBackwards, {1, 1, 1, E, 0, 0}, Position{1, 1, 1, 1, 1, 3}},
        // A word that breaks a partial match may begin the match itself.
        {"ex fox", 0, kStart, std::nullopt},
        {"fox", 0, {0, E, E, E, 0, 0}, std::nullopt},
        {"fox", 0, {1, 0, E, E, 0, 0}, std::nullopt},
        {"fox", 0, {1, E, -1, E, 0, 0}, std::nullopt},
        {"", 0, kStart, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Position> found = find(c.text, c.options, c.from);
        EXPECT_EQ(found.has_value(), c.found.has_value()) << c.text << " options " << c.options;
        if (found && c.found) {
            EXPECT_EQ(*found, *c.found) << c.text << " options " << c.options;
        }
    }
}

TEST_F(BookSearch, ARestartedPartialMatchIsFound)
{
    writers::SdfBookOut b = book(1);
    b.pages[0].blocks = {textBlock(0, 0, {{"ab", "ab", "cd"}})};
    ASSERT_EQ(folio.setFile(save(dir, writers::writeSdf(b), "again.sdf").c_str(), false), 0);
    const std::optional<Position> found = find("ab cd", 0, kStart);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, (Position{1, 1, 1, 3, 1, 5}));
}

TEST_F(BookSearch, HighlightsOneRectangleALineFromRightToLeft)
{
    DibHandle page;
    folio.GetPage(1, 600, kPage, false, nullptr, &page, nullptr, true);
    ASSERT_NE(page, nullptr);
    // At 600 pixels one glyph unit is 0.02 pixels; the words of line 1 lie
    // at 19400 (The), 18600 (Quick), 17800 (brown), each 600 wide.
    PixRect two[2];
    ASSERT_TRUE(folio.highLightText(1, 1, 1, 3, 2, 1, two));
    EXPECT_EQ((std::vector<int>{two[0].left, two[0].top, two[0].right, two[0].bottom}),
              (std::vector<int>{356, 0, 384, 20}));
    EXPECT_EQ((std::vector<int>{two[1].left, two[1].top, two[1].right, two[1].bottom}),
              (std::vector<int>{388, 20, 400, 40}));
    PixRect one;
    ASSERT_TRUE(folio.highLightText(1, 1, 1, 3, 1, 5, &one));
    EXPECT_EQ((std::vector<int>{one.left, one.right}), (std::vector<int>{356, 384}));
    // The third block lies 80 pixels down the page.
    ASSERT_TRUE(folio.highLightText(1, 3, 1, 1, 1, 1, &one));
    EXPECT_EQ((std::vector<int>{one.left, one.top, one.right, one.bottom}), (std::vector<int>{388, 80, 400, 100}));

    EXPECT_FALSE(folio.highLightText(1, 2, 1, 1, 1, 1, &one));  // not a text block
    EXPECT_FALSE(folio.highLightText(1, 1, 2, 1, 1, 1, &one));  // last line first
    EXPECT_FALSE(folio.highLightText(1, 1, 1, 3, 1, 2, &one));  // last word first
    EXPECT_FALSE(folio.highLightText(1, 1, 1, 1, 3, 1, two));   // no third line
    EXPECT_FALSE(folio.highLightText(1, 4, 1, 1, 1, 1, &one));  // no fourth block
    EXPECT_FALSE(folio.highLightText(0, 1, 1, 1, 1, 1, &one));
}

// A page's text blocks as the book stores their words (the spaces between
// them are words of their own), lines joined by a space; shapes have none,
// and a page outside the book no blocks.
TEST_F(BookSearch, APagesTextBlocksAsText)
{
    const std::pair<short, std::vector<std::string>> cases[] = {
        {1, {"The Quick brown fox jumps", std::string(kKatabaMarked) + " " + kIla + " " + kAhmad + " " + kMasjid}},
        {3, {std::string("fox ") + kKataba}},
        {0, {}},
        {4, {}},
    };
    for (const auto& [page, blocks] : cases)
        EXPECT_EQ(folio.pageText(page), blocks) << "page " << page;
}
