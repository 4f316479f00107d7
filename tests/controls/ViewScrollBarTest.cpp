// The view scroll bar of the page view and the book window: thumb length and
// reported offsets for a table of contents, 5 pixels an arrow press, 85 % of
// the page a track click, the last step, drags, painting and what a screen
// reader is told.

#include "ScrollRecorder.h"

#include "skins/ScrollBarBtn.h"
#include "skins/ScrollBarDlg.h"
#include "qindar/SkinPalette.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QImage>
#include <QTest>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct ViewBar {
    ScrollRecorder owner;
    CScrollBarDlg* bar;
    ViewBar(int content, int page, int height = 332)
    {
        bar = new CScrollBarDlg(&owner);
        bar->setGeometry(0, 0, 16, height);
        owner.resize(40, height);
        owner.show();
        bar->SetScrollInfo({0, content, page, 0});
    }
};

void pressAt(QWidget* w, int y)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, y));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, y));
}

struct Geometry {
    int content;
    int page;
    int height;
    double fraction; // of the content height, for SetFraction
    int thumb;       // thumb length
    int travel;      // free travel
    int offset;      // reported
};

// Worked by hand: T = height − 32, L = T × page / content, F = T − L,
// thumb = min(T × f, F), offset = (content − page) × thumb / F.
const Geometry kGeometries[] = {
    {2000, 500, 332, 0.5, 75, 225, 1000},
    {1000, 250, 232, 0.25, 50, 150, 250},
    {3000, 700, 332, 0.5, 70, 230, 1500},
    {700, 500, 332, 0.2, 214, 86, 139},
    {2000, 500, 332, 0.9, 75, 225, 1500}, // past the end of the travel
    // Content not taller than the page: the thumb fills the track, offset 0.
    {500, 500, 332, 0.5, 300, 0, 0},
    {200, 500, 332, 0.5, 300, 0, 0},
    {0, 0, 332, 0.5, 300, 0, 0},
    // No room for a track at all.
    {2000, 500, 20, 0.5, 0, 0, 0},
};

} // namespace

TEST(ViewScrollBar, ThumbLengthTravelAndOffsetFollowTheContentHeight)
{
    for (const Geometry& g : kGeometries) {
        SCOPED_TRACE(testing::Message() << g.content << " over " << g.page << " in " << g.height);
        ViewBar v(g.content, g.page, g.height);
        EXPECT_EQ(v.bar->thumbLength(), g.thumb);
        EXPECT_EQ(v.bar->freeTravel(), g.travel);
        v.bar->SetFraction(g.fraction);
        EXPECT_EQ(v.owner.last(), g.offset);
        EXPECT_EQ(v.bar->offset(), g.offset);
        // Arrows and clicks on a bar that cannot scroll stay at offset 0.
        if (g.travel == 0) {
            v.bar->LineDown();
            pressAt(v.bar, 100);
            EXPECT_EQ(v.bar->offset(), 0);
            EXPECT_FALSE(v.bar->grab().isNull());
        }
    }
}

TEST(ViewScrollBar, AnArrowPressMovesFivePixelsAndATrackClickEightyFivePercentOfThePage)
{
    ViewBar v(2000, 500);
    for (int n = 1; n <= 12; ++n) {
        pressAt(v.bar->downButton(), 8);
        ASSERT_EQ(static_cast<int>(v.owner.offsets.size()), n) << "one report a press";
        EXPECT_LE(std::abs(v.owner.last() - 5 * n), 1) << "press " << n;
    }
    pressAt(v.bar->upButton(), 8);
    EXPECT_LE(std::abs(v.owner.last() - 55), 1);

    ViewBar t(2000, 500);
    // Below the thumb (the thumb is 75 pixels from y 16).
    pressAt(t.bar, 200);
    EXPECT_LE(std::abs(t.owner.last() - 425), 1);
    pressAt(t.bar, 300);
    EXPECT_LE(std::abs(t.owner.last() - 850), 1);
    // Above it.
    pressAt(t.bar, 20);
    EXPECT_LE(std::abs(t.owner.last() - 425), 1);
    pressAt(t.bar, 20);
    EXPECT_EQ(t.owner.last(), 0) << "a click above near the top goes to the top";
}

