// The volume slider: dragging the thumb within its limits, what it tells
// its owner, the keys, the ground it paints, and what assistive technology
// is told.

#include "ControlsSupport.h"

#include "skins/KLSlider.h"

#include <QAccessible>
#include <QKeyEvent>

using namespace controlstest;

namespace {

// Holds a slider 76 pixels high in an active window. The value is the top of the thumb in pixels,
// and the thumb is 12 pixels high, so the value runs from 0 to 76 − 12 = 64. The window owns the
// slider and deletes it.
class Slider : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(60, 120);
        slider = new CKLSlider(skins(), &window);
        slider->setGeometry(20, 10, CKLSlider::kThumbWidth, 76); // the reading options' slider
        showActive(window);
    }

    // Presses on the thumb `grab` pixels below its top and moves the cursor to `y`.
    void drag(int grab, std::initializer_list<int> ys)
    {
        const int x = CKLSlider::kThumbWidth / 2;
        // The thumb's top is at value(), so a grab of 0 to 11 lands on the thumb. The drag then
        // keeps that distance: from 30 with grab 5 the press is at 35, and a move to 20 puts the
        // top at 15.
        sendMouse(*slider, QEvent::MouseButtonPress, {x, slider->value() + grab}, Qt::LeftButton);
        for (int y : ys)
            sendMouse(*slider, QEvent::MouseMove, {x, y}, Qt::LeftButton);
        // The release repeats the last position, so it brings no new place for the thumb.
        sendMouse(*slider, QEvent::MouseButtonRelease, {x, ys.size() ? *(ys.end() - 1) : 0}, Qt::NoButton);
    }

    QWidget window;
    CKLSlider* slider = nullptr;
};

TEST_F(Slider, TheSeventySixPixelSliderRunsFromZeroToSixtyFour)
{
    EXPECT_EQ(slider->maximum(), 64);
    struct Case {
        int start;
        int grab; // below the thumb's top
        int to;   // the cursor's y
        int offset;
    };
    // The offset is `to` less `grab`, held within 0 and 64: −40 − 5 gives 0, and 200 − 11 = 189
    // gives 64. In the row that starts at 64, 70 − 6 is 64 again; the thumb stays where it is and
    // the owner is still told once.
    const Case cases[] = {
        {30, 5, 20, 15}, {30, 5, -40, 0}, {10, 0, 0, 0}, {30, 11, 200, 64}, {64, 6, 70, 64}, {0, 6, 38, 32},
    };
    for (const Case& c : cases) {
        slider->setValue(c.start);
        std::vector<int> told;
        // The lambda refers to `told`, which lives for one turn of the loop, so the link is cut
        // before the turn ends. Otherwise the next drag would write to a dead vector.
        const auto link = QObject::connect(slider, &CKLSlider::moved, [&](int o) { told.push_back(o); });
        drag(c.grab, {c.to});
        QObject::disconnect(link);
        EXPECT_EQ(slider->value(), c.offset) << c.start << " to " << c.to;
        EXPECT_EQ(told, std::vector<int>{c.offset}) << "the owner hears each move";
        EXPECT_EQ(slider->thumbRect(), QRect(0, c.offset, 22, 12));
    }
}

TEST_F(Slider, OnlyAPressOnTheThumbDragsAndTheReleaseEndsIt)
{
    slider->setValue(40);
    int moves = 0;
    QObject::connect(slider, &CKLSlider::moved, [&] { ++moves; });
    // With the value at 40 the thumb covers y from 40 to 51, so y = 5 misses it and the move that
    // follows must do nothing.
    sendMouse(*slider, QEvent::MouseButtonPress, {11, 5}, Qt::LeftButton); // above the thumb
    sendMouse(*slider, QEvent::MouseMove, {11, 20}, Qt::LeftButton);
    sendMouse(*slider, QEvent::MouseButtonRelease, {11, 20}, Qt::NoButton);
    EXPECT_EQ(slider->value(), 40);
    // Pressed at 42, the thumb goes to 28 and then to 18. These are the two moves counted at the
    // end.
    drag(2, {30, 20});
    EXPECT_EQ(slider->value(), 18);
    sendMouse(*slider, QEvent::MouseMove, {11, 60}, Qt::NoButton);
    EXPECT_EQ(slider->value(), 18) << "after the release the thumb stays";
    EXPECT_EQ(moves, 2);
}

TEST_F(Slider, PlacingTheThumbStaysWithinTheLimitsAndTellsNoOne)
{
    int moves = 0;
    QObject::connect(slider, &CKLSlider::moved, [&] { ++moves; });
    // Values outside the range are cut to the nearest limit. No signal is sent, since moved is for
    // what the user does and not for what the program sets.
    for (const auto& [asked, placed] : {std::pair{-5, 0}, {100, 64}, {31, 31}}) {
        slider->setValue(asked);
        EXPECT_EQ(slider->value(), placed) << asked;
    }
    EXPECT_EQ(moves, 0);
}

TEST_F(Slider, TheKeysMoveTheThumb)
{
    slider->setFocus();
    slider->setValue(30);
    struct Case {
        Qt::Key key;
        int offset;
    };
    // The rows follow on from one another, starting at 30. An arrow moves 1 and a page key 6, and
    // Up at 0 or Down at 64 leaves the thumb at the limit.
    const Case cases[] = {{Qt::Key_Up, 29}, {Qt::Key_Down, 30}, {Qt::Key_PageUp, 24}, {Qt::Key_PageDown, 30},
                          {Qt::Key_Home, 0}, {Qt::Key_Up, 0}, {Qt::Key_End, 64}, {Qt::Key_Down, 64}};
    for (const Case& c : cases) {
        QTest::keyClick(slider, c.key);
        EXPECT_EQ(slider->value(), c.offset) << c.key;
    }
}

TEST_F(Slider, PaintsTheTrackAndTheThumbOnItsGround)
{
    // At 40 the thumb covers y from 40 to 51. The row y = 46 therefore crosses it, while y = 5 and
    // y = 30 show the ground and the track above it.
    slider->setValue(40);
    const QImage shown = slider->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(22, 76) * shown.devicePixelRatio());
    const QColor ground(0xDA, 0xC5, 0x6A); // 0x6AC5DA as 0x00BBGGRR
    EXPECT_EQ(shown.pixelColor(1, 5), ground);
    EXPECT_NE(shown.pixelColor(11, 5), ground) << "the track down the middle";
    EXPECT_NE(shown.pixelColor(4, 46), ground) << "the thumb at its offset";
    EXPECT_EQ(shown.pixelColor(4, 30), ground) << "nothing beside the track above the thumb";
}

TEST_F(Slider, AssistiveTechnologyHearsASliderWithItsValue)
{
    slider->setAccessibleName(QStringLiteral("مستوى الصوت"));
    slider->setValue(20);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(slider);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Slider);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("مستوى الصوت"));
    QAccessibleValueInterface* value = face->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 20);
    EXPECT_EQ(value->maximumValue().toInt(), 64);
    // Setting the value through the interface must move the slider itself, in the same pixel units
    // that it reports.
    value->setCurrentValue(50);
    EXPECT_EQ(slider->value(), 50);
}

} // namespace
