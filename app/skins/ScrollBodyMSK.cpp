/*
 * Pages the text box through the m_scroll callback and shows the box's place as a thumb sized from
 * the line counts. A press or a timer tick only asks the box to scroll; the thumb moves when
 * MoveThumb or SetFirstLine is called in return. The repeat compares the thumb with the pointer at
 * each tick, so it relies on that return call to know when to hold back.
 */
#include "ScrollBodyMSK.h"

#include "ScrollThumbMSK.h"
#include "SkinLibrary.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include <algorithm>

CScrollBodyMSK::CScrollBodyMSK(const SkinLibrary& skins, std::function<void(int)> scroll, QWidget* parent)
    : QWidget(parent), m_skins(skins), m_scroll(std::move(scroll)), m_thumb(new CScrollThumbMSK(skins, *this))
{
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("شريط التمرير"));
    m_thumb->hide();
}

CScrollBodyMSK::~CScrollBodyMSK() = default;

void CScrollBodyMSK::SetLines(int total, int visible)
{
    m_total = std::max(0, total);
    m_visible = std::max(0, visible);
    updateThumb();
}

CScrollThumbMSK* CScrollBodyMSK::thumb() const
{
    // isVisibleTo asks whether the thumb would show if the body did, so the answer holds before
    // the window is on screen.
    return m_thumb->isVisibleTo(this) ? m_thumb : nullptr;
}

QString CScrollBodyMSK::imageName() const
{
    return isEnabled() ? QStringLiteral("MSKSCROLLBODYEN") : QStringLiteral("MSKSCROLLBODYDIS");
}

void CScrollBodyMSK::MoveThumb(int n)
{
    // With 100 lines and 20 visible the first line stays within 0 to 80. The inner max keeps the
    // upper bound from falling below 0 when all the lines fit, which std::clamp requires.
    m_first = std::clamp(m_first + n, 0, std::max(0, m_total - m_visible));
    placeThumb();
}

// With the bar enabled and lines out of view the thumb stands at the first
// line; otherwise there is none.
void CScrollBodyMSK::updateThumb()
{
    const bool wanted = isEnabled() && m_visible < m_total;
    m_thumb->setVisible(wanted);
    // Moving by 0 clamps the old first line to the new counts. It comes after setVisible because
    // placeThumb skips a hidden thumb.
    MoveThumb(0);
    update();
}

void CScrollBodyMSK::placeThumb()
{
    if (m_total <= 0 || !m_thumb->isVisibleTo(this))
        return;
    const int inner = innerHeight();
    const int top = 1 + inner * m_first / m_total;
    const int height = std::max(kMinimumThumb, inner * m_visible / m_total);
    m_thumb->setGeometry(2, top, width() - 4, height);
}

void CScrollBodyMSK::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(rect(), m_skins.image(imageName(), size() * devicePixelRatioF()));
}

void CScrollBodyMSK::resizeEvent(QResizeEvent*)
{
    placeThumb();
}

void CScrollBodyMSK::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled())
            m_repeat.stop();
        updateThumb();
    }
    QWidget::changeEvent(event);
}

// Presses on the thumb are the thumb's; this one is beside it.
void CScrollBodyMSK::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !thumb())
        return;
    m_cursor = event->position().toPoint();
    m_step = m_cursor.y() > m_thumb->geometry().bottom() ? m_visible : -m_visible;
    m_scroll(m_step);
    m_repeat.start(kRepeatMs, this);
}

void CScrollBodyMSK::mouseMoveEvent(QMouseEvent* event)
{
    if (m_repeat.isActive())
        m_cursor = event->position().toPoint();
}

void CScrollBodyMSK::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_repeat.stop();
}

void CScrollBodyMSK::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_repeat.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    // The timer runs on after the thumb arrives, so paging resumes if the held pointer moves
    // further ahead.
    if (!thumbReachedCursor())
        m_scroll(m_step);
}

// The pointer lies within the thumb's height, or the thumb has passed it in
// the direction of paging.
bool CScrollBodyMSK::thumbReachedCursor() const
{
    const QRect at = m_thumb->geometry();
    const int y = m_cursor.y();
    // A whole page can carry the thumb over the pointer; the last two cases stop paging then.
    return (y >= at.top() && y <= at.bottom()) || (m_step > 0 && y < at.top()) || (m_step < 0 && y > at.bottom());
}
