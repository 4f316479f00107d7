/*
 * Shows a run of ayas as one picture, drawn late: SetAyas records the range and drops the old
 * picture, and the next paint has the engine draw the new one. The scroll bar holds the position,
 * and its signal copies each new value to m_scrollOffset and repaints. After a new picture or a
 * resize, updateScrollRange fits both to the height. A failed drawing leaves its reason to be
 * painted in place of the picture.
 */
#include "AyaView.h"

#include "pixkit/FileException.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

constexpr std::uint32_t kInk = 0x000000;
// With blue in the high byte, E6 is 230 and the rest 255, the same colour as kBackground, so the
// picture's edges do not show in the view.
constexpr std::uint32_t kPageColour = 0xE6FFFF; // 0x00BBGGRR
const QColor kBackground(255, 255, 230);
// The last rows of the picture are the filter's cut edge.
constexpr int kCutRows = 4;

} // namespace

CAyaView::CAyaView(MTSQTEngine& renderer, QWidget* parent) : QWidget(parent), m_renderer(renderer)
{
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setAccessibleName(QString::fromUtf8("تمرير الآية"));
    m_scrollBar->setSingleStep(kScrollStep);
    m_scrollBar->setRange(0, 0);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        m_scrollOffset = value;
        update();
    });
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
    // Raised even for an unchanged range, so the next paint draws again although no repaint is
    // asked for here.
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
        // The deep copy lets the picture outlive the engine's bitmap handle.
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
    // Lowered before drawing, so a failure is not tried again on each paint until SetAyas is
    // called.
    m_imageWanted = false;
    ++m_drawings;
    m_failure.clear();
    m_image = drawAyas(QSize(kImageWidth, kImageHeight), m_failure);
    updateScrollRange();
}

QImage CAyaView::picture(QSize size)
{
    // A local reason keeps a failed print drawing from replacing the text that the view paints.
    QString failure;
    return m_empty ? QImage() : drawAyas(size, failure);
}

void CAyaView::updateScrollRange()
{
    const int range = std::max(0, imageHeight() - height());
    m_scrollOffset = std::min(m_scrollOffset, range);
    // This also runs inside a paint, where valueChanged would ask for another repaint. The offset
    // is already limited: a 380-row picture in a 200-row view leaves a range of 180.
    const QSignalBlocker quiet(m_scrollBar);
    m_scrollBar->setRange(0, range);
    m_scrollBar->setPageStep(height());
    m_scrollBar->setValue(m_scrollOffset);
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
    // At offset 180 a 380-row picture has 380 - 4 - 180 = 196 rows left to show, fewer than the
    // view's 200.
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
    // One notch of 120 moves three steps, 60 pixels; the scroll bar limits the value to its range.
    m_scrollBar->setValue(m_scrollBar->value() - event->angleDelta().y() / 120 * 3 * kScrollStep);
    event->accept();
}
