// The main frame on the compiled data: where its buttons sit, what its
// layout commands ask of the renderer, and how the tajweed marks and hints
// buttons go together.

#include "commands/CommandTable.h"
#include "navigation/GotoSoraAyaDlg.h"
#include "pageview/NavigationBar.h"
#include "shell/MainFrame.h"
#include "skins/FlatButton.h"
#include "skins/ScrollBarBtn.h"
#include "skins/ScrollBarDlg.h"
#include "skins/SkinLibrary.h"
#include "shell/ToolColumn.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Drives the main frame through its commands, keys and clicks, then checks what the page view, its
// navigation bar and the tool buttons report. The first two tests call plain shell functions and
// need no window; the fixtures build a new frame on the default settings for each test. A command
// changes the view's layout or position, and the view's last request then tells what the renderer
// was asked for, so most checks need no drawn pixels. The scrolling test is the exception: it
// waits for the renderer, because the scroll range has to be known first. Modal dialogs are
// answered from timers set before the command that opens them.
TEST(ToolColumn, ButtonsSitInTheirRows)
{
    struct Case {
        int id;
        QRect rect; // left, top, width, height for a client right edge of 1000
    };
    // A whole button is 40 wide and starts 44 left of the client edge: 1000 - 44 = 956, ending at
    // 996. Paired buttons halve that width, so Play takes 956 to 976 and Stop 976 to 996. Quran
    // and Return are given the same rectangle.
    const Case cases[] = {
        {cmd::Index, {956, 20, 40, 30}},        {cmd::Browse, {956, 80, 40, 30}},
        {cmd::WidePage, {956, 114, 40, 30}},    {cmd::TajweedMarks, {956, 208, 40, 30}},
        {cmd::Tafseer, {956, 272, 40, 30}},     {cmd::Curriculum, {956, 392, 40, 30}},
        {cmd::Play, {956, 426, 20, 30}},        {cmd::Stop, {976, 426, 20, 30}},
        {cmd::NextAya, {956, 486, 20, 30}},     {cmd::PreviousAya, {976, 486, 20, 30}},
        {cmd::Memorise, {956, 516, 40, 30}},    {cmd::Print, {956, 550, 40, 30}},
        {cmd::Options, {956, 580, 40, 30}},     {cmd::Quran, {956, 590, 40, 30}},
        {cmd::Return, {956, 590, 40, 30}},      {cmd::BookPlay, {956, 620, 20, 30}},
        {cmd::BookStop, {976, 620, 20, 30}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::toolButtonRect(c.id, 1000), c.rect) << c.id;
    // The table places 17 buttons; this total also notices one added to or dropped from the rest
    // of the column.
    EXPECT_EQ(shell::toolButtons().size(), 26u);
    const auto caption = shell::captionButtons(1000);
    // Fatal, since the lines below index three entries.
    ASSERT_EQ(caption.size(), 3u);
    // Three 14-pixel squares edge to edge: 954, 968 and 982, the last ending at 996 like the tool
    // buttons below them.
    EXPECT_EQ(caption[0].rect, QRect(954, 8, 14, 14));
    EXPECT_EQ(caption[1].rect, QRect(968, 8, 14, 14));
    EXPECT_EQ(caption[2].rect, QRect(982, 8, 14, 14));
}

TEST(ToolColumn, UpAndDownMoveAlongEachModesColumn)
{
    // One key press: in `mode`, with the focus on `from`, Down or Up has to lead to `to`.
    struct Case {
        int mode;
        int from;
        bool down;
        int to;
    };
    // In mode 3, Quran shares its targets with the ends of the column: Down goes to Index as it
    // does from Options, and Up to Options as it does from Index.
    const Case cases[] = {
        // The Qur'an: the column from INDEX to OPTIONS, wrapping at both ends.
        {3, cmd::Options, true, cmd::Index},  {3, cmd::Index, false, cmd::Options},
        {3, cmd::OneAya, true, cmd::TajweedMarks}, {3, cmd::TajweedBook, false, cmd::MemorisationBook},
        {3, cmd::Quran, true, cmd::Index},    {3, cmd::Quran, false, cmd::Options},
        {3, cmd::Search, false, cmd::Index},
        // The books: the column runs through QINDAR, PRINT and the page buttons.
        {0, cmd::FullPage, true, cmd::MemorisationBook}, {0, cmd::MinistryBooks, true, cmd::Quran},
        {1, cmd::Quran, true, cmd::Print},               {2, cmd::Print, true, cmd::BookNextPage},
        {6, cmd::BookPreviousPage, true, cmd::Index},    {5, cmd::Index, true, cmd::Search},
        {0, cmd::Index, false, cmd::BookPreviousPage},   {0, 1999, false, cmd::BookPreviousPage},
        {1, cmd::MemorisationBook, false, cmd::FullPage}, {2, cmd::Quran, false, cmd::MinistryBooks},
        {5, cmd::Print, false, cmd::Quran},              {6, cmd::BookNextPage, false, cmd::Print},
        {6, cmd::WidePage, false, cmd::Browse},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::focusTarget(c.mode, c.from, c.down), c.to) << c.mode << " " << c.from << (c.down ? " down" : " up");

    // Down from INDEX visits the book column once and comes back; up walks it backwards.
    const std::vector<int> column = {cmd::Index,        cmd::Search,      cmd::Browse,       cmd::WidePage,
                                     cmd::FullPage,     cmd::MemorisationBook, cmd::TajweedBook, cmd::MinistryBooks,
                                     cmd::Quran,        cmd::Print,       cmd::BookNextPage, cmd::BookPreviousPage};
    // The walk ends when the next step would be Index again. The size test bounds it: the column
    // has 12 entries, so a walk that never came back would stop at 13 and fail the comparison
    // instead of looping for ever.
    std::vector<int> down{cmd::Index};
    while (down.size() <= column.size() && shell::focusTarget(0, down.back(), true) != cmd::Index)
        down.push_back(shell::focusTarget(0, down.back(), true));
    EXPECT_EQ(down, column);
    std::vector<int> up{cmd::Index};
    while (up.size() <= column.size() && shell::focusTarget(0, up.back(), false) != cmd::Index)
        up.push_back(shell::focusTarget(0, up.back(), false));
    // Going up gives Index, BookPreviousPage, BookNextPage and so on to Search. Reversing all but
    // the leading Index puts that in the order of `column`.
    std::reverse(up.begin() + 1, up.end());
    EXPECT_EQ(up, column);
}

// A frame over the compiled data, with the settings of a first run.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The last argument is 0 here; with 1 the frame asks for an aya after it shows, as the
        // StartUp test checks, and that modal dialog would get in the way of these tests.
        frame = std::make_unique<MainFrame>(shell::defaultSettings(), QStringLiteral(QINDAR_DATA_DIR), skins, 0);
        frame->resize(1280, 800);
        frame->show();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a frame
        // that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }

    // Declared before the frame on purpose: members are destroyed in reverse order, so the frame
    // does not outlive the library it was built with.
    SkinLibrary skins;
    std::unique_ptr<MainFrame> frame;
};

