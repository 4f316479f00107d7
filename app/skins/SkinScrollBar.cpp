/*
 * Holds the geometry, painting and mouse handling of a vertical scroll bar, and leaves to
 * subclasses what a line step, a track click or a drag does. The state is the stored scroll info
 * and the thumb's position in track pixels; lengths and offsets are computed from these and the
 * widget's height on each call. Thumb moves go through setThumb, which clamps, repaints and tells
 * screen readers. storeInfo only replaces the numbers and puts the thumb at the top, without a
 * repaint.
 */
#include "SkinScrollBar.h"

#include "ScrollBarAccessible.h"
#include "ScrollBarBtn.h"
#include "qindar/SkinPalette.h"

#include <QAccessible>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

SkinScrollBar::SkinScrollBar(const SkinLibrary& skins, const QString& arrowBase, QColor frame, QWidget* parent)
    : QWidget(parent), m_frame(frame),
      m_up(new CScrollBarBtn(skins, arrowBase + QStringLiteral("UP"), CScrollBarBtn::kUpId, this)),
      m_down(new CScrollBarBtn(skins, arrowBase + QStringLiteral("DOWN"), CScrollBarBtn::kDownId, this))
{
    skins::installScrollBarAccessibility();
    setAccessibleName(QStringLiteral("شريط التمرير"));
    setFixedWidth(kWidth);
    // Qt no longer clears the background, so the track image and the two arrow buttons have to
    // cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int SkinScrollBar::trackLength() const
{
    return std::max(0, height() - 2 * kButton);
}

int SkinScrollBar::thumbLength() const
{
    const int t = trackLength();
    // Also keeps a zero maximum out of the division below. For a height of 232 the track is 200; a
    // page of 300 in a maximum of 1200 gives a thumb of 50, a free travel of 150 and 6 content
    // pixels per thumb pixel.
    if (m_info.maximum <= 0 || m_info.maximum <= m_info.page)
        return t;
    return std::clamp(static_cast<int>(static_cast<double>(t) * m_info.page / m_info.maximum), 0, t);
}

int SkinScrollBar::freeTravel() const
{
    return trackLength() - thumbLength();
}

int SkinScrollBar::maximumOffset() const
{
    return std::max(0, m_info.maximum - m_info.page);
}

// Guards the divisions by freeTravel in scale and offset, which is 0 when the bar is too short to
// have a track.
bool SkinScrollBar::scrolls() const
{
    return freeTravel() > 0 && maximumOffset() > 0;
}

double SkinScrollBar::scale() const
{
    return scrolls() ? static_cast<double>(maximumOffset()) / freeTravel() : 0;
}

int SkinScrollBar::offset() const
{
    if (!scrolls())
        return 0;
    // range × position / F rather than k × position: the same value, and the
    // end of the track gives the whole range exactly. The truncation forgives
    // the rounding of a thumb placed for a whole offset.
    const double at = static_cast<double>(maximumOffset()) * m_thumb / freeTravel();
    return std::clamp(static_cast<int>(at + 1e-6), 0, maximumOffset());
}

void SkinScrollBar::setThumb(double position)
{
    // Taken before the thumb moves, so that a move too small to change the whole-number offset is
    // not announced.
    const int before = offset();
    m_thumb = scrolls() ? std::clamp(position, 0.0, static_cast<double>(freeTravel())) : 0;
    update();
    // Screen readers hear of the new offset.
    if (offset() != before && QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, offset());
        QAccessible::updateAccessibility(&changed);
    }
}

void SkinScrollBar::storeInfo(const skins::ScrollInfo& info)
{
    m_info = info;
    m_thumb = 0;
}

bool SkinScrollBar::onThumb(int y) const
{
    return y >= m_thumb && y < m_thumb + thumbLength();
}

bool SkinScrollBar::event(QEvent* event)
{
    // Line events count as handled even when the bar cannot scroll, so they do not reach
    // QWidget::event.
    if (event->type() == skins::kLineUpEvent) {
        if (scrolls())
            lineUp();
        return true;
    }
    if (event->type() == skins::kLineDownEvent) {
        if (scrolls())
            lineDown();
        return true;
    }
    return QWidget::event(event);
}

void SkinScrollBar::paintEvent(QPaintEvent*)
{
    // At least one row, since a painter cannot work on an empty image.
    const int t = std::max(1, trackLength());
    QImage track(kWidth, t, QImage::Format_RGB32);
    track.fill(QColor::fromRgb(skins::palette::kPage));
    {
        QPainter p(&track);
        p.setPen(m_frame);
        p.drawRect(0, 0, kWidth - 1, t - 1);
        // Leaves two pixels free at each end: a thumb of 50 at 75 fills rows 77 to 122. One of
        // four pixels or less is not painted.
        const int top = static_cast<int>(m_thumb) + 2;
        const int bottom = static_cast<int>(m_thumb) + paintedThumbLength() - 2;
        if (bottom > top)
            p.fillRect(2, top, kWidth - 4, bottom - top, QColor::fromRgb(skins::palette::kScrollThumb));
    }
    QPainter p(this);
    p.drawImage(0, kButton, track);
}

void SkinScrollBar::resizeEvent(QResizeEvent*)
{
    m_up->setGeometry(0, 0, kWidth, kButton);
    m_down->setGeometry(0, std::max(kButton, height() - kButton), kWidth, kButton);
    // Clamps the thumb to the new travel: if that shrinks from 150 to 75, a thumb at 100 moves to
    // 75.
    setThumb(m_thumb);
}

void SkinScrollBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !scrolls())
        return;
    const int y = static_cast<int>(event->position().y()) - kButton;
    if (y < 0 || y >= trackLength())
        return;
    if (onThumb(y)) {
        m_dragging = true;
        // Remembers where on the thumb the press fell, so it does not jump under the pointer. A
        // press at widget y 106 is track y 90; with the thumb at 75 the grab is 15, and moving to
        // y 131 puts the thumb at 131 − 15 − 16 = 100.
        m_grab = y - static_cast<int>(m_thumb);
        return;
    }
    trackClick(y >= m_thumb);
}

void SkinScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    // The thumb is set before dragged() runs, so the subclass reads the new, clamped offset there.
    setThumb(event->position().y() - m_grab - kButton);
    dragged();
}

void SkinScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}
