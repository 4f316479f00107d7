#include "MarkButton.h"

#include "qindar/MushafColours.h"

#include <QPainter>

#include <algorithm>

using namespace skins::palette;

namespace {

// Off: the mark's colour washed towards the page.
QColor faded(QRgb c)
{
    const QColor page(kPage);
    return QColor((qRed(c) + 3 * page.red()) / 4, (qGreen(c) + 3 * page.green()) / 4, (qBlue(c) + 3 * page.blue()) / 4);
}

} // namespace

MarkButton::MarkButton(int id, const QString& glyph, int glyphClass, QWidget* parent)
    : QAbstractButton(parent), m_id(id), m_glyph(glyph), m_colour(mushafColourOfClass(glyphClass))
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void MarkButton::setOn(bool on)
{
    m_on = on;
    update();
}

void MarkButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plate = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(isDown() ? kGold : kTeal), 1.5));
    p.setBrush(QColor(m_on ? kPage : kBarGround));
    p.drawRoundedRect(plate, 4, 4);
    p.setPen(m_on ? QColor(m_colour) : faded(m_colour));
    if (!text().isEmpty()) {
        // A toggle: its name in its mark's colour.
        QFont label(QStringLiteral("Qindar Dialog"));
        label.setBold(true);
        // The largest size up to half the height at which the name fits.
        for (int size = height() * 13 / 24; size > 8; --size) {
            label.setPixelSize(size);
            if (QFontMetrics(label).horizontalAdvance(text()) <= plate.width() - 4)
                break;
        }
        p.setFont(label);
        p.drawText(plate, Qt::AlignCenter, text());
        return;
    }
    QFont font(QStringLiteral("Amiri Quran"));
    font.setPixelSize(std::max(10, height() * 3 / 5));
    p.setFont(font);
    // The mushaf font's line is tall for its marks above the letters: the
    // glyph is centred on its ink, not its line.
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(m_glyph);
    p.drawText(plate.center() - ink.center(), m_glyph);
}
