// The book windows on the compiled data, in the real frame: opening and
// closing books, the tool column of the book modes, page links, the
// catalogue and its chooser, the book search, the manual, a book that
// cannot be opened, and a passage recited from a page with the real player
// on SDL's disk driver and a synthetic reciter.

#include "books/BookSearchDlg.h"
#include "folio/BookFixture.h"
#include "shell/CompiledFontsTest.h"
#include "books/BooksView.h"
#include "books/HelpDlg.h"
#include "books/ManhajDlg.h"
#include "books/PageNumbers.h"
#include "books/TajweedPages.h"
#include "commands/CommandTable.h"
#include "shell/IntroScreen.h"
#include "shell/MainFrame.h"
#include "shell/ToolColumn.h"
#include "skins/FlatButton.h"
#include "skins/LinkButton.h"
#include "skins/ScrollBarBtn.h"
#include "skins/ScrollBarDlg.h"
#include "skins/SkinLibrary.h"
#include "skins/KLEdit.h"
#include "skins/TriStateButton.h"
#include "support/SyntheticReciter.h"
#include "support/WaitFor.h"

#include "voxline/TableReader.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

// Drives the real main frame through its commands, buttons and links, then checks the mode, page,
// scroll position and visible tools that result. A fixture builds a frame afresh for its tests,
// and a derived one gives it a reciter of generated sound. Commands and clicks leave rendering and
// queued events behind them, so settle comes between an action and a check that depends on what is
// drawn or laid out. Tests that need damaged, missing or special books build a data folder of
// their own and replace the frame with one that reads it. Pictures of the windows are saved along
// the way in the folder named here.
const QString kScreens = QStringLiteral(QINDAR_SCREENS_DIR);

// Samples every third pixel of every third row, one pixel in nine, so 200 dark samples stand for
// roughly 1800 dark pixels. A few specks or a thin frame line do not pass as text. A null image
// has no rows and gives false.
bool hasInk(const QImage& image)
{
    // Dark pixels of text on the page colour.
    int dark = 0;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            if (qGray(image.pixel(x, y)) < 100)
                ++dark;
    return dark > 200;
}

// Fills `data` with links to the files of the build's data folder and an
// empty folder of books, for a test's own books.
bool linkDataFiles(const QTemporaryDir& data)
{
    // QDir::Files leaves the subfolders out, so the build's own books are not linked and a test
    // decides which books exist. The link targets are absolute because a relative one would be
    // resolved from the temporary folder.
    for (const QFileInfo& entry : QDir(QStringLiteral(QINDAR_DATA_DIR)).entryInfoList(QDir::Files))
        if (!QFile::link(entry.absoluteFilePath(), data.filePath(entry.fileName())))
            return false;
    // The folder is a real one and not a link, so what a test writes there stays out of the
    // build's data. mkdir fails on a folder that exists, so `data` has to start out empty.
    return QDir(data.path()).mkdir(QStringLiteral("books"));
}

// Fixture holding one frame and the helpers that act on it. The helpers ask `frame` at the time of
// the call, so they follow along when a test replaces the frame through makeFrame.
class BookWindows : public CompiledFontsTest {
protected:
    // A static method hides the base's instead of overriding it, and the test framework calls just
    // the one it finds on the fixture. The base's version therefore has to be called by hand, or
    // its fonts would not be set up.
    static void SetUpTestSuite()
    {
        CompiledFontsTest::SetUpTestSuite();
        QFontDatabase::addApplicationFont(QStringLiteral(QINDAR_DATA_DIR "/Qindar Dialog.ttf"));
    }

    // A test with its own data folder calls makeFrame again and drops this frame. BookRecitation
    // overrides the method without calling it, since its settings must be ready before a frame is
    // built.
    void SetUp() override { makeFrame(QStringLiteral(QINDAR_DATA_DIR), shell::defaultSettings()); }

    // Replaces the current frame: the new one is built first, then the assignment destroys the old
    // one. References taken earlier from books() or button() belong to the old frame and must not
    // be used afterwards.
    void makeFrame(const QString& data, const shell::Settings& settings)
    {
        frame = std::make_unique<MainFrame>(settings, data, skins, 0);
        frame->resize(1280, 800);
        frame->show();
        // The assertion returns from makeFrame alone. In SetUp that failure keeps the test body
        // from running; called from a test body, the failure is recorded and the body goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        settle();
    }

    // Alternates between the event queue and the renderer, because a handled event can ask for a
    // new rendering and a finished rendering can leave events behind. Three rounds bound the work,
    // and the last processEvents delivers what the last wait left in the queue.
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            frame->renderer().waitUntilStopped();
        }
        QApplication::processEvents();
    }

    // Hands settle over as the step to run during the wait, because this thread also runs the
    // event loop and queued events reach the frame only when it is pumped. The result tells
    // whether the condition came true within the time.
    bool waitFor(const std::function<bool()>& done, int seconds)
    {
        return support::waitFor(done, seconds, [this] { settle(); });
    }

    // Returns the view of the present frame, so the reference is good only until makeFrame runs
    // again.
    CBooksView& books() { return frame->booksView(); }
    CFlatButton* button(int id) { return frame->button(id); }

    // Creates the folder on demand; mkpath also succeeds when it already exists. A picture that
    // cannot be written fails the test.
    void save(QWidget* w, const QString& name)
    {
        QDir().mkpath(kScreens);
        ASSERT_TRUE(w->grab().save(kScreens + u'/' + name));
    }

    // Clicks the middle of link `index` of the page shown.
    void clickLink(int index)
    {
        // at() throws for an index the page does not have, a negative one included, since the cast
        // turns it into a huge number.
        const books::PageLink link = books().links().at(static_cast<std::size_t>(index));
        // Link rectangles are measured on the page and clicks on the view, so the page's place has
        // to be added. With the width fitted the page is shifted up by the scroll position: at
        // 300, a link from 340 to 380 is clicked at -300 + 360 = 60. A page shown whole starts 1
        // pixel down.
        const int top = books().fitMode() == CBooksView::FitWidth ? -books().scrollPosition() : 1;
        books().clickAt(QPoint(books().pageLeft() + (link.left + link.right) / 2, top + (link.top + link.bottom) / 2));
    }

    // Declared before the frame, which is built from it. Members are destroyed in reverse order,
    // so the skins outlive the frame.
    SkinLibrary skins;
    std::unique_ptr<MainFrame> frame;
};