TEST(ViewScrollBar, TheLastStepGoesToTheEndAndStaysThere)
{
    ViewBar v(2000, 500);
    v.bar->SetOffset(1497);
    EXPECT_EQ(v.owner.last(), 1497);
    v.bar->LineDown();
    EXPECT_EQ(v.owner.last(), 1500) << "less than a step left: the end of the range";
    EXPECT_DOUBLE_EQ(v.bar->thumbPosition(), v.bar->freeTravel());
    const std::size_t reports = v.owner.offsets.size();
    v.bar->LineDown();
    EXPECT_EQ(v.owner.offsets.size(), reports + 1) << "pressing again reports again";
    EXPECT_EQ(v.owner.last(), 1500);
    v.bar->LineUp();
    EXPECT_LE(std::abs(v.owner.last() - 1495), 1);
}

TEST(ViewScrollBar, HoldingTheDownArrowRepeatsAndStopsAtTheBottom)
{
    ViewBar v(2000, 500);
    v.bar->SetOffset(1480);
    CScrollBarBtn* down = v.bar->downButton();
    QTest::mousePress(down, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    for (int i = 0; i < 12; ++i) {
        ASSERT_NE(down->repeatTimerId(), 0);
        QTimerEvent tick(down->repeatTimerId());
        QCoreApplication::sendEvent(down, &tick);
    }
    QTest::mouseRelease(down, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    // One press and eight repeats of 5 pixels: the last ones find the end.
    EXPECT_EQ(v.owner.offsets.size(), 1u + 1u + 8u);
    EXPECT_EQ(v.owner.last(), 1500);
    EXPECT_DOUBLE_EQ(v.bar->thumbPosition(), v.bar->freeTravel());
    EXPECT_EQ(down->repeatTimerId(), 0);
}

TEST(ViewScrollBar, DraggingTheThumbFollowsThePointerWithinTheTrack)
{
    ViewBar v(2000, 500);
    // Take the thumb 10 pixels into it and move 30 down: thumb at 30, offset
    // 1500 × 30 / 225.
    QTest::mousePress(v.bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, 26));
    QTest::mouseMove(v.bar, QPoint(8, 56));
    EXPECT_DOUBLE_EQ(v.bar->thumbPosition(), 30);
    EXPECT_EQ(v.owner.last(), 200);
    QTest::mouseMove(v.bar, QPoint(8, 400));
    EXPECT_EQ(v.owner.last(), 1500);
    QTest::mouseMove(v.bar, QPoint(8, -50));
    EXPECT_EQ(v.owner.last(), 0);
    QTest::mouseRelease(v.bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, -50));
    const std::size_t reports = v.owner.offsets.size();
    QTest::mouseMove(v.bar, QPoint(8, 200));
    EXPECT_EQ(v.owner.offsets.size(), reports) << "released, the thumb no longer follows";
}

TEST(ViewScrollBar, PaintsACreamTrackFramedInTheThumbsGold)
{
    ViewBar v(2000, 500);
    v.bar->SetFraction(0.25); // thumb at 100, 75 long
    const QImage image = v.bar->grab().toImage();
    const QRgb cream = skins::palette::kPage;
    const QRgb gold = skins::palette::kScrollThumb;
    EXPECT_EQ(image.pixel(0, 16) | 0xFF000000u, gold) << "the frame";
    EXPECT_EQ(image.pixel(8, 16 + 50) | 0xFF000000u, cream) << "the track above the thumb";
    EXPECT_EQ(image.pixel(8, 16 + 100 + 30) | 0xFF000000u, gold) << "the thumb";
    EXPECT_EQ(image.pixel(1, 16 + 100 + 30) | 0xFF000000u, cream) << "the thumb keeps clear of the frame";
}

TEST(ViewScrollBar, ScreenReadersSeeAScrollBarWhoseValueIsTheOffset)
{
    ViewBar v(2000, 500);
    v.bar->SetOffset(600);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(v.bar);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), QAccessible::ScrollBar);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("شريط التمرير"));
    QAccessibleValueInterface* value = a->valueInterface();
    ASSERT_TRUE(value);
    EXPECT_EQ(value->currentValue().toInt(), v.owner.last());
    EXPECT_EQ(value->maximumValue().toInt(), 1500);
    EXPECT_EQ(a->childCount(), 2) << "the two arrows";
}
