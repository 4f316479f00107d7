// The picture link: where it stands and how large, what a press sends, and
// what screen readers are told of it.

#include "skins/LinkButton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One opaque colour all over, so any pixel of a grabbed link can be compared with it exactly.
QImage picture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(20, 80, 60));
    return image;
}

TEST(LinkButton, CoversExactlyItsPictureAtItsPlace)
{
    QWidget parent;
    parent.resize(300, 300);
    CLinkButton link(picture({120, 90}), QPoint(10, 20), 7, &parent);
    // A QRect made from two points includes both, so a picture 120 by 90 at (10, 20) ends at 10 +
    // 120 − 1 = 129 and 20 + 90 − 1 = 109.
    EXPECT_EQ(link.geometry(), QRect(QPoint(10, 20), QPoint(129, 109)));
    EXPECT_EQ(link.geometry().bottomRight() + QPoint(1, 1), QPoint(130, 110));
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    // The parent is never shown, so isVisible() would be false. This asks whether the link would
    // appear once its parent does.
    EXPECT_TRUE(link.isVisibleTo(&parent));
    // The picture is copied to its top left.
    const QImage shown = link.grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(20, 80, 60));
    // The last pixel of the picture. With the first one it shows that the picture fills the link
    // from corner to corner.
    EXPECT_EQ(shown.pixelColor(119, 89), QColor(20, 80, 60));
}

TEST(LinkButton, ALeftPressSendsItsNumberOnce)
{
    QWidget parent;
    CLinkButton link(picture({40, 20}), QPoint(0, 0), 12, &parent);
    QSignalSpy sent(&link, &CLinkButton::command);
    // Press and release are sent apart so that the count can be read between them; mouseClick
    // would hide which of the two sent the command.
    QTest::mousePress(&link, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(sent.count(), 1) << "on the press, not the release";
    EXPECT_EQ(sent[0][0].toInt(), 12);
    QTest::mouseRelease(&link, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(&link, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(sent.count(), 1) << "neither the release nor the right button";
    // With the focus, Space sends it too.
    QTest::keyClick(&link, Qt::Key_Space);
    EXPECT_EQ(sent.count(), 2);
}

TEST(LinkButton, ScreenReadersHearANamedPushButtonThatCanBePressed)
{
    QWidget parent;
    CLinkButton link(picture({40, 20}), QPoint(0, 0), 3, &parent);
    link.setAccessibleName(QString::fromUtf8("أحكام التجويد"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&link);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), QAccessible::PushButton);
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8("أحكام التجويد"));
    QSignalSpy sent(&link, &CLinkButton::command);
    ASSERT_TRUE(a->actionInterface());
    // A press through the interface must give the same command, with the same number, as the mouse
    // does.
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent[0][0].toInt(), 3);
}

} // namespace
