#include "AyaView.h"

#include "pixkit/FileException.h"
#include "skins/CustomScrollBar.h"

#include <QPainter>
#include <QWheelEvent>

namespace {

constexpr std::uint32_t kInk = 0x000000;
constexpr std::uint32_t kPageColour = 0xE6FFFF; // 0x00BBGGRR
const QColor kBackground(255, 255, 230);
// The last rows of the picture are the filter's cut edge.
constexpr int kCutRows = 4;

} // namespace

CAyaView::CAyaView(MTSQTEngine& renderer, QWidget* parent) : QWidget(parent), m_renderer(renderer)
{
    m_scrollBar = new CCustomScrollBar(this);
    m_scrollBar->SetItemHeight(kScrollStep);
    m_scrollBar->SetScrolledWindow(this);
}

bool CAyaView::event(QEvent* event)
{
    if (event->type() == skins::kScrollOffsetEvent) {
        m_scrollOffset = static_cast<skins::ScrollOffsetEvent*>(event)->offset();
        update();
        return true;
    }
    if (event->type() == skins::kScrollWindowEvent) {
        // The bar moves its own thumb; the view follows it by a line, or to
        // the offset the thumb shows.
        switch (static_cast<skins::ScrollWindowEvent*>(event)->action()) {
        case skins::ScrollWindowEvent::LineUp:
            m_scrollOffset = std::max(0, m_scrollOffset - kScrollStep);
            break;
        case skins::ScrollWindowEvent::LineDown:
            m_scrollOffset = std::min(scrollRange(), m_scrollOffset + kScrollStep);
            break;
        case skins::ScrollWindowEvent::ThumbTrack:
            m_scrollOffset = m_scrollBar->offset();
            break;
        }
        update();
        return true;
    }
    return QWidget::event(event);
}

int CAyaView::scrollRange() const
{
    return std::max(0, imageHeight() - height());
}

void CAyaView::scrollTo(int offset)
{
    const int range = scrollRange();
    m_scrollBar->SetFraction(range > 0 ? static_cast<double>(std::clamp(offset, 0, range)) / range : 0);
}

void CAyaView::SetAyas(int sura, int firstAya, int lastAya, int firstMarked, int markedCount)
{
    m_firstMarked = firstMarked;
    m_markedCount = markedCount;
    m_scrollOffset = 0;
    m_empty = firstAya == -1 && lastAya == -1;
    m_sura = sura;
    m_firstAya = firstAya;
    m_lastAya = lastAya;
    m_image = QImage();
    m_imageWanted = !m_empty;
    if (sura != m_drawnSura || firstAya != m_drawnFirst || lastAya != m_drawnLast || firstMarked != m_drawnMarked
        || markedCount != m_drawnMarkedCount) {
        m_drawnMarked = firstMarked;
        m_drawnMarkedCount = markedCount;
        m_drawnSura = sura;
        m_drawnFirst = firstAya;
        m_drawnLast = lastAya;
        update();
    }
}

QImage CAyaView::drawAyas(QSize size, QString& failure)
{
    try {
        const DibHandle dib = m_renderer.useEngine()->DrawIya(
            static_cast<short>(m_sura), static_cast<short>(m_firstAya), static_cast<short>(m_lastAya),
            size.width(), size.height(), kInk, kPageColour, 0, 0, 0, false, true, static_cast<short>(m_firstMarked),
            static_cast<short>(m_markedCount));
        if (dib)
            return dib->image().copy();
        failure = tr("No picture of sura %1, ayas %2-%3").arg(m_sura).arg(m_firstAya).arg(m_lastAya);
    } catch (const FileException& e) {
        failure = QString::fromStdString(e.what());
    }
    return {};
}

void CAyaView::makeImage()
{
    m_imageWanted = false;
    ++m_drawings;
    m_failure.clear();
    m_image = drawAyas(QSize(kImageWidth, kImageHeight), m_failure);
    updateScrollRange();
}

QImage CAyaView::picture(QSize size)
{
    QString failure;
    return m_empty ? QImage() : drawAyas(size, failure);
}

void CAyaView::updateScrollRange()
{
    const skins::ScrollInfo info{0, std::max(height(), imageHeight()), height(), 0};
    if (m_scrollBar->GetScrollInfo() != info)
        m_scrollBar->SetScrollInfo(info);
    scrollTo(m_scrollOffset);
}

void CAyaView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    if (m_empty)
        return;
    if (m_image.isNull() && m_imageWanted)
        makeImage();
    if (!m_failure.isEmpty()) {
        p.drawText(rect().adjusted(kScrollBarWidth + 4, 4, -4, -4), Qt::AlignTop | Qt::AlignRight, m_failure);
        return;
    }
    if (m_image.isNull())
        return;
    const int shown = std::min(m_image.height() - kCutRows - m_scrollOffset, height());
    if (shown > 0)
        p.drawImage(QPoint(width() - m_image.width(), 0), m_image, QRect(0, m_scrollOffset, m_image.width(), shown));
}

void CAyaView::resizeEvent(QResizeEvent*)
{
    m_scrollBar->setGeometry(0, 0, kScrollBarWidth, height());
    updateScrollRange();
}

void CAyaView::wheelEvent(QWheelEvent* event)
{
    scrollTo(m_scrollOffset - event->angleDelta().y() / 120 * 3 * kScrollStep);
    event->accept();
}
