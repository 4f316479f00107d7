/*
 * Scrolls through the m_scroll callback from three places: a press or a return to the arrow, each
 * tick of the repeat timer, and the clicked signal. m_held and m_inside together decide whether
 * the arrow is drawn pressed, and the timer runs only while both are true.
 */
#include "ScrollButtonMSK.h"

#include "SkinLibrary.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

CScrollButtonMSK::CScrollButtonMSK(const SkinLibrary& skins, const QString& baseName, int step,
                                   std::function<void(int)> scroll, QWidget* parent)
    : QAbstractButton(parent), m_skins(skins), m_base(baseName), m_step(step), m_scroll(std::move(scroll))
{
    // The text box keeps the keyboard; a screen reader's press action
    // clicks, which scrolls once.
    setFocusPolicy(Qt::NoFocus);
    // The mouse handlers below do not pass left presses on to QAbstractButton, so a mouse press
    // does not also emit clicked and scroll a second time.
    connect(this, &QAbstractButton::clicked, this, [this] { m_scroll(m_step); });
}

QString CScrollButtonMSK::imageName() const
{
    return m_base + (m_held && m_inside ? QLatin1Char('D') : QLatin1Char('U'));
}

void CScrollButtonMSK::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!isEnabled())
        p.setOpacity(0.45);
    p.drawImage(rect(), m_skins.image(imageName(), size() * devicePixelRatioF()));
}

// The press is handled here rather than by the button's own clicking, so
// that it scrolls at once and keeps scrolling while held.
void CScrollButtonMSK::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_held = true;
    m_inside = true;
    scrollAndRepeat();
}

void CScrollButtonMSK::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_held)
        return;
    const bool inside = rect().contains(event->position().toPoint());
    // Only a crossing of the edge counts; without this test every small move on the arrow would
    // scroll another line.
    if (inside == m_inside)
        return;
    m_inside = inside;
    if (inside)
        scrollAndRepeat();
    else
        m_repeat.stop();
    update();
}

void CScrollButtonMSK::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        stop();
}

void CScrollButtonMSK::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_repeat.timerId())
        m_scroll(m_step);
    else
        QAbstractButton::timerEvent(event);
}

void CScrollButtonMSK::changeEvent(QEvent* event)
{
    // An arrow disabled while held may not get its release, so the repeat ends here.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        stop();
    QAbstractButton::changeEvent(event);
}

void CScrollButtonMSK::scrollAndRepeat()
{
    m_scroll(m_step);
    m_repeat.start(kRepeatMs, this);
    update();
}

void CScrollButtonMSK::stop()
{
    // With m_held cleared, later moves are ignored until a new press.
    m_held = false;
    m_inside = false;
    m_repeat.stop();
    update();
}
