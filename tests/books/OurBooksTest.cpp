// The reader's own books as the build compiles them: each opens, has its
// pages, and every link of every page leads somewhere real (a page of the
// book, an aya or passage that the Qur'an has); the tajweed book holds
// every rule where the table of its places says.

#include "books/BookCatalogue.h"
#include "books/BookLinks.h"
#include "books/TajweedPages.h"

#include "folio/BookText.h"
#include "folio/Folio.h"
#include "narrator/BooksTableReader.h"
#include "voxline/TableReader.h"

#include <QString>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Opens the compiled books in the data folder and follows what they refer to. Links are read page
// by page and held against the page count or the aya table, the catalogue's narration numbers
// against the timing table, and the links of the tajweed book's contents against the table of rule
// places. Each test opens the files it needs and leaves nothing for the next, but all of them need
// the books to have been built into the data folder beforehand.
std::string bookPath(const char* name)
{
    return std::string(QINDAR_DATA_DIR) + "/books/" + name;
}

class OurBook : public ::testing::TestWithParam<const char*> {};

TEST_P(OurBook, OpensAndEveryLinkLeadsSomewhereReal)
{
    Folio book;
    // Zero means the book opened. The test stops here otherwise, as everything after it reads from
    // the book.
    ASSERT_EQ(book.setFile(bookPath(GetParam()).c_str(), false), 0);
    const short pages = book.getNoOfPages();
    ASSERT_GE(pages, 4);
    EXPECT_FALSE(book.getComment().empty());
    const TableReader ayas{std::filesystem::path(QINDAR_DATA_DIR)};
    int links = 0;
    // Pages count from 1, so the last one is included.
    for (short p = 1; p <= pages; ++p) {
        for (const books::PageLink& link : books::scaledLinks(book.getpageLinks(p), 1.0)) {
            SCOPED_TRACE(std::to_string(p));
            ++links;
            ASSERT_TRUE(link.action) << "a link of kind " << link.kind << " that means nothing";
            const books::LinkAction& a = *link.action;
            switch (a.kind) {
            case books::LinkAction::Page:
                EXPECT_GE(a.a, 1);
                // The file's last page is no valid target: in a book of 4 pages a link may lead to
                // pages 1 to 3.
                EXPECT_LE(a.a, pages - 1) << "a page the reader can turn to";
                EXPECT_LT(a.b, book.pageHeight());
                break;
            case books::LinkAction::Recite:
                EXPECT_TRUE(ayas.GetIdRange(static_cast<int>(a.a), static_cast<int>(a.b), static_cast<int>(a.c)))
                    << a.a << ":" << a.b << "-" << a.c;
                break;
            case books::LinkAction::Aya:
                // A single aya is asked for as a passage that starts and ends on it, so 2,255
                // becomes sura 2 from 255 to 255.
                EXPECT_TRUE(ayas.GetIdRange(static_cast<int>(a.a), static_cast<int>(a.b), static_cast<int>(a.b)));
                break;
            case books::LinkAction::Sound:
                ADD_FAILURE() << "our books play no sounds of their own";
                break;
            }
        }
    }
    // Without this a book whose links were all lost would pass, since the loop would check
    // nothing.
    EXPECT_GT(links, 0);
}

// Each file name becomes a test of its own, so a failure in one book does not hide the others. A
// new book must be added here to have its links checked.
INSTANTIATE_TEST_SUITE_P(Books, OurBook,
                         ::testing::Values("Manual.sdf", "Tajweed Book.sdf", "Tahfeez Book.sdf", "Manahij.sdf"));

TEST(OurBooks, TheCatalogueListsTheBooksOfTheDataFolder)
{
    const QString folder = QStringLiteral(QINDAR_DATA_DIR "/books");
    const books::BookCatalogue c = books::BookCatalogue::read(folder + "/catalogue.txt", folder);
    EXPECT_TRUE(c.problems().isEmpty());
    ASSERT_GE(c.books().size(), 2u);
    for (const books::CatalogueBook& b : c.books()) {
        Folio f;
        EXPECT_EQ(f.setFile((folder + '/' + b.file).toLocal8Bit().constData(), false), 0) << b.file.toStdString();
    }
}

