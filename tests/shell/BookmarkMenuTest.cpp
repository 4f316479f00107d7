// The bookmarks as the reader uses them: "تحديد" marks the place shown, the
// list keeps its eight newest entries newest first, each opens its place,
// the lists come back after a restart, the books' lists are shown and wait
// for a book, and a damaged entry is shown and stays shut.

#include "QtPrinting.h"
#include "TempHome.h"

#include "support/TestFonts.h"

#include "navigation/GotoPageDlg.h"
#include "pageview/PageNavigation.h"
#include "shell/AppSettings.h"
#include "books/BooksView.h"
#include "shell/BookmarkMenu.h"
#include "shell/MainFrame.h"
#include "skins/SkinLibrary.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using shell::BookmarkList;

class Bookmarks : public TempHome {
protected:
    void SetUp() override { open(shell::defaultSettings()); }

    void open(const shell::Settings& settings)
    {
        frame.reset();
        frame = std::make_unique<MainFrame>(settings, QStringLiteral(QINDAR_DATA_DIR), skins, 0);
        frame->resize(1280, 800);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }

    PageView& view() { return frame->pageView(); }
    shell::BookmarkMenu& menu(shell::BookmarkListId list = shell::kQuranBookmarks) { return *frame->bookmarkMenu(list); }

    void goToPage(int page)
    {
        view().Move(NavigationTarget{positionOfPage(frame->tables(), page), std::nullopt});
        QApplication::processEvents();
    }

    // "تحديد", as the reader chooses it.
    void mark()
    {
        menu().refill();
        QAction* add = menu().actions().value(0);
        ASSERT_TRUE(add);
        ASSERT_EQ(add->text(), QString::fromUtf8("تحديد"));
        ASSERT_TRUE(add->isEnabled());
        add->trigger();
    }

    // The entries' texts as the menu shows them, top down.
    QStringList entries(shell::BookmarkListId list = shell::kQuranBookmarks)
    {
        menu(list).refill();
        QStringList texts;
        const QList<QAction*> actions = menu(list).actions();
        for (qsizetype i = 2; i < actions.size(); ++i)
            texts << actions[i]->text();
        return texts;
    }

    QString quranText(int sura, int aya) const
    {
        return QString::fromUtf8("سورة %1، اية - %2").arg(frame->tables().suraName(sura - 1)).arg(aya);
    }

    SkinLibrary skins;
    std::unique_ptr<MainFrame> frame;
};

TEST_F(Bookmarks, TheMarkTakesTheRecitedAyaTheChosenAyaOrTheFirstAyaOfThePage)
{
    ASSERT_EQ(view().layout(), PageView::Full);
    EXPECT_EQ(menu().title(), QString::fromUtf8("دلائل"));
    // Facing pages 3 and 4: the right-hand page 3 begins with al-Baqara 6.
    goToPage(4);
    mark();
    EXPECT_EQ(frame->bookmarks()[shell::kQuranBookmarks], (BookmarkList{{1 * 65536 + 6}, 1}));
    EXPECT_EQ(entries(), QStringList{quranText(2, 6)});

    // The wide page 50, where al-Imran begins; then page 4 itself, which
    // begins with al-Baqara 17.
    frame->command(cmd::WidePage);
    goToPage(50);
    mark();
    EXPECT_EQ(entries().value(0), quranText(3, 1));
    goToPage(4);
    mark();
    EXPECT_EQ(entries().value(0), quranText(2, 17));

    // An aya being recited or selected comes first.
    const long id = frame->renderer().useEngine()->getFirstSectionId(100) + 1;
    frame->selectRecitationAya(id, id);
    const auto [sura, aya] = frame->ayaOfId(id);
    mark();
    EXPECT_EQ(entries().value(0), quranText(sura, aya));
    frame->selectRecitationAya(-1, -1);

    // The one-aya layout marks the aya it shows.
    frame->command(cmd::OneAya);
    view().Move(NavigationTarget{{.suraIndex = 17, .page = 293, .juzIndex = -1, .ayaIndex = 9}, std::nullopt});
    QApplication::processEvents();
    mark();
    EXPECT_EQ(entries().value(0), quranText(18, 10));
    EXPECT_EQ(entries().size(), 5);
}