TEST_F(FrameTest, LayoutCommandsAskTheRendererForTheirLayout)
{
    PageView& view = frame->pageView();
    const double s = view.scale();
    // With a scale near 0 the expected sizes below would shrink to nothing and prove little.
    ASSERT_GT(s, 0.5);
    // It opens on the facing pages 1 and 2, marks on, no hints.
    EXPECT_EQ(view.layout(), PageView::Full);
    EXPECT_TRUE(view.lastRequest().twoPages);
    EXPECT_EQ(view.lastRequest().page, 1);
    EXPECT_EQ(view.lastRequest().width, static_cast<int>(320 * s));

    frame->command(cmd::WidePage);
    EXPECT_EQ(view.layout(), PageView::Wide);
    EXPECT_FALSE(view.lastRequest().twoPages);
    // Sizes are scaled and then truncated, not rounded: at a scale of 1.25 the width is 695 and
    // the height 95 * 1.25 = 118.75 becomes 118.
    EXPECT_EQ(view.lastRequest().width, static_cast<int>(556 * s)) << "the legend leaves room for the tajweed bar";
    EXPECT_EQ(view.lastRequest().height, static_cast<int>(95 * s));
    // Level 2 goes with marks alone; the next test sees 3 with hints and 0 with the marks off.
    EXPECT_EQ(view.lastRequest().level, 2);
    EXPECT_TRUE(frame->button(cmd::WidePage)->isOn());
    EXPECT_FALSE(frame->button(cmd::FullPage)->isOn());

    frame->command(cmd::OneAya);
    EXPECT_EQ(view.layout(), PageView::OneAya);
    // In the one-aya layout the request's page field carries the sura number. On page 1 both
    // happen to be 1.
    EXPECT_EQ(view.lastRequest().page, 1) << "sura 1";
    EXPECT_EQ(view.lastRequest().aya, 1) << "the first aya of page 1";
    EXPECT_TRUE(frame->button(cmd::OneAya)->isOn());

    frame->command(cmd::FullPage);
    EXPECT_TRUE(view.lastRequest().twoPages);
    // A page layout has to clear the aya that the one-aya layout left in the request.
    EXPECT_EQ(view.lastRequest().aya, 0);
}

