// The books' rules without a window: the catalogue file, the page numbers,
// what each link target means, and the search options.

#include "books/BookCatalogue.h"
#include "books/BookLinks.h"
#include "books/BookSearch.h"
#include "books/PageNumbers.h"

#include "folio/Folio.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the books' rules by their results alone: a catalogue read from a temporary folder, page
// labels worked out by a Numbering, link targets parsed and scaled, and search options packed into
// flag words. The tests share no state. Their one helper writes small files, which must be in
// place before the catalogue is read, because a book whose file is absent is left out. A failed
// open ends only the helper, since ASSERT returns from the function it stands in; the calling test
// goes on.
void write(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Nine lines go in: three become books, four become problems, and the comment line and the absent
// b.sdf count as neither. One file may be listed more than once, as a.sdf is by the first and last
// good lines.
TEST(BookCatalogue, ListsTheBooksPresentAndToldTheDamagedLines)
{
    QTemporaryDir dir;
    write(dir.filePath("a.sdf"), "x");
    write(dir.filePath("c.sdf"), "x");
    // The fields are parted by tabs: file, title, narration, index page, page offset and category.
    // The c.sdf line shows the order, its 500, 136, 105 and 4 coming back in those members below.
    write(dir.filePath("catalogue.txt"), "# a comment\n"
                                         "a.sdf\tكتاب أ\t0\t4\t1\t1\n"
                                         "b.sdf\tكتاب ب\t0\t4\t1\t2\n"            // not in the folder
                                         "c.sdf\tكتاب ج\t500\t136\t105\t4\n"
                                         "c.sdf\tناقص\t0\t4\n"                   // too few fields
                                         "../x.sdf\tخارج\t0\t4\t1\t1\n"         // outside the folder
                                         "a.sdf\tفئة\t0\t4\t1\t9\n"           // no such category
                                         "a.sdf\tصوت\t12\t4\t1\t1\n"          // no narrator book
                                         "a.sdf\tكتاب د\t503\t4\t1\t1\n");
    const books::BookCatalogue c = books::BookCatalogue::read(dir.filePath("catalogue.txt"), dir.path());
    // Asserted, not just expected, because the lines below index the list and would read past its
    // end if it were shorter.
    ASSERT_EQ(c.books().size(), 3u);
    EXPECT_EQ(c.books()[0].title, QString::fromUtf8("كتاب أ"));
    EXPECT_EQ(c.books()[1].file, QStringLiteral("c.sdf"));
    EXPECT_EQ(c.books()[1].narration, 500);
    EXPECT_EQ(c.books()[1].indexPage, 136);
    EXPECT_EQ(c.books()[1].pageOffset, 105);
    EXPECT_EQ(c.books()[1].category, 4);
    EXPECT_EQ(c.books()[2].narration, 503);
    EXPECT_EQ(c.problems().size(), 4);
    // Three books have the indices 0 to 2, so 3 is the first one past the end; it and a negative
    // index both give null.
    EXPECT_EQ(c.book(3), nullptr);
    EXPECT_EQ(c.book(-1), nullptr);
    EXPECT_TRUE(books::BookCatalogue::read(dir.filePath("none.txt"), dir.path()).books().empty());
}

TEST(PageNumbers, LabelsSelectorAndPrintedPages)
{
    // The first six pages of the file carry letters and the numbers begin on page 7, so a number
    // is the file page less 6: page 20 is "14", number 1 is page 7, and a file of 22 pages offers
    // 16 numbers.
    const books::Numbering tajweed = books::Numbering::ofMode(books::TajweedMode);
    const struct {
        int page;
        const char* label;
    } cases[] = {{1, "أ"}, {5, "هـ"}, {6, "و."}, {7, "1"}, {20, "14"}};
    for (const auto& c : cases)
        EXPECT_EQ(tajweed.label(c.page), QString::fromUtf8(c.label)) << c.page;
    EXPECT_EQ(tajweed.filePage(1), 7);
    EXPECT_EQ(tajweed.selectorCount(22), 16);
    EXPECT_EQ(tajweed.selectorNumber(0), 1);

    // File page 1 is printed as 105, so the two differ by 104: printed page 136 is file page 32,
    // and the selector's entry 2, counted from zero, is 107.
    const books::Numbering printed = books::Numbering::printedFrom(105);
    EXPECT_EQ(printed.label(1), QStringLiteral("105"));
    EXPECT_EQ(printed.filePage(136), 32);
    EXPECT_EQ(printed.selectorNumber(2), 107);

    const books::Numbering plain = books::Numbering::ofMode(books::MemorisationMode);
    EXPECT_EQ(plain.label(12), QStringLiteral("12"));
    EXPECT_EQ(plain.filePage(12), 12);
    EXPECT_EQ(plain.selectorCount(9), 9);
}

TEST(BookLinks, TargetsReadAsTheirKindSays)
{
    using books::LinkAction;
    // An empty action means the target is refused. Sura 115 is past the last of the 114, a passage
    // may not end before it starts (2,5,1), and a missing number, stray letter, negative page or a
    // sound name with a path in it spoils the whole target.
    const struct {
        int kind;
        const char* target;
        std::optional<LinkAction> action;
    } cases[] = {
        {sdf::kLinkAya, "2,255", LinkAction{LinkAction::Aya, 2, 255, 0, {}}},
        {sdf::kLinkAya, "115,1", std::nullopt},
        {sdf::kLinkAya, "2", std::nullopt},
        {sdf::kLinkSound, "ikhfa", LinkAction{LinkAction::Sound, 0, 0, 0, "ikhfa"}},
        {sdf::kLinkSound, "../../etc/passwd", std::nullopt},
        {sdf::kLinkSound, "", std::nullopt},
        {sdf::kLinkPage, "12,3400", LinkAction{LinkAction::Page, 12, 3400, 0, {}}},
        {sdf::kLinkPage, "12,34x", std::nullopt},
        {sdf::kLinkPage, "-3,0", std::nullopt},
        {sdf::kLinkRecite, "2,1,5", LinkAction{LinkAction::Recite, 2, 1, 5, {}}},
        {sdf::kLinkRecite, "2,5,1", std::nullopt},
        {sdf::kLinkRecite, "2,1", std::nullopt},
        {sdf::kLinkNone, "", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(books::readLink(c.kind, c.target), c.action) << c.kind << " " << c.target;
}

TEST(BookLinks, ScaledAndHitInOrder)
{
    const char first[] = "3,0";
    const char second[] = "1,1,7";
    // The first length, from sizeof, is 4 and counts the terminating zero; the second, 5, counts
    // the characters alone. Both must parse.
    LinkRecord_ records[2] = {
        {sdf::kLinkPage, 1000, 2000, 5000, 4000, static_cast<std::int32_t>(sizeof first), reinterpret_cast<const std::uint8_t*>(first)},
        {sdf::kLinkRecite, 0, 0, 10000, 10000, 5, reinterpret_cast<const std::uint8_t*>(second)},
    };
    const LinkPage page{2, records};
    // At 0.01 the first link runs from (10, 20) to (50, 40) and the second from (0, 0) to (100,
    // 100). The point (20, 30) lies in both and the lower index wins; (100, 100) is on the far
    // edges, which belong to no link.
    const auto links = books::scaledLinks(&page, 0.01);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].left, 10);
    EXPECT_EQ(links[0].bottom, 40);
    ASSERT_TRUE(links[0].action) << "the terminating zero is no part of the target";
    EXPECT_EQ(links[0].action->a, 3);
    EXPECT_EQ(books::linkAt(links, 20, 30), 0) << "the first link holding the point";
    EXPECT_EQ(books::linkAt(links, 80, 80), 1);
    EXPECT_EQ(books::linkAt(links, 100, 100), -1);
    EXPECT_TRUE(books::scaledLinks(nullptr, 1).empty());
}

TEST(BookSearch, FlagsFromTheOptions)
{
    const struct {
        bool diacritics, whole, back;
        int word;
        unsigned short engine;
    } cases[] = {
        {false, false, false, 0, Folio::kMaqsuraAsYa | Folio::kAlefForms},
        {true, false, false, 4, Folio::kMaqsuraAsYa | Folio::kAlefForms | Folio::kIgnoreDiacritics},
        {false, true, true, 34, Folio::kMaqsuraAsYa | Folio::kAlefForms | Folio::kWholeWords | Folio::kBackwards},
    };
    for (const auto& c : cases) {
        const books::SearchOptions o{c.diacritics, c.whole, c.back, "x"};
        EXPECT_EQ(o.flagWord(), c.word);
        EXPECT_EQ(o.engineFlags(), c.engine);
        // The word is turned into options and back again, so a bit lost in either direction shows
        // up here.
        const books::SearchOptions back = books::SearchOptions::fromFlagWord(c.word, "x");
        EXPECT_EQ(back.flagWord(), c.word);
    }
    books::SearchPosition p = books::SearchPosition::atPage(4);
    p.stepPast(false);
    EXPECT_EQ(p.word, 2);
    // Two steps back take the word from 2 to 0; the position may go below the first word.
    p.stepPast(true);
    p.stepPast(true);
    EXPECT_EQ(p.word, 0);
}

} // namespace