TEST_F(BookWindows, TheFixedBooksOpenInPlaceOfTheQuranWithTheirColumn)
{
    // `frontPages` counts the pages before printed page 1. They are in the file but not in the
    // page selector, which is why the selector's count is smaller by that number.
    const struct {
        int command;
        int mode;
        const char* screen;
        int frontPages;
    } books_[] = {
        {cmd::TajweedBook, 1, "book-first-pages-tajweed.png", 6},
        {cmd::MemorisationBook, 0, "book-first-pages-tahfeez.png", 0},
        {cmd::Curriculum, 2, "book-first-pages-manahij.png", 0},
    };
    for (const auto& b : books_) {
        SCOPED_TRACE(b.screen);
        frame->command(b.command);
        settle();
        // The modes are compared here as plain numbers: 0, 1 and 2 for the three fixed books, and
        // 3 below for the Qur'an.
        EXPECT_EQ(frame->mode(), b.mode);
        EXPECT_TRUE(books().isVisible());
        EXPECT_FALSE(frame->pageView().isVisible());
        EXPECT_EQ(books().currentPage(), 1);
        EXPECT_TRUE(button(cmd::Quran)->isVisible());
        EXPECT_TRUE(button(cmd::BookNextPage)->isVisible());
        EXPECT_FALSE(button(cmd::Return)->isVisible());
        EXPECT_FALSE(button(cmd::BookPlay)->isVisible());
        EXPECT_FALSE(button(cmd::Play)->isVisible()) << "the Qur'an's tools give way";
        EXPECT_TRUE(button(b.command)->isOn());
        EXPECT_EQ(frame->pageSelector()->count(), books().GetPageCount() - b.frontPages);
        EXPECT_EQ(frame->pageSelector()->itemText(0), QStringLiteral("1"));
        frame->command(cmd::BookNextPage);
        settle();
        EXPECT_EQ(books().currentPage(), 2);
        ASSERT_TRUE(hasInk(books().grab().toImage()));
        save(&books(), QString::fromLatin1(b.screen));
        if (b.mode == books::TajweedMode)
            save(frame.get(), QStringLiteral("book-window-tajweed.png"));
        // From page 2 the first step back reaches page 1 and the second has nowhere to go.
        frame->command(cmd::BookPreviousPage);
        frame->command(cmd::BookPreviousPage);
        settle();
        EXPECT_EQ(books().currentPage(), 1) << "nothing before the first page";
    }
    frame->command(cmd::Quran);
    settle();
    EXPECT_EQ(frame->mode(), 3);
    EXPECT_TRUE(frame->pageView().isVisible());
    EXPECT_FALSE(books().isVisible());
    EXPECT_TRUE(button(cmd::Play)->isVisible());
    EXPECT_FALSE(button(cmd::Quran)->isVisible());
    // Each book keeps the page it was left at.
    frame->command(cmd::TajweedBook);
    // The loop left this book at page 1, so one step leads to page 2. Leaving for the Qur'an and
    // coming back must show 2 again and not start over.
    frame->command(cmd::BookNextPage);
    frame->command(cmd::Quran);
    frame->command(cmd::TajweedBook);
    EXPECT_EQ(books().currentPage(), 2);
}

// The choice for the ministry's books leads to the chooser here because no catalogue book has been
// read in this frame yet. After one has been read, the same command goes back to that book.
TEST_F(BookWindows, TheIntroScreensChoicesOpenTheirBooks)
{
    const struct {
        IntroScreen::Choice choice;
        int mode;
    } cases[] = {
        {IntroScreen::TajweedBook, books::TajweedMode},     {IntroScreen::MemorisationBook, books::MemorisationMode},
        {IntroScreen::Curriculum, books::CurriculumMode},   {IntroScreen::MinistryBooks, books::ChooserMode},
        {IntroScreen::Quran, books::QuranMode},
    };
    for (const auto& c : cases) {
        // Puts the frame back into one known mode before each choice, so that a choice that did
        // nothing would not pass on the mode of the case before it.
        frame->showQuran();
        frame->openIntroChoice(c.choice);
        EXPECT_EQ(frame->mode(), c.mode) << c.choice;
    }
}

TEST_F(BookWindows, AMarksMoreOpensTheTajweedBookAtItsRule)
{
    frame->command(cmd::TajweedBook);
    // The scroll position checked below means something only with the page fitted to the width,
    // since a page shown whole stays at 0. The fitting is set in the book, before going back to
    // the Qur'an, and has to outlast that change.
    frame->command(cmd::WidePage);
    frame->showQuran();
    ASSERT_TRUE(frame->openTajweedRule(47));
    settle();
    EXPECT_EQ(frame->mode(), books::TajweedMode);
    // The place is dereferenced without a test, so the rule used here must be one that has a place
    // in the book.
    EXPECT_EQ(books().currentPage(), books::tajweedRulePlace(47)->page);
    EXPECT_GT(books().scrollPosition(), books().height() / 4) << "the ghunna's section stands low on its page";
    // An unsuccessful opening is told by the result alone, so a caller has to look at it.
    EXPECT_FALSE(frame->openTajweedRule(40));
}

// Counts the Enter reports that reach a window.
class EnterCounter : public QObject {
public:
    // The filter sees events sent to the window itself and not those of its child widgets. Qt
    // drops the filter when this object is destroyed, so a counter on the stack may go before the
    // window.
    explicit EnterCounter(QObject& window) { window.installEventFilter(this); }
    int enters = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a matching event and 0 for others.
        enters += event->type() == EnterEvent::kType;
        // False lets the event go on to the window, so counting does not change what the frame
        // does with Enter.
        return false;
    }
};