// Walks the two flags from marks alone to both, to neither, and to both again. Hints without marks
// must not come about, so turning one on or off has to carry the other along in the view as well
// as on the buttons.
TEST_F(FrameTest, TajweedMarksAndHintsGoTogether)
{
    PageView& view = frame->pageView();
    frame->command(cmd::Hints);
    EXPECT_TRUE(view.hints());
    EXPECT_TRUE(view.tajweedMarks());
    EXPECT_EQ(view.lastRequest().level, 3);
    EXPECT_FALSE(view.lastRequest().twoPages) << "one page with its hints";
    EXPECT_TRUE(frame->button(cmd::Hints)->isOn());

    frame->command(cmd::TajweedMarks); // off, and the hints with them
    EXPECT_FALSE(view.tajweedMarks());
    EXPECT_FALSE(view.hints());
    EXPECT_EQ(view.lastRequest().level, 0);
    EXPECT_FALSE(frame->button(cmd::TajweedMarks)->isOn());
    EXPECT_FALSE(frame->button(cmd::Hints)->isOn());

    frame->command(cmd::Hints); // on, and the marks with them
    EXPECT_TRUE(view.tajweedMarks());
    EXPECT_TRUE(view.hints());
    EXPECT_TRUE(frame->button(cmd::TajweedMarks)->isOn());
}

TEST_F(FrameTest, ArrowKeysPutTheFocusInTheColumn)
{
    frame->activateWindow();
    frame->setFocus();
    QTest::keyClick(frame.get(), Qt::Key_Down);
    QWidget* focused = QApplication::focusWidget();
    auto* button = qobject_cast<CFlatButton*>(focused);
    // The cast gives null both when nothing has the focus and when the focus is on another kind of
    // widget, so this one check covers the two.
    ASSERT_TRUE(button);
    // The range test relies on the command ids of the column lying between Index and Options in
    // number.
    EXPECT_GE(button->id(), cmd::Index);
    EXPECT_LE(button->id(), cmd::Options);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(frame->button(cmd::Quran)->isEnabled()) << "a command its rule turns off in the Qur'an is disabled";
}