TEST_F(Bookmarks, TheNinthMarkGivesUpTheOldestAndEveryEntryOpensItsPlace)
{
    // Pages 11, 31, ... 171: each pair's right-hand page.
    std::vector<std::pair<int, int>> marked; // sura, aya of each mark, oldest first
    for (int i = 0; i < 9; ++i) {
        goToPage(11 + 20 * i);
        mark();
        const auto [sura, aya] = frame->ayaOfId(Qalora::getFirstSectionId(static_cast<short>(11 + 20 * i)) + 1);
        marked.emplace_back(sura, aya);
    }
    QStringList expected;
    for (int i = 8; i >= 1; --i)
        expected << quranText(marked[static_cast<std::size_t>(i)].first, marked[static_cast<std::size_t>(i)].second);
    EXPECT_EQ(entries(), expected) << "newest first, the first mark gone";

    // Opening each entry, from the top, brings its aya's pages back.
    goToPage(600);
    for (int i = 8; i >= 1; --i) {
        SCOPED_TRACE(i);
        menu().refill();
        QAction* entry = menu().actions().value(2 + (8 - i));
        ASSERT_TRUE(entry);
        ASSERT_TRUE(entry->isEnabled());
        entry->trigger();
        QApplication::processEvents();
        EXPECT_EQ(pageview::oddPageOf(view().position().page), 11 + 20 * i);
        EXPECT_EQ(view().position().sura, marked[static_cast<std::size_t>(i)].first);
        goToPage(600);
    }
    EXPECT_EQ(frame->bookmarks()[shell::kQuranBookmarks].count, 8);
}

TEST_F(Bookmarks, TheListsComeBackAfterARestart)
{
    for (int page : {101, 201, 301}) {
        goToPage(page);
        mark();
    }
    const QStringList before = entries();
    {
        shell::AppSettings settings;
        ASSERT_EQ(settings.LoadSettings(), QSettings::NoError);
        ASSERT_EQ(settings.SaveSettings(frame->currentSettings()), QSettings::NoError);
    }
    frame.reset();
    shell::AppSettings next;
    ASSERT_EQ(next.LoadSettings(), QSettings::NoError);
    open(next.values());
    EXPECT_EQ(entries(), before);
    ASSERT_EQ(before.size(), 3);
    // The newest, on top, still opens its page.
    menu().actions().value(2)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(pageview::oddPageOf(view().position().page), 301);
}