TEST_F(BookWindows, APageTypedIntoTheSelectorWithEnterIsShownWithinTheBook)
{
    ASSERT_TRUE(frame->OpenBook(books::TajweedMode, 6));
    settle();
    const int last = books().GetPageCount();
    QLineEdit* field = frame->pageSelector()->lineEdit();
    ASSERT_NE(field, nullptr);
    EnterCounter counter(*frame);
    struct Case {
        const char* typed;
        int page; // in the file: printed page 1 is the seventh
    };
    // The book has six front pages, so typed 5 is page 6 + 5 = 11 of the file, and 12 is page 18.
    // Typed 900 would be page 906 and is brought back to the last page.
    const Case cases[] = {{"5", 11}, {"1", 7}, {"900", last}, {"12", 18}};
    for (const Case& c : cases) {
        const int before = counter.enters;
        // Selected text is replaced by the first key typed; without this the digits would be added
        // to the page number already in the field.
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(counter.enters, before + 1) << c.typed << ": the frame hears Enter once";
        EXPECT_EQ(books().currentPage(), c.page) << c.typed;
        // For the typed 900 this means the label of the last page replaces the 900 in the field.
        EXPECT_EQ(frame->pageSelector()->currentText(), books::Numbering::ofMode(books::TajweedMode).label(c.page))
            << "the page shown is written back";
    }
    // The skinned face with the typed page in its well.
    const QRect well = field->geometry();
    EXPECT_TRUE(frame->pageSelector()->rect().contains(well));
    const QImage face = frame->pageSelector()->grab().toImage();
    EXPECT_NE(face.pixelColor(4, 4), face.pixelColor(well.center())) << "the plate round the well";
    QImage(face.scaled(face.size() * 4)).save(kScreens + QStringLiteral("/book-page-selector.png"));
}

TEST_F(BookWindows, PagesLabelsAndTheEndsOfTheBook)
{
    // Page 6 is the last of the front pages. Its label is the letter waw, the sixth in abjad
    // order, and the page after it is printed page 1.
    ASSERT_TRUE(frame->OpenBook(books::TajweedMode, 6));
    settle();
    EXPECT_EQ(frame->pageSelector()->currentText(), QString::fromUtf8("و."));
    frame->command(cmd::BookNextPage);
    EXPECT_EQ(frame->pageSelector()->currentText(), QStringLiteral("1"));
    // The selector turns to a printed page.
    frame->pageSelector()->activated(4);
    // Entries count from 0, so entry 4 is printed page 5, and 6 + 5 = 11 in the file.
    EXPECT_EQ(books().currentPage(), 11);
    // GetPageCount gives the last page the arrows reach. The file holds one page more, so last + 1
    // can be shown by its own command and last + 2 is the first number past the end.
    const int last = books().GetPageCount();
    books().GoToPage(last, true);
    frame->command(cmd::BookNextPage);
    EXPECT_EQ(books().currentPage(), last) << "nothing after the last page";
    frame->command(cmd::LastBookPage);
    EXPECT_EQ(books().currentPage(), last + 1) << "the file's last page, out of the arrows' reach";
    EXPECT_FALSE(books().GoToPage(0, true));
    EXPECT_FALSE(books().GoToPage(last + 2, true, false));
    frame->command(cmd::Index);
    EXPECT_EQ(books().currentPage(), 2) << "the tajweed book's contents";
    // The book's go-to-page asks for a printed number.
    QTimer::singleShot(0, [] {
        // The timer fires inside the dialog's own event loop, the one place where the dialog can
        // be found and filled in while the command is still waiting for it.
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        auto* field = dialog->findChild<QLineEdit*>();
        ASSERT_TRUE(field);
        field->clear();
        QTest::keyClicks(field, QStringLiteral("3"));
        // Enter closes the dialog. Without it the command that opened the dialog would not return
        // and the test would hang.
        QTest::keyClick(field, Qt::Key_Return);
    });
    // Blocks until the dialog is closed, so the timer above has to be started first.
    frame->command(cmd::GoToPageOfBook);
    // Printed page 3 after six front pages is page 9 of the file.
    EXPECT_EQ(books().currentPage(), 9);
}