TEST_F(FrameTest, UpAndDownOnAToolButtonMoveTheFocusAlongTheColumn)
{
    frame->activateWindow();
    // A focus set in a window that is not active does not show in QApplication::focusWidget(), so
    // the test waits before it goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    frame->button(cmd::Options)->setFocus();
    QTest::keyClick(frame->button(cmd::Options), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), frame->button(cmd::Index));
    QTest::keyClick(frame->button(cmd::Index), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), frame->button(cmd::Options));
    // A button that cannot take the focus is passed over.
    frame->button(cmd::Search)->setEnabled(false);
    // Options leads down to Index. From there Search would be next, but it is disabled, so the
    // focus goes on to Browse.
    QTest::keyClick(frame->button(cmd::Options), Qt::Key_Down);
    QTest::keyClick(frame->button(cmd::Index), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), frame->button(cmd::Browse));
}

TEST_F(FrameTest, BrowseOpensTheQuransMenuAndShowsPressedWhileItIsOpen)
{
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    CFlatButton* browse = frame->button(cmd::Browse);
    browse->setFocus();
    // The command has to return while the menu is still open, or the checks below would find it
    // closed.
    frame->command(cmd::Browse);
    QMenu* menu = frame->browseMenu(cmd::kQuranMode);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(browse->isMenuOpen());
    EXPECT_TRUE(browse->imageName().startsWith(QStringLiteral("BROWSED")));
    // Below the button, its right edge six pixels left of it.
    const QRect b(frame->mapToGlobal(browse->geometry().topLeft()), browse->size());
    // QRect::bottom() is top + height - 1, so the menu begins on the button's last pixel row. The
    // horizontal check is an upper limit only.
    EXPECT_EQ(menu->geometry().top(), b.bottom());
    EXPECT_LE(menu->geometry().right(), b.left() - 6);
    // An open popup would keep taking the input meant for other widgets.
    menu->close();
}

TEST_F(FrameTest, TheBookPageCommandsWaitForABook)
{
    EXPECT_FALSE(frame->commandState().bookOpen);
    for (int id : {cmd::GoToPageOfBook, cmd::BookMenuNextPage, cmd::BookNextPage}) {
        SCOPED_TRACE(id);
        bool asked = false;
        // The zero timer fires in whichever event loop runs first: that of a dialog opened inside
        // command(), which it closes so the test cannot hang, or the processEvents() below.
        QTimer::singleShot(0, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                asked = true;
                dialog->close();
            }
        });
        frame->command(id);
        // Runs the timer in this same round, while the `asked` it refers to still exists.
        QApplication::processEvents();
        EXPECT_FALSE(asked) << "no dialog opens";
        EXPECT_EQ(frame->pageView().position().page, 1);
    }
    EXPECT_FALSE(frame->button(cmd::BookNextPage)->isEnabled());
}

// The view's navigation, as a reader drives it.
class NavigationTest : public FrameTest {
protected:
    PageView& view() { return frame->pageView(); }
    NavigationBar& bar() { return view().navigationBar(); }
    void typePage(const char* text)
    {
        // Takes the first line edit found under the frame, which has to be the page field.
        QLineEdit* field = frame->findChild<QLineEdit*>();
        ASSERT_TRUE(field);
        field->setFocus();
        // The old text goes first, or typing 5 over 604 would give 6045. With empty `text` the
        // field is left blank and Return is pressed on that.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, QString::fromLatin1(text)); // the field takes digits only
        QTest::keyClick(field, Qt::Key_Return);
    }
};

TEST_F(NavigationTest, PagesWrapAtTheEndAndStopAtTheStart)
{
    frame->command(cmd::WidePage);
    typePage("604");
    EXPECT_EQ(view().position().page, 604);
    frame->command(cmd::NextPage);
    EXPECT_EQ(view().position().page, 1) << "past the last page is the first";
    frame->command(cmd::PreviousPage);
    EXPECT_EQ(view().position().page, 1) << "before the first stays";
    // Typing 9 first moves the view away, so landing on page 1 is the doing of the second entry
    // and not a leftover. The letters of "abc" are refused, which makes it the same as an empty
    // field.
    for (const char* typed : {"", "abc", "0"}) {
        typePage("9");
        typePage(typed);
        EXPECT_EQ(view().position().page, 1) << typed;
    }
    typePage("999");
    EXPECT_EQ(view().position().page, 604) << "clamped";
}