TEST_F(Bookmarks, TheBooksListsAreShownInTheirBrowseMenus)
{
    shell::Settings settings = shell::defaultSettings();
    settings.bookmarks[shell::kMemorisationBookmarks] = {{66, 12}, 2};
    settings.bookmarks[shell::kTajweedBookmarks] = {{64}, 1};
    settings.bookmarks[shell::kMinistryBookmarks] = {{shell::ministryBookmark(30, 40)}, 1};
    open(settings);
    const struct {
        int mode;
        shell::BookmarkListId list;
        QStringList texts;
    } cases[] = {
        {0, shell::kMemorisationBookmarks, {QString::fromUtf8("صفحة 12"), QString::fromUtf8("صفحة 66")}},
        {1, shell::kTajweedBookmarks, {QString::fromUtf8("صفحة 64")}},
        // A catalogue book that is not there is named by its number.
        {5, shell::kMinistryBookmarks, {QString::fromUtf8("كتاب 31-صفحة 40")}},
        {6, shell::kMinistryBookmarks, {QString::fromUtf8("كتاب 31-صفحة 40")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        QMenu* browse = frame->browseMenu(c.mode);
        ASSERT_NE(browse, frame->browseMenu(cmd::kQuranMode));
        // The book's bookmarks at position 2 of its browse menu.
        ASSERT_EQ(browse->actions().value(2)->menu(), &menu(c.list));
        EXPECT_EQ(entries(c.list), c.texts);
        // No book is open: nothing to mark.
        EXPECT_FALSE(menu(c.list).actions().value(0)->isEnabled());
    }
    EXPECT_FALSE(menu(shell::kMinistryBookmarks).actions().value(2)->isEnabled()) << "no such catalogue book";
    EXPECT_EQ(frame->currentSettings().bookmarks, settings.bookmarks) << "kept as they were";
}

// "تحديد" in a book marks the page shown, and the entry opens the book at
// that page again from the Qur'an.
TEST_F(Bookmarks, ABooksMarkOpensItsPageAgain)
{
    ASSERT_TRUE(frame->OpenBook(books::TajweedMode, 5));
    QApplication::processEvents();
    menu(shell::kTajweedBookmarks).refill();
    QAction* add = menu(shell::kTajweedBookmarks).actions().value(0);
    ASSERT_TRUE(add && add->isEnabled());
    add->trigger();
    EXPECT_EQ(entries(shell::kTajweedBookmarks), QStringList{QString::fromUtf8("صفحة 5")});
    frame->showQuran();
    QApplication::processEvents();
    ASSERT_EQ(frame->mode(), cmd::kQuranMode);
    QAction* entry = menu(shell::kTajweedBookmarks).actions().value(2);
    ASSERT_TRUE(entry && entry->isEnabled());
    entry->trigger();
    QApplication::processEvents();
    EXPECT_EQ(frame->mode(), books::TajweedMode);
    EXPECT_EQ(frame->booksView().currentPage(), 5);
}

TEST_F(Bookmarks, AValueThatNamesNoAyaIsShownAndStaysShut)
{
    shell::Settings settings = shell::defaultSettings();
    settings.bookmarks[shell::kQuranBookmarks] = {{200 * 65536 + 1, 1 * 65536 + 300, 1 * 65536 + 255}, 3};
    open(settings);
    goToPage(600);
    menu().refill();
    const QList<QAction*> actions = menu().actions();
    ASSERT_EQ(actions.size(), 5);
    EXPECT_TRUE(actions[2]->isEnabled()) << "al-Baqara 255";
    EXPECT_FALSE(actions[3]->isEnabled()) << "al-Baqara has no aya 300";
    EXPECT_FALSE(actions[4]->isEnabled()) << "there is no sura 201";
    actions[3]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(pageview::oddPageOf(view().position().page), 599);
}

TEST_F(Bookmarks, Screenshot)
{
    const int font = QFontDatabase::addApplicationFont(QString::fromLatin1(kAmiriRegularPath));
    ASSERT_GE(font, 0);
    const QFont before = QApplication::font();
    QApplication::setFont(QFont(QFontDatabase::applicationFontFamilies(font).value(0), 11));
    for (int page : {3, 77, 263}) {
        goToPage(page);
        mark();
    }
    shell::Settings books = frame->currentSettings();
    books.bookmarks[shell::kMemorisationBookmarks] = {{66, 12}, 2};
    open(books);
    QMenu* browse = frame->browseMenu(cmd::kQuranMode);
    browse->popup(frame->mapToGlobal(QPoint(900, 80)));
    menu().popup(browse->geometry().topLeft() - QPoint(menu().sizeHint().width(), 0));
    QApplication::processEvents();
    QMenu* book = frame->browseMenu(0);
    // The three menus side by side on the page colour.
    const QImage shots[] = {browse->grab().toImage(), menu().grab().toImage(), [&] {
                                menu(shell::kMemorisationBookmarks).refill();
                                return menu(shell::kMemorisationBookmarks).grab().toImage();
                            }(), book->grab().toImage()};
    int width = 10;
    int height = 0;
    for (const QImage& s : shots) {
        width += s.width() + 10;
        height = std::max(height, s.height());
    }
    QImage sheet(width, height + 20, QImage::Format_RGB32);
    sheet.fill(QColor(0xFF, 0xFF, 0xE6));
    QPainter p(&sheet);
    int x = 10;
    for (const QImage& s : shots) {
        p.drawImage(x, 10, s);
        x += s.width() + 10;
    }
    p.end();
    QDir().mkpath(QStringLiteral(QINDAR_SCREENS_DIR));
    EXPECT_TRUE(sheet.save(QStringLiteral(QINDAR_SCREENS_DIR "/print-bookmarks.png")));
    browse->hide();
    menu().hide();
    QApplication::setFont(before);
}

} // namespace
