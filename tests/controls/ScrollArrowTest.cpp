// The arrow buttons of the skinned scroll bars: a press asks the bar at
// once, holding repeats from the timer's fifth tick while the pointer stays
// over the button, and release stops it. The timer is driven through its
// events, so that nothing waits on the clock.

#include "skins/ScrollBarBtn.h"
#include "skins/SkinLibrary.h"
#include "skins/ScrollEvents.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QTest>
#include <QTimerEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A parent that counts the line requests its arrows send.
class Counter : public QWidget {
public:
    int ups = 0;
    int downs = 0;

protected:
    // The two line requests are counted and reported as handled; everything else takes the usual
    // way of a widget.
    bool event(QEvent* event) override
    {
        if (event->type() == skins::kLineUpEvent)
            ++ups;
        else if (event->type() == skins::kLineDownEvent)
            ++downs;
        else
            return QWidget::event(event);
        return true;
    }
};

// Stands in for the clock by sending the button timer events that carry its own timer's id.
void tick(CScrollBarBtn& button, int times)
{
    for (int i = 0; i < times; ++i) {
        // Checked before each tick, because an id of 0 means that no timer runs and the event
        // would belong to none. A failure here leaves this helper, not the test that called it.
        ASSERT_NE(button.repeatTimerId(), 0) << "the repeat timer runs while the button is held";
        QTimerEvent event(button.repeatTimerId());
        QCoreApplication::sendEvent(&button, &event);
    }
}

void moveTo(CScrollBarBtn& button, QPoint at)
{
    // The move names no button of its own but reports the left one as held, as a real drag does.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), button.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &move);
}

// The parent owns both arrows and receives their requests. Up covers y from 0 to 15 and down from
// 40 to 55, which leaves a gap where the pointer is over neither.
struct Fixture {
    Counter parent;
    CScrollBarBtn* up;
    CScrollBarBtn* down;
    Fixture()
    {
        up = new CScrollBarBtn(SkinLibrary::shared(), QStringLiteral("SCROLLUP"), CScrollBarBtn::kUpId, &parent);
        down = new CScrollBarBtn(SkinLibrary::shared(), QStringLiteral("SCROLLDOWN"), CScrollBarBtn::kDownId, &parent);
        up->setGeometry(0, 0, 16, 16);
        down->setGeometry(0, 40, 16, 16);
        parent.resize(16, 56);
        parent.show();
    }
};

} // namespace

TEST(ScrollArrow, APressAsksOnceAndHoldingRepeatsFromTheFifthTickUntilRelease)
{
    Fixture f;
    QTest::mousePress(f.down, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    EXPECT_EQ(f.parent.downs, 1);
    EXPECT_EQ(f.parent.ups, 0);
    EXPECT_EQ(f.down->imageName(), QStringLiteral("SCROLLDOWND"));
    // The press has already asked once. Four ticks add nothing, the fifth brings the count to 2,
    // and three more bring it to 5.
    tick(*f.down, CScrollBarBtn::kFirstRepeatTick - 1);
    EXPECT_EQ(f.parent.downs, 1) << "no repeat before the fifth tick";
    tick(*f.down, 1);
    EXPECT_EQ(f.parent.downs, 2);
    tick(*f.down, 3);
    EXPECT_EQ(f.parent.downs, 5) << "every tick from then on";
    QTest::mouseRelease(f.down, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    EXPECT_EQ(f.down->repeatTimerId(), 0);
    // The count of ticks goes back to 0 with the timer, so the next hold waits its full delay
    // again.
    EXPECT_EQ(f.down->ticks(), 0);
    EXPECT_EQ(f.down->imageName(), QStringLiteral("SCROLLDOWNU"));
}

TEST(ScrollArrow, HoldingRepeatsOnlyWhileThePointerIsOverTheButton)
{
    Fixture f;
    QTest::mousePress(f.up, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    tick(*f.up, CScrollBarBtn::kFirstRepeatTick);
    EXPECT_EQ(f.parent.ups, 2);
    // The button is 16 pixels high, so y = 30 is outside it while the mouse button stays down. The
    // timer keeps running, which tick() checks, but its ticks ask nothing.
    moveTo(*f.up, QPoint(8, 30));
    tick(*f.up, 3);
    EXPECT_EQ(f.parent.ups, 2) << "the pointer left the button";
    moveTo(*f.up, QPoint(4, 4));
    // Both ticks ask at once, from 2 to 4: coming back does not start the wait for the fifth tick
    // again.
    tick(*f.up, 2);
    EXPECT_EQ(f.parent.ups, 4) << "and came back";
    QTest::mouseRelease(f.up, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
}

TEST(ScrollArrow, ADoubleClickActsAsAPressAndDrawsThePressedImage)
{
    Fixture f;
    // Sent alone, with no press before it, so the one request counted below can come only from the
    // double-click.
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(8, 8), f.up->mapToGlobal(QPointF(8, 8)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.up, &twice);
    EXPECT_EQ(f.parent.ups, 1);
    EXPECT_EQ(f.up->imageName(), QStringLiteral("SCROLLUPD"));
    // Five ticks add one request to the first, the same delay as after a plain press.
    tick(*f.up, CScrollBarBtn::kFirstRepeatTick);
    EXPECT_EQ(f.parent.ups, 2) << "held after a double-click, it repeats as after a press";
}

TEST(ScrollArrow, TheArrowsAreNamedForScreenReaders)
{
    Fixture f;
    QAccessibleInterface* up = QAccessible::queryAccessibleInterface(f.up);
    QAccessibleInterface* down = QAccessible::queryAccessibleInterface(f.down);
    // Both interfaces must exist before their names are read. The names differ, so that a listener
    // can tell the two arrows apart.
    ASSERT_TRUE(up && down);
    EXPECT_EQ(up->text(QAccessible::Name), QStringLiteral("إلى أعلى"));
    EXPECT_EQ(down->text(QAccessible::Name), QStringLiteral("إلى أسفل"));
    EXPECT_EQ(up->role(), QAccessible::Button);
}