// A pair is an odd page and the even one after it. The position keeps the typed page, the request
// starts at the odd page and the bar shows the even one: 5 gives 5 and 6, while 604 gives a
// request for 603.
TEST_F(NavigationTest, FacingPagesGoByPairs)
{
    typePage("5");
    EXPECT_EQ(view().position().page, 5);
    EXPECT_EQ(bar().pageText(), QStringLiteral("6"));
    EXPECT_EQ(view().lastRequest().page, 5);
    EXPECT_TRUE(view().lastRequest().twoPages);
    typePage("604");
    EXPECT_EQ(view().lastRequest().page, 603);
    frame->command(cmd::NextPage);
    EXPECT_EQ(view().lastRequest().page, 1) << "604 → the pair 1/2";
    EXPECT_EQ(bar().pageText(), QStringLiteral("2"));
    // Back a sura from the second sura does nothing over facing pages.
    typePage("3");
    // Page 3 must lie in the second sura, or the step back below would test something else.
    ASSERT_EQ(view().position().sura, 2);
    frame->command(cmd::PreviousSura);
    EXPECT_EQ(view().position().page, 3);
}

TEST_F(NavigationTest, JuzWrapsFromTheLastToTheFirst)
{
    frame->command(cmd::WidePage);
    typePage("590");
    ASSERT_EQ(view().position().juz, 30);
    // Forward wraps and back does not, the same rule as for pages.
    frame->command(cmd::NextJuz);
    EXPECT_EQ(view().position().juz, 1);
    EXPECT_EQ(view().position().page, 1);
    frame->command(cmd::PreviousJuz);
    EXPECT_EQ(view().position().juz, 1) << "nothing before juz 1";
}

TEST_F(NavigationTest, EveryPageShowsItsSuraAndJuz)
{
    // The wide layout moves one page at a time; over facing pages the loop would skip every other
    // page.
    frame->command(cmd::WidePage);
    typePage("1");
    const QuranTables& tables = frame->tables();
    for (int page = 1; page <= 604; ++page) {
        // Records count from 0 and pages from 1, so page 1 is record 0. The bar's indexes also
        // count from 0, while the record's sura and juz count from 1.
        const PageRecord r = tables.pageRecord(page - 1);
        // Fatal, so one missed step does not repeat as a failure on all the pages after it.
        ASSERT_EQ(view().position().page, page);
        EXPECT_EQ(bar().suraIndex(), r.sura - 1) << page;
        EXPECT_EQ(bar().juzIndex(), r.juz - 1) << page;
        EXPECT_EQ(bar().pageText(), QString::number(page));
        frame->command(cmd::NextPage);
    }
    EXPECT_EQ(view().position().page, 1);
}

TEST_F(NavigationTest, TheGoToPageDialogMovesTheView)
{
    frame->command(cmd::WidePage);
    // The dialog is modal: it is answered as a reader would, once it shows.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        QLineEdit* field = dialog->findChild<QLineEdit*>();
        ASSERT_TRUE(field);
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("77"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    frame->command(cmd::GoToPage);
    EXPECT_EQ(view().position().page, 77);
    // Record 76 is page 77.
    EXPECT_EQ(view().position().sura, frame->tables().pageRecord(76).sura);
    EXPECT_EQ(bar().pageText(), QStringLiteral("77"));
}

TEST(StartUp, StartedWithOneAsksForAnAyaOnceThePagesShow)
{
    const SkinLibrary skins;
    MainFrame frame(shell::defaultSettings(), QStringLiteral(QINDAR_DATA_DIR), skins, 1);
    frame.show();
    bool asked = false;
    QTimer watch;
    // The dialog comes some time after the frame shows, so a repeating timer looks for it every 20
    // ms. It also fires inside the dialog's own event loop, where reject() ends that loop and lets
    // the wait below go on.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* dialog = dynamic_cast<CGotoSoraAyaDlg*>(QApplication::activeModalWidget())) {
            asked = true;
            dialog->reject();
        }
    });
    watch.start(20);
    // At most 500 waits of 20 ms, about ten seconds, and fewer once the dialog has been seen.
    for (int i = 0; i < 500 && !asked; ++i)
        QTest::qWait(20);
    EXPECT_TRUE(asked);
}

