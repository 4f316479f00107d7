#include "MskEdit.h"

#include "ScrollBodyMSK.h"
#include "ScrollButtonMSK.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <QTimerEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

CMskEdit::CMskEdit(const SkinLibrary& skins, QWidget* parent) : QTextEdit(parent), m_skins(skins)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The strip under the bar shows the text's ground.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CMskEdit::follow);
}

CMskEdit::~CMskEdit() = default;

void CMskEdit::Attach(bool leftSide)
{
    delete m_up;
    delete m_down;
    delete m_body;
    const auto scroll = [this](int n) { Scroll(n); };
    m_up = new CScrollButtonMSK(m_skins, QStringLiteral("CUSTOMSCROLLUP"), -1, scroll, this);
    m_up->setAccessibleName(QStringLiteral("إلى أعلى"));
    m_down = new CScrollButtonMSK(m_skins, QStringLiteral("CUSTOMSCROLLDOWN"), +1, scroll, this);
    m_down->setAccessibleName(QStringLiteral("إلى أسفل"));
    m_body = new CScrollBodyMSK(m_skins, scroll, this);
    m_left = leftSide;
    m_attached = true;
    for (QWidget* part : barParts()) {
        part->installEventFilter(this);
        part->show();
    }
    placeBar();
    // The new margin lays the text out anew: count its lines again.
    computeMetrics(m_first);
}

std::array<QWidget*, 3> CMskEdit::barParts() const
{
    return {m_up, m_down, m_body};
}

void CMskEdit::SetText(const QString& text)
{
    setPlainText(text);
    computeMetrics(0);
}

void CMskEdit::UpdateLineMetrics()
{
    computeMetrics(m_first);
}

void CMskEdit::Scroll(int n)
{
    if (n != 0)
        scrollToLine(m_first + n);
}

QRect CMskEdit::formattingRect() const
{
    return viewport()->geometry();
}

// The top of every line of the text, in the document's coordinates. Asking
// for a paragraph's place lays the text out up to it.
std::vector<double> CMskEdit::lineTops() const
{
    std::vector<double> tops;
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const double top = layout->blockBoundingRect(block).top();
        const QTextLayout* lines = block.layout();
        for (int i = 0; lines && i < lines->lineCount(); ++i)
            tops.push_back(top + lines->lineAt(i).y());
    }
    return tops;
}

void CMskEdit::computeMetrics(int first)
{
    const std::vector<double> tops = lineTops();
    m_total = static_cast<int>(tops.size());
    const int height = viewport()->height();
    if (m_total >= 2) {
        const int at = std::clamp(m_first, 0, m_total - 2);
        m_lineHeight = tops[at + 1] - tops[at];
        m_visible = m_lineHeight > 0 ? static_cast<int>(height / m_lineHeight) : m_total;
        m_scrollable = height < m_lineHeight * m_total;
    } else {
        m_lineHeight = 0;
        m_visible = m_total;
        m_scrollable = false;
    }
    fitLastPage(tops);
    if (m_attached) {
        m_body->SetLines(m_total, m_visible);
        for (QWidget* part : barParts())
            part->setEnabled(m_scrollable);
    }
    scrollToLine(first);
}

// The text starts at the box's top and ends low enough that, scrolled to its
// end, the box shows its last V lines from a line's top, as a box that
// scrolls by whole lines does.
void CMskEdit::fitLastPage(const std::vector<double>& tops)
{
    double bottom = 0;
    if (m_scrollable) {
        const QTextBlock last = document()->lastBlock();
        const QTextLine line = last.layout()->lineAt(last.layout()->lineCount() - 1);
        const double end = document()->documentLayout()->blockBoundingRect(last).top() + line.y() + line.height();
        bottom = std::max(0.0, std::ceil(tops[m_total - m_visible] + viewport()->height() - end));
    }
    QTextFrame* root = document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    if (format.topMargin() == 0 && std::abs(format.bottomMargin() - bottom) < 0.5)
        return;
    format.setTopMargin(0);
    format.setBottomMargin(bottom);
    root->setFrameFormat(format);
}

void CMskEdit::scrollToLine(int line)
{
    const std::vector<double> tops = lineTops();
    QScrollBar* bar = verticalScrollBar();
    if (!tops.empty()) {
        const int to = std::clamp(line, 0, static_cast<int>(tops.size()) - 1);
        bar->setValue(std::min(static_cast<int>(std::lround(tops[to] - tops.front())), bar->maximum()));
    }
    follow(bar->value());
}

// Every scroll of the box, whoever made it: a position between two lines
// moves on to the next line's top, and the thumb goes to the first line.
// Scrolled to its end, the box shows its last V lines.
void CMskEdit::follow(int value)
{
    if (m_following)
        return;
    m_following = true;
    QScrollBar* bar = verticalScrollBar();
    const std::vector<double> tops = lineTops();
    int line = 0;
    while (line + 1 < static_cast<int>(tops.size()) && tops[line + 1] - tops.front() <= value + 0.5)
        ++line;
    if (value < bar->maximum() && !tops.empty() && tops[line] - tops.front() < value - 0.5 &&
        line + 1 < static_cast<int>(tops.size())) {
        ++line;
        bar->setValue(std::min(static_cast<int>(std::lround(tops[line] - tops.front())), bar->maximum()));
        value = bar->value();
    }
    if (value >= bar->maximum() && bar->maximum() > 0)
        line = std::max(line, m_total - m_visible);
    m_first = std::clamp(line, 0, std::max(0, m_total - m_visible));
    if (m_attached)
        m_body->SetFirstLine(m_first);
    m_following = false;
}

