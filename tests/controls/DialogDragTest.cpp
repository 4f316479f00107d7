// Dragging a window without a caption: by its top strip only, by the
// cursor's movement, until the release; presses its children pass up count.

#include "ControlsSupport.h"

#include "skins/DialogDrag.h"

#include <QLabel>

using namespace controlstest;

namespace {

// Sends mouse events to a frameless window with a DialogDrag installed and reads back the window's
// position and whether a drag is under way. Each test gets a fresh, active window with a label
// inside the top strip. Events go either straight to the window or to the label, from which they
// must travel up to it.
class Drag : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        window.setGeometry(100, 100, 300, 200);
        drag = DialogDrag::install(&window);
        title = new QLabel(QStringLiteral("خيارات القراءة"), &window);
        title->setGeometry(100, 4, 100, 20);
        showActive(window);
    }

    // Takes the screen position separately from the local one. sendMouse() works it out from where
    // the window stands, which changes as the window is dragged, whereas here the cursor's path
    // stays fixed.
    void sendAt(QEvent::Type type, QPoint local, QPoint screen, Qt::MouseButtons held)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(local), QPointF(screen), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }

    QWidget window;
    DialogDrag* drag = nullptr;
    QLabel* title = nullptr;
};

TEST_F(Drag, APressInTheTopStripDragsByTheCursorsMovement)
{
    struct Case {
        int pressY;
        bool drags;
    };
    // The strip covers rows 0 to 27; 28 is the first row that does not drag.
    const Case cases[] = {{10, true}, {0, true}, {27, true}, {28, false}, {40, false}, {150, false}};
    // The cursor on the screen: pressed, then two moves, each of which
    // shifts the window by the movement since the one before.
    const QPoint press(500, 300), first(520, 305), second(547, 307);
    for (const Case& c : cases) {
        // The case before may have moved the window, so each starts from the same place.
        window.move(100, 100);
        sendAt(QEvent::MouseButtonPress, {50, c.pressY}, press, Qt::LeftButton);
        EXPECT_EQ(drag->dragging(), c.drags) << c.pressY;
        sendAt(QEvent::MouseMove, {70, c.pressY + 5}, first, Qt::LeftButton);
        EXPECT_EQ(window.pos(), c.drags ? QPoint(120, 105) : QPoint(100, 100)) << c.pressY;
        sendAt(QEvent::MouseMove, {97, c.pressY + 7}, second, Qt::LeftButton);
        sendAt(QEvent::MouseButtonRelease, {97, c.pressY + 7}, second, Qt::NoButton);
        EXPECT_FALSE(drag->dragging());
        EXPECT_EQ(window.pos(), c.drags ? QPoint(147, 107) : QPoint(100, 100)) << c.pressY;
    }
}

TEST_F(Drag, TheReleaseEndsTheDragAndOtherButtonsDoNotStartOne)
{
    window.move(100, 100);
    sendMouse(window, QEvent::MouseButtonPress, {50, 10}, Qt::LeftButton);
    sendMouse(window, QEvent::MouseButtonRelease, {50, 10}, Qt::NoButton);
    // A move after the release must leave the window where it was.
    sendMouse(window, QEvent::MouseMove, {90, 40}, Qt::NoButton);
    EXPECT_EQ(window.pos(), QPoint(100, 100));

    // Built by hand because sendMouse() presses the left button only.
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(50, 10), QPointF(window.mapToGlobal(QPoint(50, 10))),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &right);
    EXPECT_FALSE(drag->dragging());
}

TEST_F(Drag, APressOnALabelInTheStripDragsToo)
{
    window.move(100, 100);
    // The point (10, 6) in the label is (110, 10) in the window, well inside the strip.
    QTest::mousePress(title, Qt::LeftButton, {}, QPoint(10, 6));
    EXPECT_TRUE(drag->dragging()) << "the label passes the press up to the window";
    // The release goes to the label too, and must reach the window or the drag would never end.
    QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(10, 6));
    EXPECT_FALSE(drag->dragging());
}

} // namespace
