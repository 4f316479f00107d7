// The list scroll bar: steps for a list's lines, the thumb set from the top
// line, arrows and track clicks that move the list, a drag above the track
// that shows line 0, a short thumb drawn longer, and a real list followed
// both ways. Screenshot: controls-scrollbars.png, both bars in their states.

#include "ScrollRecorder.h"

#include "skins/CustomScrollBar.h"
#include "skins/ScrollBarBtn.h"
#include "skins/ScrollBarDlg.h"
#include "skins/ScrollBarStates.h"
#include "skins/SkinLibrary.h"
#include "qindar/SkinPalette.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPalette>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

// A window that the bar scrolls by events, as the single-aya view is.
class Lines : public ScrollRecorder {
public:
    // Copies of the requests in the order they came, so back() is the answer to the latest action.
    std::vector<skins::ScrollWindowEvent> asked;

protected:
    bool event(QEvent* event) override
    {
        // Other events go on to the recorder, whose last() gives the offset that some tests read.
        if (event->type() != skins::kScrollWindowEvent)
            return ScrollRecorder::event(event);
        // The type checked above makes the cast valid. The event is copied because the sender's
        // object may be gone once delivery ends.
        asked.push_back(*static_cast<skins::ScrollWindowEvent*>(event));
        return true;
    }
};

// A bar on its own with a recording owner. At the usual height of 332, two arrows of 16 pixels
// leave a track of 300. The owner is also the bar's parent and deletes it.
struct ListBar {
    Lines owner;
    CCustomScrollBar* bar;
    ListBar(int content, int page, int itemHeight, int height = 332)
    {
        bar = new CCustomScrollBar(&owner);
        bar->setGeometry(0, 0, 16, height);
        owner.resize(40, height);
        owner.show();
        bar->SetScrolledWindow(&owner);
        bar->SetItemHeight(itemHeight);
        // The range is given in pixels, from 0 to the height of the content, with the visible
        // height as the page. It comes after the size and the item height, so that the thumb and
        // the steps can be worked out from them.
        bar->SetScrollInfo({0, content, page, 0});
    }
};

// 114 rows of 25 pixels, in a frameless list 325 pixels high.
std::unique_ptr<QWidget> suraList(QListWidget*& list)
{
    // The window owns the list handed out through the reference, so the caller must keep the
    // returned pointer for as long as it uses the list.
    auto window = std::make_unique<QWidget>();
    window->setLayoutDirection(Qt::RightToLeft);
    auto* row = new QHBoxLayout(window.get());
    row->setContentsMargins(0, 0, 0, 0);
    list = new QListWidget(window.get());
    list->setFrameShape(QFrame::NoFrame);
    list->setUniformItemSizes(true);
    for (int i = 1; i <= 114; ++i) {
        auto* item = new QListWidgetItem(QStringLiteral("سورة %1").arg(i), list);
        // A fixed height makes the sums independent of the font: 114 × 25 = 2850 pixels of
        // content, of which 325 / 25 = 13 rows show at a time.
        item->setSizeHint(QSize(100, 25));
    }
    row->addWidget(list);
    window->resize(200, 325);
    return window;
}

int topRow(const QListWidget& list)
{
    // Gives −1 when no item lies at that point, as in an empty list.
    return list.indexAt(QPoint(1, 1)).row();
}

} // namespace

TEST(ListScrollBar, StepsAreTheLinesOfTheRangeRounded)
{
    struct Case {
        int content, page, itemHeight, steps;
    };
    // (2850 − 325) / 25 + 0.5 = 101.5 → 101; (1000 − 300) / 40 + 0.5 = 18;
    // a list that fits has none.
    const Case cases[] = {{2850, 325, 25, 101}, {1000, 300, 40, 18}, {300, 325, 25, 0}, {0, 0, 25, 0}};
    for (const Case& c : cases) {
        ListBar l(c.content, c.page, c.itemHeight);
        EXPECT_EQ(l.bar->steps(), c.steps) << c.content;
        // With 101 steps and a free travel of 266, one step is about 2.63 pixels of thumb. A range
        // with no steps goes to the other branch, which avoids dividing by zero.
        if (c.steps > 0)
            EXPECT_DOUBLE_EQ(l.bar->step(), static_cast<double>(l.bar->freeTravel()) / c.steps);
        else
            EXPECT_EQ(l.bar->thumbLength(), l.bar->trackLength()) << "the thumb fills the track";
    }
}