TEST(OurBooks, TheNarratedBooksNameTheirNarrationInTheTimingTable)
{
    // The catalogue keeps the timing table's numbers, which follow the
    // order of the narrations' names: a book added to the narration must
    // not shift them away from their books.
    const BooksTableReader table;
    int narrated = 0;
    // Each of these modes must have a fixed book whose narration name the timing table knows; a
    // number below kFirstNarration counts as not found.
    for (const int mode : {books::MemorisationMode, books::TajweedMode, books::CurriculumMode}) {
        const books::FixedBook* fixed = books::fixedBook(mode);
        ASSERT_NE(fixed, nullptr);
        EXPECT_GE(table.bookNumber(fixed->narration), books::kFirstNarration) << fixed->narration;
    }
    const QString folder = QStringLiteral(QINDAR_DATA_DIR "/books");
    const books::BookCatalogue catalogue = books::BookCatalogue::read(folder + "/catalogue.txt", folder);
    for (const books::CatalogueBook& b : catalogue.books()) {
        // Zero marks a book without narration, which has no number to compare.
        if (b.narration == 0)
            continue;
        ++narrated;
        // The catalogue gives only a file and a number, so the narration's name is found through
        // the fixed book with the same file. The loop above has already asserted that each mode
        // has one, which is why the pointer is used unchecked here.
        const books::FixedBook* same = nullptr;
        for (const int mode : {books::MemorisationMode, books::TajweedMode, books::CurriculumMode})
            if (b.file == QLatin1String(books::fixedBook(mode)->file))
                same = books::fixedBook(mode);
        ASSERT_NE(same, nullptr) << b.file.toStdString() << " is narrated under no name";
        EXPECT_EQ(table.bookNumber(same->narration), b.narration) << b.file.toStdString();
    }
    // Guards against a catalogue with no narrated book, for which the loop would compare nothing.
    EXPECT_GT(narrated, 0);
}

TEST(OurBooks, TheTajweedBookExplainsEachRuleWhereTheTableSays)
{
    // Each mark class and the heading of its section.
    const std::pair<int, const char32_t*> headings[] = {
        {41, U"المد الطبيعي"}, {42, U"المد الواجب المتصل"}, {43, U"المد الجائز المنفصل"},
        {44, U"المد العارض للسكون ومد اللين"}, {45, U"المد اللازم"}, {46, U"الإدغام بغير غنة"},
        {47, U"الغنة في النون والميم المشددتين"}, {48, U"الإدغام بغنة"}, {49, U"الإخفاء الحقيقي"},
        {50, U"القلقلة الصغرى"}, {51, U"القلقلة الكبرى"}, {52, U"الترقيق"}, {53, U"الإقلاب"},
        {54, U"حروف تكتب ولا تقرأ"},
    };
    Folio book;
    ASSERT_EQ(book.setFile(bookPath(books::fixedBook(books::TajweedMode)->file).c_str(), false), 0);
    // Where the contents' links lead.
    std::set<std::pair<long, long>> contents;
    // The contents stand on pages 2 and 3. Each link is kept as its target page and the position
    // on that page.
    for (short p = 2; p <= 3; ++p)
        for (const books::PageLink& link : books::scaledLinks(book.getpageLinks(p), 1.0))
            if (link.action && link.action->kind == books::LinkAction::Page)
                contents.insert({link.action->a, link.action->b});
    // Each class below must be found in the table, so equal sizes also catch a place added there
    // without a heading here.
    EXPECT_EQ(books::tajweedRulePlaces().size(), std::size(headings));
    for (const auto& [cls, heading] : headings) {
        SCOPED_TRACE(cls);
        const books::RulePlace* place = books::tajweedRulePlace(cls);
        ASSERT_TRUE(place);
        const std::string text = folio::toBookText(heading);
        // The search starts at page 7, past the contents, which could otherwise answer with their
        // own line for the heading. find() writes the place it found back into these variables, so
        // page is the result afterwards.
        short page = 7, block = 1, line = 1, word = 1, endLine = 0, endWord = 0;
        ASSERT_TRUE(book.find(text.c_str(), Folio::kWholeWords, &page, &block, &line, &word, &endLine, &endWord));
        EXPECT_EQ(page, place->page);
        // Gathers the positions the contents do lead to on that page, so that a failure shows the
        // value the table may need.
        std::string near;
        for (const auto& [p, y] : contents)
            if (p == place->page)
                near += std::to_string(y) + " ";
        // Page and position must both match a link of the contents exactly; the right page alone
        // is not enough.
        EXPECT_TRUE(contents.count({place->page, place->position})) << "the contents lead to " << near;
    }
    // 40 lies just below the first class with a rule, and a class without a place gives null.
    EXPECT_EQ(books::tajweedRulePlace(40), nullptr);
}

} // namespace
