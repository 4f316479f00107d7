// The text box with its own scroll bar, as a real widget on the offscreen
// platform: which texts scroll, where the thumb stands, the arrows' and the
// channel's repeats driven tick by tick, the keys, the wheel and dragged
// selections, and where the bar stands on either side.

#include "skins/MskEdit.h"
#include "skins/ScrollBodyMSK.h"
#include "skins/ScrollButtonMSK.h"
#include "skins/ScrollThumbMSK.h"
#include "skins/SkinLibrary.h"
#include "support/TestFonts.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString numberedLines(int count, const char* word = "line")
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("%1 %2").arg(QString::fromLatin1(word)).arg(i);
    return lines.join(QLatin1Char('\n'));
}

// Sends a mouse event with the buttons held, as a real press, drag and
// release deliver them to the widget that has the mouse.
void send(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, at, to->mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(to, &event);
}

void press(QWidget* to, QPoint at) { send(to, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
void drag(QWidget* to, QPoint at) { send(to, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
void release(QWidget* to, QPoint at) { send(to, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }

// One tick of the repeat timer `id` of `widget`.
void tick(QWidget* widget, int id)
{
    ASSERT_NE(id, 0);
    QTimerEvent event(id);
    QApplication::sendEvent(widget, &event);
}

// The line of the text at the top of the box, found from the text's own
// layout, not from the box's counting.
int lineAtTop(const CMskEdit& box)
{
    const QTextCursor at = box.cursorForPosition(QPoint(box.viewport()->width() / 2, 1));
    int line = 0;
    for (QTextBlock block = box.document()->begin(); block != at.block(); block = block.next())
        line += block.layout()->lineCount();
    return line + at.block().layout()->lineForTextPosition(at.positionInBlock()).lineNumber();
}

// A parent that counts the mouse presses that reach it.
class Counting : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseDoubleClickEvent(QMouseEvent*) override { ++presses; }
};

class MskEdit : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_GE(QFontDatabase::addApplicationFont(QString::fromLatin1(kAmiriRegularPath)), 0); }

    void SetUp() override
    {
        parent.resize(320, 240);
        box = new CMskEdit(skins, &parent);
        QFont font(QStringLiteral("Amiri"));
        font.setPixelSize(16);
        box->setFont(font);
        box->setGeometry(0, 0, 300, 200);
        box->Attach(false);
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    }

    CScrollBodyMSK& body() const { return *box->body(); }
    CScrollThumbMSK* thumb() const { return body().thumb(); }

    void expectThumbAtFirstLine() const
    {
        ASSERT_TRUE(thumb());
        const int inner = body().height() - 2;
        EXPECT_EQ(body().firstLine(), box->firstLine());
        EXPECT_EQ(thumb()->geometry(),
                  QRect(2, 1 + inner * box->firstLine() / box->totalLines(), body().width() - 4,
                        std::max(3, inner * box->visibleLines() / box->totalLines())));
        EXPECT_EQ(box->firstLine(), lineAtTop(*box));
    }

    SkinLibrary skins;
    Counting parent;
    CMskEdit* box = nullptr;
};

TEST_F(MskEdit, ScrollsOnlyATextLongerThanTheBoxShows)
{
    struct Case {
        int lines;
        bool scrollable;
    };
    for (const Case c : {Case{1, false}, Case{4, false}, Case{30, true}, Case{400, true}}) {
        SCOPED_TRACE(c.lines);
        box->SetText(numberedLines(c.lines));
        EXPECT_EQ(box->totalLines(), c.lines);
        EXPECT_EQ(box->scrollable(), c.scrollable);
        for (QWidget* part : {static_cast<QWidget*>(box->upButton()), static_cast<QWidget*>(box->downButton()),
                              static_cast<QWidget*>(&body())})
            EXPECT_EQ(part->isEnabled(), c.scrollable);
        EXPECT_EQ(body().imageName(), c.scrollable ? "MSKSCROLLBODYEN" : "MSKSCROLLBODYDIS");
        EXPECT_EQ(thumb() != nullptr, c.scrollable);
        // The channel shows the drawing its state names, below the thumb.
        const QImage shown = body().grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage drawn(body().size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(body().palette().color(body().backgroundRole()));
        QPainter(&drawn).drawImage(0, 0, skins.image(body().imageName(), body().size()));
        const QPoint low(body().width() / 2 + 3, body().height() - 4);
        EXPECT_EQ(shown.pixel(low), drawn.pixel(low));
        if (c.scrollable) {
            EXPECT_GT(box->lineHeight(), 0);
            EXPECT_EQ(box->visibleLines(), static_cast<int>(box->viewport()->height() / box->lineHeight()));
            expectThumbAtFirstLine();
        }
    }
}

TEST_F(MskEdit, ThumbFollowsTheFirstLineForContentHeights)
{
    for (const int lines : {14, 60, 400}) {
        SCOPED_TRACE(lines);
        box->SetText(numberedLines(lines));
        ASSERT_TRUE(box->scrollable());
        for (const int step : {1, 5, lines / 3, lines}) {
            box->Scroll(step);
            expectThumbAtFirstLine();
        }
        EXPECT_EQ(box->firstLine(), lines - box->visibleLines());
        EXPECT_EQ(box->verticalScrollBar()->value(), box->verticalScrollBar()->maximum());
    }
}

TEST_F(MskEdit, ControlEndGoesToTheBottomAndControlHomeBackToTheTop)
{
    box->SetText(numberedLines(80));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(box->firstLine(), box->totalLines() - box->visibleLines());
    ASSERT_TRUE(thumb());
    // The thumb's bottom meets the channel's, but for the rounding of its top
    // and height.
    EXPECT_LE(thumb()->geometry().bottom(), body().height() - 2);
    EXPECT_GE(thumb()->geometry().bottom(), body().height() - 4);
    EXPECT_TRUE(box->viewport()->rect().contains(box->cursorRect(QTextCursor(box->document()->lastBlock()))));
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(box->firstLine(), 0);
    EXPECT_EQ(thumb()->y(), 1);
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
}

TEST_F(MskEdit, PageKeysMoveByTheLinesShownLessOne)
{
    box->SetText(numberedLines(80));
    box->setFocus();
    const int page = box->visibleLines() - 1;
    QTest::keyClick(box, Qt::Key_PageDown);
    EXPECT_EQ(box->firstLine(), page);
    QTest::keyClick(box, Qt::Key_PageDown);
    EXPECT_EQ(box->firstLine(), 2 * page);
    expectThumbAtFirstLine();
    QTest::keyClick(box, Qt::Key_PageUp);
    EXPECT_EQ(box->firstLine(), page);
    EXPECT_TRUE(box->viewport()->rect().intersects(box->cursorRect()));
    // The caret goes along a page, selecting with Shift.
    const int caretBlock = box->textCursor().blockNumber();
    QTest::keyClick(box, Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(box->firstLine(), 2 * page);
    EXPECT_EQ(box->textCursor().blockNumber(), caretBlock + page);
    EXPECT_TRUE(box->textCursor().hasSelection());
}

TEST_F(MskEdit, HoldingTheDownArrowScrollsOnceThenOneLineATick)
{
    box->SetText(numberedLines(40));
    CScrollButtonMSK* down = box->downButton();
    const QPoint on(8, 8);
    press(down, on);
    EXPECT_EQ(box->firstLine(), 1);
    EXPECT_EQ(down->imageName(), "CUSTOMSCROLLDOWND");
    const int last = box->totalLines() - box->visibleLines();
    for (int expected = 2; expected <= last; ++expected) {
        tick(down, down->repeatTimerId());
        ASSERT_EQ(box->firstLine(), expected);
    }
    tick(down, down->repeatTimerId());
    EXPECT_EQ(box->firstLine(), last);
    expectThumbAtFirstLine();
    release(down, on);
    EXPECT_EQ(down->repeatTimerId(), 0);
    // Up again: leaving the arrow stops the repeat, coming back scrolls once
    // and starts it again, the release stops it.
    CScrollButtonMSK* up = box->upButton();
    press(up, on);
    EXPECT_EQ(box->firstLine(), last - 1);
    drag(up, QPoint(8, 40));
    EXPECT_EQ(up->repeatTimerId(), 0);
    EXPECT_EQ(up->imageName(), "CUSTOMSCROLLUPU");
    EXPECT_EQ(box->firstLine(), last - 1);
    drag(up, on);
    EXPECT_EQ(box->firstLine(), last - 2);
    tick(up, up->repeatTimerId());
    EXPECT_EQ(box->firstLine(), last - 3);
    release(up, on);
    EXPECT_EQ(up->repeatTimerId(), 0);
}

TEST_F(MskEdit, PressingTheChannelPagesUntilTheThumbReachesThePointer)
{
    box->SetText(numberedLines(200));
    ASSERT_TRUE(thumb());
    const int v = box->visibleLines();
    const QPoint below(8, body().height() * 3 / 4);
    press(&body(), below);
    EXPECT_EQ(body().pagingStep(), v);
    EXPECT_EQ(box->firstLine(), v);
    int ticks = 0;
    while (!(thumb()->geometry().top() <= below.y() && below.y() <= thumb()->geometry().bottom()) && ticks < 100) {
        const int before = box->firstLine();
        tick(&body(), body().repeatTimerId());
        ASSERT_EQ(box->firstLine(), before + v);
        ++ticks;
    }
    ASSERT_LT(ticks, 100);
    // Reached: further ticks leave the text where it is.
    const int reached = box->firstLine();
    tick(&body(), body().repeatTimerId());
    tick(&body(), body().repeatTimerId());
    EXPECT_EQ(box->firstLine(), reached);
    expectThumbAtFirstLine();
    release(&body(), below);
    EXPECT_EQ(body().repeatTimerId(), 0);
    // Above the thumb it pages up, and stops once the thumb has passed the
    // pointer that moved down meanwhile.
    const QPoint above(8, thumb()->y() - 20);
    press(&body(), above);
    EXPECT_EQ(body().pagingStep(), -v);
    EXPECT_EQ(box->firstLine(), reached - v);
    drag(&body(), QPoint(8, thumb()->geometry().bottom() + 1));
    tick(&body(), body().repeatTimerId());
    EXPECT_EQ(box->firstLine(), reached - v);
    release(&body(), above);
}

TEST_F(MskEdit, DraggingTheThumbScrollsByTheLinesItPasses)
{
    box->SetText(numberedLines(120));
    CScrollThumbMSK* grip = thumb();
    ASSERT_TRUE(grip);
    const double perLine = static_cast<double>(body().height() - 2) / box->totalLines();
    press(grip, QPoint(4, 2));
    EXPECT_TRUE(grip->dragging());
    drag(grip, QPoint(4, 2 + static_cast<int>(perLine * 10.5)));
    EXPECT_EQ(box->firstLine(), 10);
    expectThumbAtFirstLine();
    // The pointer is read in the thumb's coordinates, which moved with it.
    drag(grip, QPoint(4, 2));
    EXPECT_EQ(box->firstLine(), 10);
    release(grip, QPoint(4, 2));
    EXPECT_FALSE(grip->dragging());
}

TEST_F(MskEdit, NewTextStartsAtTheTop)
{
    box->SetText(numberedLines(90));
    box->Scroll(50);
    ASSERT_EQ(box->firstLine(), 50);
    box->SetText(numberedLines(90, "word"));
    EXPECT_EQ(box->firstLine(), 0);
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
    ASSERT_TRUE(thumb());
    EXPECT_EQ(thumb()->y(), 1);
}

TEST_F(MskEdit, ANewFontKeepsTheFirstLine)
{
    box->SetText(numberedLines(90));
    box->Scroll(30);
    QFont larger = box->font();
    larger.setPixelSize(24);
    const double before = box->lineHeight();
    box->setFont(larger);
    EXPECT_GT(box->lineHeight(), before);
    EXPECT_EQ(box->firstLine(), 30);
    expectThumbAtFirstLine();
}

TEST_F(MskEdit, TheThumbFollowsTheBoxsOwnScrolling)
{
    box->SetText(numberedLines(100));
    box->setFocus();
    // The caret walks down past the last line shown; the box scrolls itself.
    for (int i = 0; i < box->visibleLines() + 5; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    EXPECT_GT(box->firstLine(), 0);
    expectThumbAtFirstLine();
    // The wheel turned towards the reader: one line, then the box's own
    // wheel scrolling, by whole lines.
    const int beforeWheel = box->firstLine();
    const QPoint at(50, 50);
    QWheelEvent wheel(at, box->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(box->viewport(), &wheel);
    const int wheeled = box->firstLine() - beforeWheel;
    EXPECT_GT(wheeled, 1);
    expectThumbAtFirstLine();
    // The same turn over the bar scrolls as far.
    const QPoint onBar(4, 40);
    QWheelEvent overBar(onBar, body().mapToGlobal(onBar), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(&body(), &overBar);
    EXPECT_EQ(box->firstLine(), beforeWheel + 2 * wheeled);
    expectThumbAtFirstLine();
    // A scroll by pixels, as a scroll bar of the box's own would make, ends
    // on a line's top.
    const int beforePixels = box->firstLine();
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->value() + static_cast<int>(box->lineHeight() / 2));
    EXPECT_EQ(box->firstLine(), beforePixels + 1);
    EXPECT_EQ(box->cursorRect(box->cursorForPosition(QPoint(box->viewport()->width() / 2, 1))).top(), 0);
    expectThumbAtFirstLine();
}

TEST_F(MskEdit, DraggingASelectionPastTheBottomScrollsEveryTick)
{
    box->SetText(numberedLines(100));
    QWidget* text = box->viewport();
    press(text, QPoint(10, 10));
    drag(text, QPoint(10, text->height() + 10));
    EXPECT_EQ(box->firstLine(), 1);
    EXPECT_EQ(box->selectionDirection(), 1);
    tick(box, box->selectionTimerId());
    EXPECT_EQ(box->firstLine(), 2);
    expectThumbAtFirstLine();
    // The selection reaches the text shown at the bottom.
    EXPECT_TRUE(box->textCursor().hasSelection());
    EXPECT_GE(box->textCursor().blockNumber(), box->visibleLines());
    // Back within the text the timer stops; past the top it scrolls up.
    drag(text, QPoint(10, text->height() / 2));
    EXPECT_EQ(box->selectionTimerId(), 0);
    EXPECT_EQ(box->firstLine(), 2);
    drag(text, QPoint(10, -5));
    EXPECT_EQ(box->firstLine(), 1);
    EXPECT_EQ(box->selectionDirection(), -1);
    release(text, QPoint(10, -5));
    EXPECT_EQ(box->selectionTimerId(), 0);
    EXPECT_TRUE(box->textCursor().hasSelection());
}

TEST_F(MskEdit, PressesUnderTheBarDoNotReachTheTextOrItsParent)
{
    box->SetText(numberedLines(3));
    ASSERT_FALSE(box->scrollable());
    const QTextCursor caret = box->textCursor();
    // The strip between the bar and the text, and the disabled bar itself.
    for (const QPoint at : {QPoint(box->width() - CMskEdit::kTextInset, 50), QPoint(box->width() - 2, 5),
                            QPoint(box->width() - 8, 60)}) {
        QWidget* under = box->childAt(at) ? box->childAt(at) : box;
        press(under, under->mapFrom(box, at));
        send(under, QEvent::MouseButtonDblClick, under->mapFrom(box, at), Qt::LeftButton, Qt::LeftButton);
        release(under, under->mapFrom(box, at));
    }
    EXPECT_EQ(parent.presses, 0);
    EXPECT_EQ(box->textCursor(), caret);
}

TEST_F(MskEdit, TheBarStandsAtItsSideAndStaysInALowBox)
{
    struct Case {
        bool left;
        Qt::LayoutDirection direction;
    };
    box->SetText(numberedLines(60));
    for (const Case c : {Case{true, Qt::RightToLeft}, Case{false, Qt::LeftToRight}, Case{true, Qt::LeftToRight}}) {
        SCOPED_TRACE(c.left);
        box->setLayoutDirection(c.direction);
        box->Attach(c.left);
        box->resize(280, 150);
        const int w = box->width();
        const int h = box->height();
        const int x = c.left ? 0 : w - 16;
        EXPECT_EQ(box->upButton()->geometry(), QRect(x, 0, 16, 16));
        EXPECT_EQ(box->downButton()->geometry(), QRect(x, h - 16, 16, 16));
        EXPECT_EQ(body().geometry(), QRect(x, 16, c.left ? 16 : 15, h - 32));
        EXPECT_EQ(box->formattingRect(), c.left ? QRect(18, 0, w - 18, h) : QRect(0, 0, w - 18, h));
        expectThumbAtFirstLine();
        // Not taller than 32 pixels: the parts stay where they were.
        const QRect up = box->upButton()->geometry();
        const QRect down = box->downButton()->geometry();
        const QRect channel = body().geometry();
        box->resize(200, 30);
        EXPECT_EQ(box->upButton()->geometry(), up);
        EXPECT_EQ(box->downButton()->geometry(), down);
        EXPECT_EQ(body().geometry(), channel);
    }
}

TEST_F(MskEdit, TheTextAndTheBarsPartsHaveNames)
{
    box->setAccessibleName(QStringLiteral("نص"));
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(box);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->role(), QAccessible::EditableText);
    EXPECT_EQ(text->text(QAccessible::Name), QStringLiteral("نص"));
    box->SetText(numberedLines(50));
    const std::pair<QWidget*, QString> parts[] = {
        {box->upButton(), QStringLiteral("إلى أعلى")},
        {box->downButton(), QStringLiteral("إلى أسفل")},
        {&body(), QStringLiteral("شريط التمرير")},
        {thumb(), QStringLiteral("موضع التمرير")},
    };
    for (const auto& [part, name] : parts) {
        ASSERT_TRUE(part);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(part);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->text(QAccessible::Name), name);
    }
    // A click, as a screen reader's press makes, scrolls a line.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(box->downButton())->actionInterface());
    box->downButton()->click();
    EXPECT_EQ(box->firstLine(), 1);
}

} // namespace