TEST_F(BookWindows, AContentsLinkOpensItsPageAndTheWidthFittingScrolls)
{
    ASSERT_TRUE(frame->OpenBook(books::TajweedMode, 2));
    settle();
    // A copy of the list, so the entries stay valid when the click turns the page and the view
    // takes up other links.
    const auto links = books().links();
    ASSERT_GT(links.size(), 5u);
    ASSERT_TRUE(links[0].action);
    const long target = links[0].action->a;
    clickLink(0);
    settle();
    EXPECT_EQ(books().currentPage(), target);

    frame->command(cmd::WidePage);
    settle();
    EXPECT_EQ(books().fitMode(), CBooksView::FitWidth);
    EXPECT_TRUE(books().scrollBar()->isVisible());
    EXPECT_EQ(books().scrollBar()->geometry().width(), CBooksView::kScrollBarWidth);
    // The page begins where the bar's width ends, so the two do not overlap.
    EXPECT_EQ(books().pageLeft(), CBooksView::kScrollBarWidth);
    EXPECT_TRUE(button(cmd::WidePage)->isOn());
    save(&books(), QStringLiteral("book-wide.png"));
    // A link in the lower half of a long page scrolls the page to it.
    ASSERT_TRUE(frame->OpenBook(books::TajweedMode, 2));
    settle();
    const auto wide = books().links();
    // Refers into the copy `wide` and not into the view, so its target can still be read after the
    // page has turned.
    const books::PageLink& low = wide.back();
    ASSERT_TRUE(low.action);
    // Brings the link to about 100 pixels below the top of the view, because a click must fall on
    // the visible part. For a link at 640 the offset is 540; one nearer the top than 100 leaves
    // the page unscrolled. clickLink takes the new position into account.
    books().scrollBar()->SetOffset(std::max(0, low.top - 100));
    QApplication::processEvents();
    clickLink(static_cast<int>(wide.size()) - 1);
    settle();
    EXPECT_EQ(books().currentPage(), low.action->a);
    // An angle of -120 is one notch of a usual wheel, turned towards the user, which scrolls down.
    QWheelEvent wheel(QPointF(100, 100), books().mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    const int before = books().scrollPosition();
    QApplication::sendEvent(&books(), &wheel);
    EXPECT_GT(books().scrollPosition(), before) << "the wheel scrolls a page fitted to the width";

    frame->command(cmd::FullPage);
    settle();
    EXPECT_FALSE(books().scrollBar()->isVisible());
    // A page shown whole has nothing to scroll, so the position left from the wide view has to be
    // cleared.
    EXPECT_EQ(books().scrollPosition(), 0);
    EXPECT_GT(books().pageLeft(), CBooksView::kScrollBarWidth) << "centred";
}

TEST_F(BookWindows, TheWidthFittedPageScrollsWithItsSkinnedBar)
{
    ASSERT_TRUE(frame->OpenBook(books::TajweedMode, 2));
    frame->command(cmd::WidePage);
    settle();
    CScrollBarDlg* bar = books().scrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->height(), books().height());
    // findChildren also returns hidden bars, so a system bar may exist inside a widget as long as
    // it does not show.
    for (const QScrollBar* own : frame->findChildren<QScrollBar*>())
        EXPECT_FALSE(own->isVisible()) << "no system bar shows";
    // Needed for the steps below: with less room to scroll, a click in the track would stop at the
    // end and not go its full distance.
    ASSERT_GT(bar->GetScrollInfo().maximum, books().height()) << "a page fitted to the width is taller than the view";
    // The bar takes the view's height as its page, in the same pixels as the scroll range.
    EXPECT_EQ(bar->GetScrollInfo().page, books().height());
    // An arrow press moves the page 5 pixels, a track click 85 % of the view.
    QTest::mouseClick(bar->downButton(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    // Here and below the tolerance leaves room for rounding when a step is turned into whole
    // pixels.
    EXPECT_NEAR(books().scrollPosition(), 5, 1);
    // The point lies 2 pixels above the lower arrow button, in the track below the thumb, so the
    // click pages down. In a view 700 pixels high the position becomes 5 + 595 = 600.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, bar->height() - SkinScrollBar::kButton - 2));
    EXPECT_NEAR(books().scrollPosition(), 5 + 0.85 * books().height(), 2);
    // The wheel moves the page and the thumb together.
    QWheelEvent wheel(QPointF(100, 100), books().mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    const int before = books().scrollPosition();
    QApplication::sendEvent(&books(), &wheel);
    EXPECT_GT(books().scrollPosition(), before);
    // The bar's offset and the page's position are the same number. They can be moved from either
    // side, so a change made by the wheel must be passed on to the bar.
    EXPECT_EQ(bar->offset(), books().scrollPosition());
    books().repaint();
    save(frame.get(), QStringLiteral("book-scrollbar.png"));
}

TEST_F(BookWindows, TheCatalogueChooserOpensItsBooksAndRemembersTheLastOne)
{
    frame->command(cmd::MinistryBooks);
    settle();
    // 5 is the mode of the chooser and 6, further down, that of a book opened from the catalogue.
    EXPECT_EQ(frame->mode(), 5);
    ASSERT_TRUE(frame->chooser());
    EXPECT_TRUE(frame->chooser()->isVisible());
    const auto& buttons = frame->chooser()->bookButtons();
    // The buttons stand in the catalogue's order, one for each book, so a button's place is also
    // the book's index.
    ASSERT_EQ(buttons.size(), frame->catalogue().books().size());
    EXPECT_TRUE(button(cmd::Return)->isVisible());
    // The chooser shows no page, so the tools that need one are hidden or disabled.
    EXPECT_FALSE(frame->pageSelector()->isVisible());
    EXPECT_FALSE(button(cmd::Index)->isEnabled());
    save(frame.get(), QStringLiteral("book-catalogue.png"));

    QTest::mouseClick(buttons[0], Qt::LeftButton);
    settle();
    EXPECT_EQ(frame->mode(), 6);
    EXPECT_FALSE(frame->chooser()->isVisible());
    EXPECT_TRUE(button(cmd::Return)->isVisible());
    // Leaves the book at page 2, so that coming back to the start of the book can be told from
    // coming back to the page.
    frame->command(cmd::BookNextPage);
    frame->command(cmd::Quran);
    // The catalogue command goes back to the book last read, at its page.
    frame->command(cmd::MinistryBooks);
    EXPECT_EQ(frame->mode(), 6);
    EXPECT_EQ(books().currentPage(), 2);
    // RETURN forgets it: the chooser, and the chooser again next time.
    frame->command(cmd::Return);
    EXPECT_EQ(frame->mode(), 5);
    EXPECT_TRUE(frame->chooser()->isVisible());
    frame->command(cmd::Quran);
    frame->command(cmd::MinistryBooks);
    EXPECT_EQ(frame->mode(), 5);
    // The same book again turns to the page asked for, without reopening.
    ASSERT_TRUE(frame->OpenCatalogueBook(1, 1));
    EXPECT_TRUE(frame->OpenCatalogueBook(1, 3));
    EXPECT_EQ(books().currentPage(), 3);
    // An index past the catalogue is refused and the book now open stays, as the mode after it
    // shows.
    EXPECT_FALSE(frame->OpenCatalogueBook(99, 1));
    EXPECT_EQ(frame->mode(), 6);
}

TEST_F(BookWindows, BrowseInTheCurriculumOpensNoMenuAndStaysPressedUntilTheFocusGoes)
{
    frame->command(cmd::Curriculum);
    settle();
    ASSERT_EQ(frame->mode(), books::CurriculumMode);
    frame->activateWindow();
    // Qt gives widgets their focus events only in the active window, and the button's picture
    // depends on them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    CFlatButton* browse = button(cmd::Browse);
    ASSERT_TRUE(browse->isVisible());
    ASSERT_TRUE(browse->isEnabled());
    browse->setFocus();
    QTest::mouseClick(browse, Qt::LeftButton);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // The picture name is the visible state of the button: after the click it stays pressed, as
    // there is no menu whose closing could release it.
    EXPECT_EQ(browse->imageName(), QStringLiteral("BROWSEDF"));
    // Moving the focus to another button is what releases it.
    button(cmd::Search)->setFocus();
    EXPECT_EQ(browse->imageName(), QStringLiteral("BROWSEU"));
    // A book's own menu opens in the tajweed book.
    frame->command(cmd::TajweedBook);
    settle();
    browse->setFocus();
    QTest::mouseClick(browse, Qt::LeftButton);
    // The test gets here with the menu still open, so the click does not wait for the menu to
    // close.
    EXPECT_EQ(QApplication::activePopupWidget(), static_cast<QWidget*>(frame->browseMenu(books::TajweedMode)));
    // An open popup would keep taking the mouse and keyboard input.
    frame->browseMenu(books::TajweedMode)->close();
}

TEST_F(BookWindows, TheChoosersBooksArePictureLinksNamedByTheirTitles)
{
    frame->command(cmd::MinistryBooks);
    settle();
    ASSERT_TRUE(frame->chooser());
    const auto& links = frame->chooser()->bookButtons();
    // Without this an empty chooser would pass, as the loop below would check nothing.
    ASSERT_FALSE(links.empty());
    // Within this test the name hides the fixture's books().
    const auto& books = frame->catalogue().books();
    for (std::size_t i = 0; i < links.size(); ++i) {
        const CLinkButton* link = links[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(link->id(), static_cast<int>(i)) << "its number is the book's catalogue index";
        // The button is as large as its picture, so the whole picture can be clicked and nothing
        // beside it.
        EXPECT_EQ(link->size(), link->picture().size());
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(link->accessibleName(), books[i].title);
        EXPECT_TRUE(link->isVisible());
    }
}

TEST_F(BookWindows, ABookThatCannotBeOpenedLeavesTheReaderWhereItWas)
{
    // A data folder like the build's, whose tajweed book is damaged and
    // whose memorisation book is missing.
    QTemporaryDir data;
    ASSERT_TRUE(linkDataFiles(data));
    QFile damaged(data.filePath(QStringLiteral("books/Tajweed Book.sdf")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The file exists and can be read but does not hold a book, a different failure from the
    // missing file tried below.
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();
    makeFrame(data.path(), shell::defaultSettings());

    EXPECT_FALSE(frame->OpenBook(books::TajweedMode));
    // The mode may change only after the book has been opened; otherwise the reader would be left
    // before an empty view.
    EXPECT_EQ(frame->mode(), 3);
    EXPECT_TRUE(frame->pageView().isVisible());
    EXPECT_TRUE(frame->bookMessage().contains(QStringLiteral("Tajweed Book.sdf")));
    // The message names the file and has to stay on a single line.
    EXPECT_FALSE(frame->bookMessage().contains(u'\n'));
    frame->command(cmd::MemorisationBook);
    EXPECT_EQ(frame->mode(), 3);
    EXPECT_TRUE(frame->bookMessage().contains(QStringLiteral("Tahfeez Book.sdf")));
    // An empty catalogue: the chooser says so and has no buttons.
    frame->command(cmd::MinistryBooks);
    // The folder has no catalogue file. That gives an empty list, and the chooser still opens.
    EXPECT_TRUE(frame->chooser()->bookButtons().empty());
}

TEST_F(BookWindows, EachKindOfLinkDoesWhatItSaysAndNoMore)
{
    // A book of the writer with a link of every kind on its first page.
    writers::SdfBookOut fixture = bookfixture::book(3);
    // The rectangles are in the file's own units, much finer than pixels. They do not overlap: the
    // first two share the top band, split at 200000, and the others have a band of their own, so a
    // click in the middle of one cannot hit another. A page target is the page and a position on
    // it, an aya target the sura and the aya.
    fixture.pages[0].links = {
        {sdf::kLinkPage, 0, 0, 200000, 100000, "9,0"},           // a page the book does not have
        {sdf::kLinkSound, 200000, 0, 450000, 100000, "no-such-sound"},
        {sdf::kLinkNone, 0, 100000, 450000, 200000, ""},
        {sdf::kLinkPage, 0, 200000, 450000, 300000, "2,300000"},
        {sdf::kLinkAya, 0, 300000, 450000, 400000, "2,255"},
    };
    QTemporaryDir data;
    ASSERT_TRUE(linkDataFiles(data));
    QFile book(data.filePath(QStringLiteral("books/links.sdf")));
    ASSERT_TRUE(book.open(QIODevice::WriteOnly));
    const std::vector<std::uint8_t> bytes = writers::writeSdf(fixture);
    // The writer gives unsigned bytes and QFile takes char, hence the cast; the bytes are written
    // as they are.
    book.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    // Closing writes out what is still buffered, which must happen before the new frame reads the
    // folder.
    book.close();
    QFile catalogue(data.filePath(QStringLiteral("books/catalogue.txt")));
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
    // A single line with fields separated by tabs, so the book has catalogue index 0.
    catalogue.write("links.sdf\tlinks\t0\t1\t1\t1\n");
    catalogue.close();
    makeFrame(data.path(), shell::defaultSettings());

    ASSERT_TRUE(frame->OpenCatalogueBook(0, 1));
    settle();
    // The link without an action is counted too, so the index given to clickLink is the link's
    // place in the table above.
    ASSERT_EQ(books().links().size(), 5u);
    clickLink(0);
    EXPECT_EQ(books().currentPage(), 1) << "a link to a page the book lacks does nothing";
    clickLink(1);
    clickLink(2);
    EXPECT_EQ(frame->mode(), 6);
    EXPECT_EQ(books().currentPage(), 1);
    // The position on the page can be seen only with the width fitted; a page shown whole would
    // stay at 0.
    frame->command(cmd::WidePage);
    settle();
    clickLink(3);
    settle();
    EXPECT_EQ(books().currentPage(), 2);
    EXPECT_GT(books().scrollPosition(), 0) << "scrolled to the position the link names";
    // The link before this turned to page 2, and clickLink looks only at the page shown.
    books().GoToPage(1, true);
    settle();
    clickLink(4);
    settle();
    EXPECT_EQ(frame->mode(), 3) << "an aya link shows the aya in the Qur'an";
    EXPECT_TRUE(frame->pageView().isVisible());
    EXPECT_EQ(frame->pageView().position().sura, 2);
    // Halving with rounding down gives both pages of an opening one number: (41 + 1) / 2 = 21 and
    // (42 + 1) / 2 = 21. Either page may thus be the current one.
    EXPECT_EQ((frame->pageView().position().page + 1) / 2, 21) << "the facing pages 41 and 42, where 2:255 is";
}

TEST_F(BookWindows, TheBookSearchFindsNextUnderlinesAndRemembers)
{
    ASSERT_TRUE(frame->OpenBook(books::TajweedMode, 7));
    settle();
    // The last search is kept outside the dialog and lasts as long as the process, so one left by
    // another test would otherwise fill in the new dialog.
    books::rememberedSearch() = {};
    auto dialog = std::make_unique<CBookSearchDlg>(frame->skins(), *frame->bookEngine(), books(), frame.get());
    dialog->show();
    // One dialog, pressed again and again: each press goes on from the last hit.
    const struct {
        const char* text;
        bool wholeWords;
        bool backwards;
        int page;  // the page of the hit, 0 for none
        int lines; // the lines it spans
    } presses[] = {
        {"قطب جد", false, false, 14, 1},
        {"قطب جد", false, false, 0, 0},
        {"ينمو", false, true, 9, 1},
        {"ينمو", false, true, 0, 0},
        {"الإدغام بغنة", true, false, 12, 1},
        {"كلمة لا توجد في الكتاب", false, false, 0, 0},
    };
    // The presses form a chain. Forward from page 7 the first text is found on 14 and not again;
    // backward from 14 the next is on 9 and not before it; forward from 9 the third is on 12.
    // Changing the order of the rows changes the expected pages.
    int lastPage = 7;
    for (const auto& p : presses) {
        SCOPED_TRACE(p.text);
        dialog->textBox()->setText(QString::fromUtf8(p.text));
        dialog->wholeWordsBox()->setChecked(p.wholeWords);
        (p.backwards ? dialog->backwardRadio() : dialog->forwardRadio())->setChecked(true);
        QTest::mouseClick(dialog->searchButton(), Qt::LeftButton);
        settle();
        if (p.page == 0) {
            // A search without a hit also removes the underlines of the hit before it.
            EXPECT_TRUE(books().highlights().empty());
            EXPECT_EQ(books().currentPage(), lastPage) << "a search that finds nothing stays";
            continue;
        }
        EXPECT_EQ(books().currentPage(), p.page);
        // A hit that runs over a line end has one rectangle for each line.
        EXPECT_EQ(static_cast<int>(books().highlights().size()), p.lines);
        lastPage = p.page;
        if (p.page == 14)
            save(&books(), QStringLiteral("book-search-hit.png"));
    }
    // A hit after a search that found nothing goes on from the last hit.
    dialog->textBox()->setText(QString::fromUtf8("الغنة"));
    dialog->wholeWordsBox()->setChecked(true);
    dialog->forwardRadio()->setChecked(true);
    ASSERT_TRUE(dialog->search());
    // The failed search in between did not move the starting place, so the search goes on from
    // page 12 and not from the beginning.
    EXPECT_GE(books().currentPage(), 12);
    ASSERT_FALSE(books().highlights().empty());
    const PixRect hit = books().highlights().front();
    EXPECT_GT(hit.right, hit.left);
    dialog->reject();
    EXPECT_TRUE(books().highlights().empty()) << "closing takes the underlines away";
    // Opening again shows the last text and options.
    dialog = std::make_unique<CBookSearchDlg>(frame->skins(), *frame->bookEngine(), books(), frame.get());
    // The dialog is a new object, so the text and options can only come from the remembered
    // search.
    EXPECT_EQ(dialog->textBox()->text(), QString::fromUtf8("الغنة"));
    EXPECT_TRUE(dialog->wholeWordsBox()->isChecked());
    EXPECT_TRUE(dialog->forwardRadio()->isChecked());
    dialog->textBox()->clear();
    EXPECT_FALSE(dialog->search()) << "an empty text does nothing";
}

TEST_F(BookWindows, TheManualOpensInTheHelpWindow)
{
    CHelpDlg help(QStringLiteral(QINDAR_DATA_DIR "/books/Manual.sdf"), frame.get());
    ASSERT_TRUE(help.opened());
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_EQ(help.currentPage(), 1);
    EXPECT_EQ(help.size(), QSize(800, 600));
    help.button(CHelpDlg::Previous)->click();
    // The first page is open, so the button has nothing to turn to and the page must not become 0.
    EXPECT_EQ(help.currentPage(), 1) << "nothing before page 1";
    help.button(CHelpDlg::Index)->click();
    EXPECT_EQ(help.currentPage(), CHelpDlg::kContentsPage);
    // Lets the turned page be painted before the picture is taken.
    QApplication::processEvents();
    save(&help, QStringLiteral("help-window.png"));
    ASSERT_TRUE(hasInk(help.view()->grab().toImage()));
    // A contents link opens its page.
    const auto links = help.view()->links();
    ASSERT_GT(links.size(), 3u);
    const books::PageLink& third = links[2];
    // The added 1 is the margin before the page in the view, as with a book page shown whole.
    QTest::mouseClick(help.view(), Qt::LeftButton, {}, QPoint((third.left + third.right) / 2 + 1, (third.top + third.bottom) / 2 + 1));
    EXPECT_EQ(help.currentPage(), third.action->a);
    // The wide view: the scroll bar, and the page 17 pixels from the left.
    help.button(CHelpDlg::WidePage)->click();
    EXPECT_TRUE(help.wide());
    EXPECT_TRUE(help.scrollBar()->isVisible());
    EXPECT_EQ(help.view()->x(), 17);
    help.scrollBar()->LineUp();
    EXPECT_EQ(help.view()->offset(), 0) << "a line up from the top stays at the top";
    help.scrollBar()->LineDown();
    // One line is 5 pixels, the same step as in the book view.
    EXPECT_EQ(help.view()->offset(), 5);
    save(&help, QStringLiteral("help-wide.png"));
    help.button(CHelpDlg::FullPage)->click();
    EXPECT_FALSE(help.scrollBar()->isVisible());
    // Centred in the window, with each half rounded down: for a window of 800 and a page of 451
    // that is 400 - 225 = 175.
    EXPECT_EQ(help.view()->x(), help.width() / 2 - help.view()->bitmap()->width() / 2);
    const int last = help.pageCount();
    help.ShowHelpPage(last);
    help.button(CHelpDlg::Next)->click();
    EXPECT_EQ(help.currentPage(), last) << "nothing after the last page";

    CHelpDlg missing(QStringLiteral("/no/such/Manual.sdf"), frame.get());
    EXPECT_FALSE(missing.opened());
    // exec would normally wait for the user; it has to return at once here, or the test would
    // hang.
    EXPECT_EQ(missing.exec(), QDialog::Rejected) << "a manual that cannot be opened ends the window at once";
}

// The pictures of the program in the manual: the test saves them as
// manual-*.png, small, and data/books/manual holds the ones made under Xvfb.
TEST_F(BookWindows, PicturesOfTheProgramForTheManual)
{
    // Shrinks a picture to the given width with its proportions kept, so a 1280 by 800 window at
    // 640 becomes 640 by 400. An assertion that fails in here leaves only the lambda, and the
    // remaining pictures are still made.
    auto keep = [this](const QImage& shot, int width, const char* name) {
        ASSERT_FALSE(shot.isNull());
        QDir().mkpath(kScreens);
        const QImage small = shot.scaledToWidth(width, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB888);
        ASSERT_TRUE(small.save(kScreens + QStringLiteral("/manual-%1.png").arg(QString::fromLatin1(name))));
    };
    // Moves the pointer to the corner of the screen, so that it does not light up a button in the
    // pictures.
    QCursor::setPos(0, 0);
    IntroScreen intro(skins);
    intro.resize(800, 600);
    intro.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&intro));
    keep(intro.grab().toImage(), 480, "intro");
    intro.hide();
    frame->raise();
    settle();
    keep(frame->grab().toImage(), 640, "quran");
    ASSERT_TRUE(frame->OpenBook(books::TajweedMode, 9));
    settle();
    keep(frame->grab().toImage(), 640, "book");
    frame->command(cmd::MinistryBooks);
    settle();
    keep(frame->grab().toImage(), 560, "catalogue");
    ASSERT_TRUE(frame->OpenBook(books::TajweedMode, 14));
    settle();
    // Clears the search kept from other tests, so the dialog in the picture shows only what is set
    // below.
    books::rememberedSearch() = {};
    CBookSearchDlg dialog(frame->skins(), *frame->bookEngine(), books(), frame.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.textBox()->setText(QString::fromUtf8("قطب جد"));
    ASSERT_TRUE(dialog.search());
    settle();
    // Grabbing the view draws that widget alone. The dialog is a window of its own and has to be
    // painted in afterwards.
    QImage shot = books().grab().toImage();
    {
        // The dialog over the page it turned, as the reader sees them.
        QPainter p(&shot);
        // Places the dialog 40 pixels from the top and right edges: in a view 900 wide, one of 300
        // goes to x = 560. The painter ends with the block, before the picture it draws on is
        // scaled.
        p.drawImage(QPoint(shot.width() - dialog.width() - 40, 40), dialog.grab().toImage());
    }
    keep(shot, 560, "search");
}

// A synthetic reciter for sura 1, the first passage of the tajweed book's
// pages that recites whole ayas of it.
class BookRecitation : public BookWindows {
protected:
    // Does not call the base's SetUp, because the environment, the reciter's files and the
    // settings must be there before the frame is built. The sound goes to a file in the temporary
    // folder, so no sound device is needed, and the cache is kept there too.
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", home.filePath(QStringLiteral("device.raw")).toLocal8Bit().constData(), 1);
        setenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toLocal8Bit().constData(), 1);
        const TableReader table(QINDAR_DATA_DIR);
        std::vector<support::SyntheticAya> ayas;
        for (int aya = 1; aya <= 7; ++aya) {
            const auto ids = table.GetIdRange(1, aya, aya);
            // The range includes both ends, so its length is last - first + 1: numbers 5 to 8 are
            // four. The generated aya thus gets as many parts as the table has entries for it.
            ayas.push_back(support::evenAya(1, aya, static_cast<int>(ids->last - ids->first + 1), 1, 150, 300));
        }
        const std::filesystem::path reciter(home.filePath(QStringLiteral("501")).toStdString());
        support::makeSyntheticReciter(reciter, ayas);
        settings.reciterFolder501 = reciter.string();
        // Both reciter settings point to the one generated folder, so the recitation finds its
        // files whichever of the two is used.
        settings.reciterFolder502 = reciter.string();
        makeFrame(QStringLiteral(QINDAR_DATA_DIR), settings);
    }

    QTemporaryDir home;
    // A member, so that a test can build a second frame with its own data folder and the same
    // reciter.
    shell::Settings settings = shell::defaultSettings();
};

TEST_F(BookRecitation, APassageLinkRecitesAndTheToolsComeBackAtItsEnd)
{
    // The natural madd's page quotes 1:4-5.
    ASSERT_TRUE(frame->OpenBook(books::TajweedMode, books::tajweedRulePlace(41)->page));
    settle();
    const auto links = books().links();
    // Stays -1 when the page has no link that recites from sura 1, and the assertion after the
    // loop then stops the test before the index is used. With several such links the last one is
    // taken. Sura 1 is the only one the generated reciter has.
    int passage = -1;
    for (std::size_t i = 0; i < links.size(); ++i)
        if (links[i].action && links[i].action->kind == books::LinkAction::Recite && links[i].action->a == 1)
            passage = static_cast<int>(i);
    ASSERT_GE(passage, 0);
    clickLink(passage);
    EXPECT_TRUE(frame->passageReciting());
    EXPECT_FALSE(button(cmd::BookNextPage)->isEnabled()) << "the book tools wait for the passage";
    EXPECT_TRUE(button(cmd::BookStop)->isVisible()) << "so that it can be stopped";
    EXPECT_TRUE(button(cmd::BookStop)->isEnabled());
    // Pause and resume on the read button.
    frame->command(cmd::BookPlay);
    EXPECT_EQ(frame->mode(), 1);
    // The second press resumes the passage; if it stayed paused, the wait for its end below would
    // run out of time.
    frame->command(cmd::BookPlay);
    // A second click while it recites does nothing.
    clickLink(passage);
    EXPECT_TRUE(frame->passageReciting());
    // The end of the passage is reported while events are being handled, so it is waited for with
    // the event loop running. The limit is there for a passage that does not end.
    EXPECT_TRUE(waitFor([&] { return !frame->passageReciting(); }, 20));
    EXPECT_TRUE(button(cmd::BookNextPage)->isEnabled());
    EXPECT_EQ(frame->mode(), 1) << "the reader stays in the book";
    EXPECT_FALSE(frame->pageView().isVisible());
    // Stop ends a passage at once.
    clickLink(passage);
    EXPECT_TRUE(frame->passageReciting());
    // No settling comes before the checks that follow, so stopping has to give the tools back
    // within the command itself.
    frame->command(cmd::BookStop);
    EXPECT_FALSE(frame->passageReciting());
    EXPECT_TRUE(button(cmd::BookNextPage)->isEnabled());
}

TEST_F(BookRecitation, TheReadButtonOfATafseerBookRecitesThePagesPassage)
{
    // A data folder like the build's whose catalogue lists the sample book
    // among the tafseer books.
    QTemporaryDir data;
    ASSERT_TRUE(linkDataFiles(data));
    // linkDataFiles leaves the books folder empty, so the one book this catalogue names is linked
    // separately.
    ASSERT_TRUE(QFile::link(QStringLiteral(QINDAR_DATA_DIR "/books/sample.sdf"), data.filePath(QStringLiteral("books/sample.sdf"))));
    QFile catalogue(data.filePath(QStringLiteral("books/catalogue.txt")));
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
    catalogue.write("sample.sdf\t\xd8\xaa\xd9\x81\xd8\xb3\xd9\x8a\xd8\xb1\t0\t2\t1\t3\n");
    catalogue.close();
    // Uses the fixture's settings again, as the default ones would not lead to the generated
    // reciter.
    makeFrame(data.path(), settings);

    // Its page 2 begins with page links: the read button does nothing there.
    ASSERT_TRUE(frame->OpenCatalogueBook(0, 2));
    settle();
    EXPECT_TRUE(button(cmd::BookPlay)->isVisible());
    EXPECT_TRUE(button(cmd::BookStop)->isVisible());
    EXPECT_TRUE(button(cmd::Return)->isVisible());
    frame->command(cmd::BookPlay);
    EXPECT_FALSE(frame->passageReciting());
    // Page 5 begins with 1:1-7.
    frame->command(cmd::BookNextPage);
    // With the step before it and the one after it this goes from page 2 to page 5.
    frame->command(cmd::BookNextPage);
    frame->command(cmd::BookNextPage);
    settle();
    ASSERT_EQ(books().currentPage(), 5);
    frame->command(cmd::BookPlay);
    // The same button starts, pauses and resumes, depending on the state. A paused passage still
    // counts as reciting, which is why the pause is asked for separately.
    EXPECT_TRUE(frame->passageReciting());
    EXPECT_FALSE(frame->passagePaused());
    EXPECT_FALSE(button(cmd::Return)->isEnabled());
    EXPECT_TRUE(button(cmd::BookPlay)->isEnabled()) << "it pauses the passage";
    frame->command(cmd::BookPlay);
    EXPECT_TRUE(frame->passagePaused());
    frame->command(cmd::BookPlay);
    EXPECT_FALSE(frame->passagePaused());
    // The passage has all seven ayas of the sura, so the limit is longer than for the two-aya
    // passage of the other test.
    EXPECT_TRUE(waitFor([&] { return !frame->passageReciting(); }, 30));
    EXPECT_TRUE(button(cmd::Return)->isEnabled());
    EXPECT_EQ(books().currentPage(), 5);
}

// Checks the layout as plain rectangles worked out from the mode, a flag and the window's width.
// No frame is built, so no fixture is needed.
TEST(BookColumn, TheBookModesColumn)
{
    // The tajweed book: QINDAR, the eleven buttons of the book set, the
    // arrows and the selector; no RETURN, no read buttons.
    const shell::BookColumn tajweed = shell::bookColumn(1, false, 1000);
    // One button for QINDAR, eleven of the book set and two arrows make 14. The selector is a
    // separate rectangle and is not counted.
    EXPECT_EQ(tajweed.buttons.size(), 14u);
    // The column is placed from the right edge: 1000 - 44 = 956, and a width of 40 leaves 4 pixels
    // free.
    EXPECT_EQ(tajweed.buttons.at(cmd::Quran), QRect(956, 24, 40, 30));
    EXPECT_EQ(tajweed.buttons.at(cmd::Index), QRect(956, 54, 40, 30));
    EXPECT_EQ(tajweed.buttons.at(cmd::WidePage), QRect(956, 148, 40, 30));
    EXPECT_EQ(tajweed.buttons.at(cmd::MemorisationBook), QRect(956, 242, 40, 30));
    EXPECT_EQ(tajweed.buttons.at(cmd::Print), QRect(956, 366, 40, 30));
    // The two arrows share the width of one button, 20 pixels each, so the second starts at 976
    // and ends at 996 like the buttons above.
    EXPECT_EQ(tajweed.buttons.at(cmd::BookNextPage), QRect(956, 400, 20, 30));
    EXPECT_EQ(tajweed.buttons.at(cmd::BookPreviousPage), QRect(976, 400, 20, 30));
    // 2 pixels wider than the buttons on either side, from 954 to 998. It starts at 430, where the
    // arrows end.
    EXPECT_EQ(tajweed.selector, QRect(954, 430, 44, 20));
    EXPECT_FALSE(tajweed.buttons.count(cmd::Return));
    EXPECT_FALSE(tajweed.buttons.count(cmd::Play));
    const shell::BookColumn tafseer = shell::bookColumn(6, true, 1000);
    // Comes 10 pixels below the selector, which ends at 430 + 20 = 450.
    EXPECT_EQ(tafseer.buttons.at(cmd::Return), QRect(956, 460, 40, 30));
    EXPECT_EQ(tafseer.buttons.at(cmd::BookPlay), QRect(956, 494, 20, 30));
    EXPECT_EQ(tafseer.buttons.at(cmd::BookStop), QRect(976, 494, 20, 30));
    // The mode alone does not bring the read buttons: with the same mode and width, the second
    // argument decides.
    EXPECT_FALSE(shell::bookColumn(6, false, 1000).buttons.count(cmd::BookPlay));
}

} // namespace