TEST(ListScrollBar, ArrowsMoveTheWindowALineAndTheThumbAStep)
{
    ListBar l(2850, 325, 25);
    // Counted in steps, the thumb goes 1, 2 with the two clicks down, then 1, 0, 0 with the three
    // clicks up.
    QTest::mouseClick(l.bar->downButton(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    QTest::mouseClick(l.bar->downButton(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    ASSERT_EQ(l.owner.asked.size(), 2u);
    EXPECT_EQ(l.owner.asked[0].action(), skins::ScrollWindowEvent::LineDown);
    EXPECT_DOUBLE_EQ(l.bar->thumbPosition(), 2 * l.bar->step());
    QTest::mouseClick(l.bar->upButton(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    EXPECT_EQ(l.owner.asked.back().action(), skins::ScrollWindowEvent::LineUp);
    EXPECT_DOUBLE_EQ(l.bar->thumbPosition(), l.bar->step());
    // At the top a line up asks nothing.
    QTest::mouseClick(l.bar->upButton(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    // The count is taken after the click that reaches the top, so the next click has nothing left
    // to scroll and must not add to it.
    const std::size_t asked = l.owner.asked.size();
    QTest::mouseClick(l.bar->upButton(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    EXPECT_EQ(l.owner.asked.size(), asked);
    EXPECT_EQ(l.bar->thumbPosition(), 0);
}

TEST(ListScrollBar, ATrackClickMovesAPageAndTellsTheTopLine)
{
    // T = 300, L = 34, F = 266, k = 2525 / 266: a page is 325 / k = 34.2
    // thumb pixels, 13 lines.
    ListBar l(2850, 325, 25);
    // The thumb covers y from 16 to about 50, after the up arrow, so y = 200 is on the track below
    // it and pages down.
    QTest::mouseClick(l.bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, 200));
    ASSERT_FALSE(l.owner.asked.empty());
    EXPECT_EQ(l.owner.asked.back().action(), skins::ScrollWindowEvent::ThumbTrack);
    EXPECT_EQ(l.owner.asked.back().topLine(), 13);
    // After that page the thumb starts at about 16 + 34 = 50, so y = 20 is now above it and pages
    // back up.
    QTest::mouseClick(l.bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, 20));
    EXPECT_EQ(l.owner.asked.back().topLine(), 0);
}

TEST(ListScrollBar, AThumbDraggedAboveTheTrackShowsLineZero)
{
    ListBar l(2850, 325, 25);
    l.bar->SetTopIndex(50);
    const double thumb = l.bar->thumbPosition();
    // The thumb's place is the free travel times the share scrolled: 50 lines are 1250 pixels of
    // the 2525, and 266 × 1250 / 2525 is about 131.7.
    EXPECT_NEAR(thumb, 266.0 * 50 * 25 / 2525, 1e-9);
    const int y = 16 + static_cast<int>(thumb) + 5;
    QTest::mousePress(l.bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, y));
    QTest::mouseMove(l.bar, QPoint(8, y + 40));
    EXPECT_GT(l.owner.asked.back().topLine(), 50);
    QTest::mouseMove(l.bar, QPoint(8, -100));
    QTest::mouseRelease(l.bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, -100));
    EXPECT_EQ(l.bar->thumbPosition(), 0);
    EXPECT_EQ(l.owner.asked.back().action(), skins::ScrollWindowEvent::ThumbTrack);
    EXPECT_EQ(l.owner.asked.back().topLine(), 0);
}

TEST(ListScrollBar, AThumbDraggedToTheEndShowsTheLastLineWhole)
{
    struct Case {
        int page, lastTop;
    };
    // 2850 − 325 = 101 lines exactly; 2850 − 320 leaves 101.2, so the top
    // line must be 102 for the last line to show whole.
    for (const Case c : {Case{325, 101}, Case{320, 102}}) {
        ListBar l(2850, c.page, 25);
        // The thumb is at the top, so 2 pixels below the 16-pixel arrow is inside it.
        QTest::mousePress(l.bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, 16 + 2));
        // Far beyond the 332 pixels of the bar, so the thumb is stopped by the end of its travel
        // and not by the pointer.
        QTest::mouseMove(l.bar, QPoint(8, 1000));
        QTest::mouseRelease(l.bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, 1000));
        ASSERT_FALSE(l.owner.asked.empty());
        EXPECT_EQ(l.owner.asked.back().topLine(), c.lastTop) << c.page;
    }
}

TEST(ListScrollBar, AShortThumbIsDrawnSixPixelsLongAndTakenFromNearBy)
{
    // 100 000 pixels over 300: L = 300 × 300 / 100000 = 0.
    ListBar l(100000, 300, 25);
    // The sum gives 0.9, which is cut to 0. The length used for scrolling stays 0; only the
    // drawing and the area that takes a press are larger.
    ASSERT_EQ(l.bar->thumbLength(), 0);
    const QImage image = l.bar->grab().toImage();
    // Setting the alpha byte on the grabbed pixel leaves only the colour to compare, as the
    // palette values are opaque.
    EXPECT_EQ(image.pixel(8, 16 + 3) | 0xFF000000u, skins::palette::kScrollThumb) << "drawn from 2 to 4";
    EXPECT_EQ(image.pixel(0, 16 + 3) | 0xFF000000u, 0xFF000000u) << "the list bar's frame is black";
    EXPECT_EQ(image.pixel(8, 16 + 8) | 0xFF000000u, skins::palette::kPage);
    // A press 3 pixels below the thumb still takes it.
    QTest::mousePress(l.bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, 16 + 3));
    QTest::mouseMove(l.bar, QPoint(8, 16 + 103));
    // The pointer went from 19 to 119, so the thumb moves by the same 100 pixels from its start at
    // 0. With a length of 0 the free travel is the whole 300, so no limit is met.
    EXPECT_DOUBLE_EQ(l.bar->thumbPosition(), 100);
    QTest::mouseRelease(l.bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, 16 + 103));
}

TEST(ListScrollBar, SetFractionReportsTheOffsetAndAShortRangeReportsZero)
{
    ListBar l(2850, 325, 25);
    l.bar->SetFraction(0.5);
    // Half of the 2525 pixels of range, cut to a whole number: 1262.
    EXPECT_EQ(l.owner.last(), 2525 / 2);
    l.bar->SetFraction(3);
    EXPECT_EQ(l.owner.last(), 2525) << "at most the end";
    // The content is shorter than the page, so 200 − 325 would be negative. The offset must stay
    // at 0.
    ListBar shortRange(200, 325, 25);
    shortRange.bar->SetFraction(0.5);
    EXPECT_EQ(shortRange.owner.last(), 0);
    EXPECT_EQ(shortRange.bar->thumbPosition(), 0);
}

TEST(ListScrollBar, FollowsARealListBothWays)
{
    QListWidget* list = nullptr;
    const std::unique_ptr<QWidget> window = suraList(list);
    CCustomScrollBar* bar = attachListScrollBar(list);
    window->show();
    // Sizes and places are settled only once the window is shown, so the checks on them wait for
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    EXPECT_TRUE(bar->isVisible());
    // At the left of the right-to-left list, as tall as it.
    EXPECT_LT(bar->mapTo(window.get(), QPoint(0, 0)).x(), list->mapTo(window.get(), QPoint(0, 0)).x());
    EXPECT_EQ(bar->height(), list->height());
    EXPECT_EQ(bar->itemHeight(), 25);
    EXPECT_EQ(bar->GetScrollInfo().maximum, 114 * 25);

    // The list scrolled by the keyboard moves the thumb.
    list->setFocus();
    list->setCurrentRow(0);
    // Only 13 rows fit, so forty steps down take the current row past the bottom edge and the list
    // has to scroll.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    ASSERT_GT(topRow(*list), 0);
    EXPECT_GT(bar->thumbPosition(), 0);
    EXPECT_EQ(bar->topLine(), topRow(*list)) << "the thumb shows the list's top line";

    // The thumb moves the list: dragged to the end, then above the track.
    const int y = 16 + static_cast<int>(bar->thumbPosition()) + 2;
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, y));
    QTest::mouseMove(bar, QPoint(8, bar->height() + 50));
    // The list's own bar is hidden but still holds the scroll position, so it shows that the drag
    // reached the very end.
    EXPECT_EQ(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
    // The same drag goes on without a second press, from below the bar to above it.
    QTest::mouseMove(bar, QPoint(8, -50));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, -50));
    EXPECT_EQ(topRow(*list), 0);
    // And the arrows move it a line.
    QTest::mouseClick(bar->downButton(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    EXPECT_EQ(topRow(*list), 1);
    // The wheel moves the thumb too.
    const double before = bar->thumbPosition();
    // An angle of −120 is one notch of the wheel towards the user. It goes to the viewport, which
    // is the widget that receives wheel events in an item view, so the bar can learn of it only
    // from the list.
    QWheelEvent wheel(QPointF(50, 50), list->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list->viewport(), &wheel);
    EXPECT_GT(bar->thumbPosition(), before);
}

TEST(ListScrollBar, BothBarsInTheirStatesOnOneSheet)
{
    QWidget sheet;
    // The ownership given up by release() passes to the sheet at setParent() below, so the row is
    // deleted with the sheet.
    QWidget* row = skins::scrollBarStates(SkinLibrary::shared()).release();
    sheet.setAutoFillBackground(true);
    QPalette ground = sheet.palette();
    ground.setColor(QPalette::Window, QColor::fromRgb(skins::palette::kTeal));
    sheet.setPalette(ground);
    row->setParent(&sheet);
    row->move(8, 8);
    sheet.resize(row->size() + QSize(16, 16));
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    const QList<CScrollBarBtn*> arrows = row->findChildren<CScrollBarBtn*>();
    // Each state has one bar, and each bar has an up and a down arrow.
    ASSERT_EQ(arrows.size(), 2 * skins::kStatesCount);
    QStringList shown;
    // The names are gathered from both kinds of bar, and a count of 1 shows that the held image
    // appears on one arrow and nowhere else.
    for (const CScrollBarBtn* arrow : arrows)
        shown << arrow->imageName();
    EXPECT_EQ(shown.count(QStringLiteral("CUSTOMSCROLLDOWND")), 1) << "the list bar's down arrow held";
    EXPECT_EQ(shown.count(QStringLiteral("SCROLLUPD")), 1) << "the view bar's up arrow held";
    const QImage shot = sheet.grab().toImage();
    // Every arrow is the skin's drawing: a plate, its edge and the arrow.
    for (int i = 0; i < skins::kStatesCount; ++i) {
        // Looks at the 16-pixel square at the top of each bar, which is its up arrow; the 8 is the
        // margin around the row. A missing image would leave one flat colour, so at least three
        // are asked for.
        std::set<QRgb> colours;
        for (int y = 8; y < 8 + 16; ++y)
            for (int x = 8 + skins::kStatesPitch * i; x < 8 + skins::kStatesPitch * i + 16; ++x)
                colours.insert(shot.pixel(x, y));
        EXPECT_GE(colours.size(), 3u) << "bar " << i;
    }
    // save() does not create folders, so the path is made first.
    QDir().mkpath(QStringLiteral(QINDAR_SCREENS_DIR));
    ASSERT_TRUE(shot.scaled(shot.size() * 2).save(QStringLiteral(QINDAR_SCREENS_DIR "/controls-scrollbars.png")));
}

TEST(ListScrollBar, AComboBoxsDropDownListScrollsWithTheSkinnedBar)
{
    QWidget window;
    window.setLayoutDirection(Qt::RightToLeft);
    auto* combo = new QComboBox(&window);
    for (int i = 1; i <= 114; ++i)
        combo->addItem(QStringLiteral("سورة %1").arg(i));
    combo->setMaxVisibleItems(10);
    combo->setGeometry(10, 10, 180, 26);
    // Attached to the view before the popup has ever been opened, so the bar must take its size
    // and range when the list appears.
    CCustomScrollBar* bar = attachListScrollBar(combo->view());
    window.resize(200, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    EXPECT_EQ(bar->height(), list->height());
    EXPECT_GE(list->height(), 5 * bar->itemHeight());
    QTest::mouseClick(bar->downButton(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    EXPECT_EQ(list->indexAt(QPoint(1, 1)).row(), 1);
    // The choice changes while the list is open. Closing and opening it again makes the combo box
    // scroll to row 80 by itself, with no action on the bar, so the thumb has to follow the list.
    combo->setCurrentIndex(80);
    combo->hidePopup();
    combo->showPopup();
    EXPECT_GT(bar->thumbPosition(), 0) << "the list opens at the chosen item, and the thumb with it";
    EXPECT_EQ(bar->topLine(), list->indexAt(QPoint(1, 1)).row());
    combo->hidePopup();
}