TEST_F(NavigationTest, PageKeysTurnThePages)
{
    frame->command(cmd::WidePage);
    typePage("10");
    // Sent to the frame itself, not to the page field. The keys take the view from 10 to 11, then
    // back through 10 to 9.
    QTest::keyClick(frame.get(), Qt::Key_PageDown);
    EXPECT_EQ(view().position().page, 11);
    QTest::keyClick(frame.get(), Qt::Key_PageUp);
    QTest::keyClick(frame.get(), Qt::Key_PageUp);
    EXPECT_EQ(view().position().page, 9);
}

TEST_F(NavigationTest, TheWidePageScrollsWithItsSkinnedBarBothWays)
{
    frame->command(cmd::WidePage);
    typePage("3");
    // The order matters: pending events may still start a drawing, the wait lets it end, and the
    // second pass handles what was posted meanwhile before the view repaints.
    auto settle = [this] {
        QApplication::processEvents();
        frame->renderer().waitUntilStopped();
        QApplication::processEvents();
        view().repaint();
    };
    settle();
    auto* bar = view().findChild<CScrollBarDlg*>();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->isVisible());
    for (const QScrollBar* own : frame->findChildren<QScrollBar*>())
        EXPECT_FALSE(own->isVisible()) << "no system bar shows";
    // Without anything to scroll, the clicks below would leave the offset at 0 and several checks
    // would say nothing.
    ASSERT_GT(bar->GetScrollInfo().maximum, bar->GetScrollInfo().page) << "the wide page is taller than its window";
    EXPECT_EQ(bar->offset(), view().scrollOffset());
    // The bar moves the page: an arrow 5 pixels, a track click 85 % of the window.
    const int start = view().scrollOffset();
    QTest::mouseClick(bar->downButton(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    EXPECT_NEAR(view().scrollOffset(), start + 5, 1);
    // Just under the up button, so the click meets the track. The view is only about 5 pixels
    // down, and a step of 85 % back stops at 0.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, SkinScrollBar::kButton + 1));
    EXPECT_EQ(view().scrollOffset(), 0) << "a click above the thumb near the top goes to the top";
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, bar->height() - SkinScrollBar::kButton - 2));
    // From offset 0 one step is 85 % of the window, unless less is left: a window of 600 gives
    // 510, but with a largest offset of 200 it gives 200.
    EXPECT_NEAR(view().scrollOffset(), std::min(0.85 * bar->GetScrollInfo().page, 1.0 * bar->maximumOffset()), 2);
    // The wheel and the view's own scrolling move the thumb.
    QWheelEvent wheel(QPointF(300, 300), view().mapToGlobal(QPointF(300, 300)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // The track click above left the page scrolled down, so a wheel turn of +120, one notch
    // upwards, has room to lower the offset.
    const int before = view().scrollOffset();
    QApplication::sendEvent(&view(), &wheel);
    EXPECT_LT(view().scrollOffset(), before);
    EXPECT_EQ(bar->offset(), view().scrollOffset());
    view().ScrollToAya(2, 16);
    settle();
    EXPECT_GT(view().scrollOffset(), 0);
    EXPECT_EQ(bar->offset(), view().scrollOffset()) << "the thumb shows where the view scrolled to";
}

} // namespace