// The arrows at the bar's ends and the channel between them; the text
// keeps 18 pixels clear on that side. The body is a pixel narrower at the
// right, where the box's edge is.
void CMskEdit::placeBar()
{
    const int w = width();
    const int h = height();
    const int x = m_left ? 0 : w - kBarWidth;
    m_up->setGeometry(x, 0, kBarWidth, kBarWidth);
    m_down->setGeometry(x, h - kBarWidth, kBarWidth, kBarWidth);
    m_body->setGeometry(x, kBarWidth, m_left ? kBarWidth : kBarWidth - 1, std::max(0, h - 2 * kBarWidth));
    setFormattingRect();
}

void CMskEdit::setFormattingRect()
{
    if (m_placing)
        return;
    m_placing = true;
    setViewportMargins(m_left ? kTextInset : 0, 0, m_left ? 0 : kTextInset, 0);
    m_placing = false;
}

bool CMskEdit::event(QEvent* event)
{
    // The strip under the bar is no part of the text: presses there are
    // taken and go no further.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        event->accept();
        return true;
    default:
        return QTextEdit::event(event);
    }
}

// The wheel turned over the bar scrolls the text as over the text.
bool CMskEdit::eventFilter(QObject* watched, QEvent* event)
{
    const std::array<QWidget*, 3> parts = barParts();
    if (event->type() == QEvent::Wheel && std::find(parts.begin(), parts.end(), watched) != parts.end()) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QTextEdit::eventFilter(watched, event);
}

void CMskEdit::resizeEvent(QResizeEvent* event)
{
    const int first = m_first;
    QTextEdit::resizeEvent(event);
    if (!m_attached || m_placing || height() <= kPlacedAbove)
        return;
    placeBar();
    computeMetrics(first);
}

void CMskEdit::changeEvent(QEvent* event)
{
    const int first = m_first;
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        computeMetrics(first);
}

void CMskEdit::keyPressEvent(QKeyEvent* event)
{
    const bool active = m_attached && m_scrollable;
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (active && !control && (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)) {
        const int lines = std::max(1, m_visible - 1);
        pageBy(event->key() == Qt::Key_PageDown ? lines : -lines, event->modifiers() & Qt::ShiftModifier);
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
    if (!active || !control)
        return;
    if (event->key() == Qt::Key_End)
        Scroll(m_total - m_visible);
    else if (event->key() == Qt::Key_Home)
        Scroll(m_visible - m_total);
}

// A page is the lines shown less one; the caret goes along with the text.
void CMskEdit::pageBy(int lines, bool select)
{
    Scroll(lines);
    QTextCursor caret = textCursor();
    caret.movePosition(lines > 0 ? QTextCursor::Down : QTextCursor::Up,
                       select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor, std::abs(lines));
    setTextCursor(caret);
}

void CMskEdit::wheelEvent(QWheelEvent* event)
{
    if (m_attached && m_scrollable) {
        const int turn = event->angleDelta().y();
        if (turn != 0)
            Scroll(turn < 0 ? +1 : -1);
    }
    QTextEdit::wheelEvent(event);
}

void CMskEdit::mousePressEvent(QMouseEvent* event)
{
    m_selecting = event->button() == Qt::LeftButton;
    QTextEdit::mousePressEvent(event);
}

// While a selection is dragged above or below the text, the box scrolls a
// line at once and one more every 300 ms; the selection reaches as far as
// the text shown, where the pointer's row leaves it.
void CMskEdit::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (!m_selecting || !(event->buttons() & Qt::LeftButton)) {
        QTextEdit::mouseMoveEvent(event);
        return;
    }
    const int height = viewport()->height();
    const int direction = at.y() < 0 ? -1 : at.y() >= height ? +1 : 0;
    m_dragAt = QPoint(std::clamp(at.x(), 0, viewport()->width() - 1), std::clamp(at.y(), 0, std::max(0, height - 1)));
    if (direction == 0) {
        m_selectTimer.stop();
        m_selectDirection = 0;
    } else if (direction != m_selectDirection || !m_selectTimer.isActive()) {
        m_selectDirection = direction;
        Scroll(direction);
        m_selectTimer.start(kRepeatMs, this);
    }
    extendSelection(m_dragAt, event->buttons(), event->modifiers());
}

void CMskEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_selecting = false;
    m_selectTimer.stop();
    const QRect caret = cursorRect();
    if ((m_selectDirection > 0 && caret.bottom() >= viewport()->height()) || (m_selectDirection < 0 && caret.top() < 0))
        Scroll(m_selectDirection);
    m_selectDirection = 0;
}

void CMskEdit::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_selectTimer.timerId()) {
        QTextEdit::timerEvent(event);
        return;
    }
    Scroll(m_selectDirection);
    extendSelection(m_dragAt, Qt::LeftButton, Qt::NoModifier);
}

// The box's own selecting, at a point within the text, so that it never
// starts its own scrolling past the edges.
void CMskEdit::extendSelection(const QPoint& at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent move(QEvent::MouseMove, at, viewport()->mapToGlobal(at), Qt::NoButton, buttons, modifiers);
    QTextEdit::mouseMoveEvent(&move);
}
