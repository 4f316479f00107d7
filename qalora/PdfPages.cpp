#include "qalora/PdfPages.h"

#include <QSaveFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <cmath>

namespace {

constexpr std::uint32_t kPageBackground = 0xE6FFFF;
constexpr std::uint32_t kBarColour = 0xE6EBEB;
const CancelFlag kNotCancelled{0};
constexpr double kMmPerInch = 25.4;

int dots(double mm)
{
    return static_cast<int>(std::lround(mm / kMmPerInch * PdfPages::kDpi));
}

// The page number under the text in the text's ink, in the digits the
// mushaf uses, as outlines: the file keeps no text layer.
void drawPageNumber(QPainter& p, short page, const QRect& below, std::uint32_t ink)
{
    QString digits;
    for (const QChar c : QString::number(page))
        digits += QChar(0x0660 + c.digitValue());
    QFont font(QStringLiteral("Amiri"));
    font.setPixelSize(dots(4.5));
    QPainterPath path;
    path.addText(0, 0, font, digits);
    const QRectF box = path.boundingRect();
    path.translate(below.center().x() - box.center().x(), below.top() + dots(3) - box.top());
    p.fillPath(path, QColor(static_cast<int>(ink & 0xFF), static_cast<int>(ink >> 8 & 0xFF), static_cast<int>(ink >> 16 & 0xFF)));
}

} // namespace

int PdfPages::textWidthPixels()
{
    return dots(kTextWidthMm);
}

QRect PdfPages::textRect(QSize size)
{
    // In the middle of the page, a little above its centre.
    const QSize paper(dots(kPageWidthMm), dots(kPageHeightMm));
    return QRect(QPoint((paper.width() - size.width()) / 2, std::max(0, (paper.height() - size.height()) / 2 - dots(4))), size);
}

PdfPages::PdfPages(const QString& path, const QString& title)
{
    m_file = std::make_unique<QSaveFile>(path);
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    m_writer->setResolution(kDpi);
    m_writer->setPageSize(QPageSize(QSizeF(kPageWidthMm, kPageHeightMm), QPageSize::Millimeter));
    m_writer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    m_writer->setTitle(title);
    m_writer->setCreator(QStringLiteral("qindar"));
    m_painter = std::make_unique<QPainter>();
    m_open = m_file->open(QIODevice::WriteOnly) && m_painter->begin(m_writer.get());
}

PdfPages::~PdfPages()
{
    // Unfinished, the file is dropped and what was at its path stays.
    if (m_painter->isActive())
        m_painter->end();
    m_file->cancelWriting();
}

bool PdfPages::add(Qalora& engine, short page, const Style& style)
{
    QDFPageShape_ shape;
    const PageStyle drawing{.width = textWidthPixels(), .footerHeight = 40, .ink = style.ink, .background = kPageBackground,
                            .barColour = kBarColour, .level = style.level, .markFilter = style.markFilter,
                            .colourFilter = style.colourFilter, .antiAlias = true, .cancel = &kNotCancelled};
    if (!m_open || !engine.GetPage(page, 0, drawing, &shape) || !shape.mainText)
        return false;
    // The painter began on the first page; each further one is new.
    if (m_pages > 0 && !m_writer->newPage())
        return false;
    QPainter& p = *m_painter;
    const QRect paper(0, 0, dots(kPageWidthMm), dots(kPageHeightMm));
    p.fillRect(paper, QColor(0xFF, 0xFF, 0xE6));
    // The shrunk drawing's last row and column are the filter's darkened
    // cut edges: they stay off the paper.
    const QImage drawn = shape.mainText->image();
    const QImage text = drawn.copy(0, 0, drawn.width() - 1, drawn.height() - 1);
    const QPoint at = textRect(text.size()).topLeft();
    p.drawImage(at, text);
    if (shape.tajweedBar) {
        const QImage bar = shape.tajweedBar->image();
        p.drawImage(QPoint(std::max(0, at.x() - bar.width() - dots(3)), at.y()), bar);
    }
    drawPageNumber(p, page, QRect(at.x(), at.y() + text.height(), text.width(), dots(10)), style.ink);
    ++m_pages;
    return true;
}

bool PdfPages::finish()
{
    return m_painter->isActive() && m_painter->end() && m_file->commit();
}
