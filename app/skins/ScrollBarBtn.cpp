/*
 * Draws a scroll arrow and turns presses into line events for its parent bar. A press sends one at
 * once and starts a timer; holding the button repeats the event after a delay until release, but
 * only while the pointer is over it.
 */
#include "ScrollBarBtn.h"

#include "ScrollEvents.h"
#include "SkinLibrary.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

CScrollBarBtn::CScrollBarBtn(const SkinLibrary& skins, const QString& baseName, int id, QWidget* parent)
    : QAbstractButton(parent), m_skins(skins), m_base(baseName), m_id(id)
{
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(id == kUpId ? QStringLiteral("إلى أعلى") : QStringLiteral("إلى أسفل"));
}

QString CScrollBarBtn::imageName() const
{
    return m_base + (isDown() ? QLatin1Char('D') : QLatin1Char('U'));
}

void CScrollBarBtn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!isEnabled())
        p.setOpacity(0.35);
    p.drawImage(rect(), m_skins.image(imageName(), size()));
}

void CScrollBarBtn::askParent()
{
    if (QWidget* bar = parentWidget()) {
        // Sent synchronously, so the event can live on the stack. Any id but kUpId means down.
        QEvent ask(m_id == kUpId ? skins::kLineUpEvent : skins::kLineDownEvent);
        QCoreApplication::sendEvent(bar, &ask);
    }
}

void CScrollBarBtn::press()
{
    m_over = true;
    setDown(true);
    askParent();
    m_ticks = 0;
    m_timer.start(kRepeatMs, this);
}

void CScrollBarBtn::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QAbstractButton::mousePressEvent(event);
    press();
}

void CScrollBarBtn::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QAbstractButton::mouseDoubleClickEvent(event);
    // The second press of a quick pair arrives as a double-click; handled as a press, it scrolls a
    // line too.
    press();
}

void CScrollBarBtn::mouseMoveEvent(QMouseEvent* event)
{
    m_over = rect().contains(event->position().toPoint());
}

void CScrollBarBtn::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QAbstractButton::mouseReleaseEvent(event);
    m_timer.stop();
    m_ticks = 0;
    setDown(false);
    update();
}

void CScrollBarBtn::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId())
        return QAbstractButton::timerEvent(event);
    // Counted even while the pointer is outside, so once the delay is over, coming back resumes
    // the repeats at the next tick.
    ++m_ticks;
    if (m_ticks >= kFirstRepeatTick && m_over)
        askParent();
}
