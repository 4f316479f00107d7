/*
 * Keeps one number, the thumb's top offset, and derives the drawing, the hit test and the value
 * from it. Mouse and keys change it through moveTo(), which clamps and signals, while setValue()
 * clamps silently, so an owner can call it from a moved() handler without a loop.
 */
#include "KLSlider.h"

#include "SkinAccessible.h"
#include "SkinLibrary.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

CKLSlider::CKLSlider(const SkinLibrary& skins, QWidget* parent) : QWidget(parent), m_skins(skins)
{
    skins::installAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setFixedWidth(kThumbWidth);
}

void CKLSlider::setValue(int offset)
{
    const int limited = std::clamp(offset, 0, maximum());
    if (limited == m_offset)
        return;
    m_offset = limited;
    update();
}

QRect CKLSlider::thumbRect() const
{
    return {(width() - kThumbWidth) / 2, m_offset, kThumbWidth, kThumbHeight};
}

void CKLSlider::moveTo(int offset)
{
    // Signals even when the clamp leaves the offset as it was: Up at offset 0 emits moved(0).
    m_offset = std::clamp(offset, 0, maximum());
    emit moved(m_offset);
    update();
}

void CKLSlider::paintEvent(QPaintEvent*)
{
    // The widget's backing store is the off-screen picture: the thumb never
    // flickers over the track.
    QPainter p(this);
    // Red is in the low byte: 0x6AC5DA gives red 0xDA, green 0xC5 and blue 0x6A.
    p.fillRect(rect(), QColor(kGround & 0xFF, kGround >> 8 & 0xFF, kGround >> 16 & 0xFF));
    const qreal ratio = devicePixelRatioF();
    const QSize trackDesign = m_skins.designSize(QStringLiteral("SLIDERTRACK"));
    const QSize track(trackDesign.width(), height());
    // Asked for in device pixels, then marked with the ratio to keep its logical size: at ratio 2
    // the thumb below is a 44 × 24 image drawn as 22 × 12.
    QImage groove = m_skins.image(QStringLiteral("SLIDERTRACK"), track * ratio);
    groove.setDevicePixelRatio(ratio);
    p.drawImage(QPoint((width() - track.width()) / 2, 0), groove);
    QImage thumb = m_skins.image(QStringLiteral("SLIDERTHUMB"), QSize(kThumbWidth, kThumbHeight) * ratio);
    thumb.setDevicePixelRatio(ratio);
    p.drawImage(thumbRect().topLeft(), thumb);
}

void CKLSlider::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Remembering where the thumb was caught keeps it from jumping: at offset 20, a press at y 25
    // stores 5, and a move to y 40 gives offset 35. Zero is a valid grab, so an empty m_grab means
    // no drag.
    if (event->button() == Qt::LeftButton && thumbRect().contains(at))
        m_grab = at.y() - m_offset;
    QWidget::mousePressEvent(event);
}

void CKLSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_grab)
        moveTo(static_cast<int>(event->position().y()) - *m_grab);
}

void CKLSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_grab.reset();
}

void CKLSlider::keyPressEvent(QKeyEvent* event)
{
    // At height 76 the maximum is 64 and a page is 6; a very short slider still pages by 1.
    const int page = std::max(1, maximum() / 10);
    switch (event->key()) {
    case Qt::Key_Up:
        moveTo(m_offset - 1);
        break;
    case Qt::Key_Down:
        moveTo(m_offset + 1);
        break;
    case Qt::Key_PageUp:
        moveTo(m_offset - page);
        break;
    case Qt::Key_PageDown:
        moveTo(m_offset + page);
        break;
    case Qt::Key_Home:
        moveTo(0);
        break;
    case Qt::Key_End:
        moveTo(maximum());
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
