// The sample book as the build compiles it: every kind of block, its links
// (the contents lead to their headings, the quotations recite their ayas),
// and phrases of its text found and highlighted under the search options.

#include "bookc/BookSource.h"
#include "bookc/Typesetter.h"

#include "folio/Folio.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

std::string cp(const char* utf8)
{
    return bookc::toBookText(bookc::fromUtf8(utf8));
}

class SampleBook : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(folio.setFile(QINDAR_SAMPLE_BOOK, true), 0); }

    struct Hit {
        short page = 0, block = 0, line = 0, word = 0, endLine = 0, endWord = 0;
    };
    std::vector<Hit> findAll(const std::string& text, unsigned short options)
    {
        std::vector<Hit> hits;
        Hit h{1, Folio::kFromEnd, Folio::kFromEnd, Folio::kFromEnd, 0, 0};
        while (folio.find(text.c_str(), options, &h.page, &h.block, &h.line, &h.word, &h.endLine, &h.endWord)) {
            hits.push_back(h);
            ++h.word;
        }
        return hits;
    }

    Folio folio;
};

} // namespace

TEST_F(SampleBook, HoldsEveryKindOfBlockAndPicture)
{
    EXPECT_GE(folio.getNoOfPages(), 6);
    EXPECT_EQ(folio.fontNames(), (std::vector<std::string>{"Amiri", "Amiri Quran"}));
    const std::vector<std::int32_t> pictures = folio.pictureSizes();
    EXPECT_EQ(pictures.size(), 5u); // two gradients, a PNG, a JPEG and a bitmap file
    for (std::int32_t size : pictures)
        EXPECT_GT(size, 0);
    DibHandle page;
    for (short p = 1; p <= folio.getNoOfPages(); ++p) {
        folio.GetPage(p, 600, 0xE6FFFF, false, nullptr, &page, nullptr, true);
        ASSERT_NE(page, nullptr) << "page " << p;
    }
}

TEST_F(SampleBook, ContentsLeadToTheirHeadingsAndQuotationsRecite)
{
    std::vector<std::string> recited;
    std::map<std::string, int> targets;
    for (short p = 1; p <= folio.getNoOfPages(); ++p) {
        const LinkPage* links = folio.getpageLinks(p);
        ASSERT_NE(links, nullptr);
        for (std::int32_t i = 0; i < links->count; ++i) {
            const LinkRecord_& l = links->links[i];
            const std::string data(reinterpret_cast<const char*>(l.data), static_cast<std::size_t>(l.dataSize));
            if (l.kind == sdf::kLinkRecite && (recited.empty() || recited.back() != data))
                recited.push_back(data);
            if (l.kind == sdf::kLinkPage && p == 2)
                targets[data.substr(0, data.find(','))]++;
            EXPECT_LT(l.left, l.right);
            EXPECT_LT(l.top, l.bottom);
        }
    }
    EXPECT_EQ(recited, (std::vector<std::string>{"1,1,7", "2,255,255", "112,1,4"}));
    // The contents on page 2 name the pages where the headings are found.
    const std::vector<std::pair<const char*, short>> headings = {{"مقدمة", 0}, {"آية الكرسي", 0}, {"خاتمة", 0}};
    for (const auto& [text, unused] : headings) {
        short page = 3, block = Folio::kFromEnd, line = Folio::kFromEnd, word = Folio::kFromEnd, endLine, endWord;
        ASSERT_TRUE(folio.find(cp(text).c_str(), Folio::kWholeWords, &page, &block, &line, &word, &endLine, &endWord))
            << text;
        EXPECT_EQ(targets.count(std::to_string(page)), 1u) << text << " on page " << page;
    }
}

TEST_F(SampleBook, FindsPhrasesUnderTheOptionsAndHighlightsThem)
{
    struct Case {
        const char* text;
        unsigned short options;
        std::size_t hits;
    };
    const std::vector<Case> cases = {
        // Inside a word, or as a whole word; "المترجم،" keeps its comma.
        {"المترجم", 0, 2},
        {"المترجم", Folio::kWholeWords, 1},
        {"مترجم", Folio::kWholeWords, 1},
        {"مترجم", 0, 3},
        {"png", Folio::kFoldCase, 1},
        {"png", 0, 0},
        // The quotations keep their marks: twice in the opening sura.
        {"الرحيم", 0, 0},
        {"الرحيم", Folio::kIgnoreDiacritics, 2},
        // The heading, its contents entry, and the sentence below it, where
        // the phrase's last word begins "الكرسي،".
        {"اية الكرسي", Folio::kAlefForms, 3},
        {"اية الكرسي", 0, 0},
        // The heading and its contents entry; the link says "وآداب".
        {"آداب التلاوة", Folio::kWholeWords, 2},
        {"آداب التلاوة", 0, 3},
        {"على طهارة", 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findAll(cp(c.text), c.options).size(), c.hits) << c.text << " options " << c.options;

    // A phrase over a line break is highlighted on both lines.
    const std::vector<Hit> hits = findAll(cp("الأخير من الفقرة"), 0);
    ASSERT_EQ(hits.size(), 1u);
    const Hit h = hits[0];
    DibHandle page;
    folio.GetPage(h.page, 600, 0xE6FFFF, false, nullptr, &page, nullptr, true);
    std::vector<PixRect> rectangles(static_cast<std::size_t>(h.endLine - h.line + 1));
    ASSERT_TRUE(folio.highLightText(h.page, h.block, h.line, h.word, h.endLine, h.endWord, rectangles.data()));
    for (const PixRect& r : rectangles) {
        EXPECT_GT(r.width(), 10);
        EXPECT_GT(r.height(), 10);
        EXPECT_GE(r.left, 40);
        EXPECT_LE(r.right, 560);
    }
}
