/*
 * Turns a drag into whole-line scroll requests to the body and does not move itself; the body
 * places it again as the first line changes.
 */
#include "ScrollThumbMSK.h"

#include "ScrollBodyMSK.h"
#include "ThumbFace.h"

#include <QMouseEvent>
#include <QPainter>

CScrollThumbMSK::CScrollThumbMSK(const SkinLibrary& skins, CScrollBodyMSK& body)
    : QWidget(&body), m_skins(skins), m_body(body)
{
    setAccessibleName(QStringLiteral("موضع التمرير"));
}

void CScrollThumbMSK::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    skins::paintThumb(p, m_skins, rect(), devicePixelRatioF());
}

void CScrollThumbMSK::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_grabY = event->position().toPoint().y();
}

void CScrollThumbMSK::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton) || m_body.totalLines() <= 0)
        return;
    const double lineHeight = static_cast<double>(m_body.innerHeight()) / m_body.totalLines();
    if (lineHeight <= 0)
        return;
    // At 2 pixels a line, a move of 5 pixels gives 2.5, cut to 2 lines. The position is relative
    // to the thumb, so once the thumb has followed by 4 pixels the next move measures only the
    // remaining 1.
    const int n = static_cast<int>((event->position().y() - m_grabY) / lineHeight);
    if (n != 0)
        m_body.scroll(n);
}

void CScrollThumbMSK::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}
