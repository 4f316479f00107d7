/*
 * Paints the splash picture, a turning star and the version text, with two timers driving the
 * star. The slow timer keeps running and at each timeout sets a step count and starts the fast
 * one. Each fast tick moves the frame and asks for a repaint, until the count runs out.
 */
#include "AboutBox.h"

#include "skins/SkinLibrary.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr int kFrames = 12;
constexpr QSize kSize(480, 360);
const QColor kText(255, 255, 230);

} // namespace

AboutBox::AboutBox(const SkinLibrary& skins, QWidget* parent) : QDialog(parent), m_skins(skins)
{
    setWindowTitle(QString::fromUtf8("مصحف قندار"));
    setFixedSize(kSize);
    setLayoutDirection(Qt::RightToLeft);
    // Every five seconds the ornament turns through its twelve pictures,
    // 50 ms apart, the next time the other way.
    m_pause.setInterval(5000);
    m_steps.setInterval(50);
    connect(&m_pause, &QTimer::timeout, this, [this] {
        // Twelve pictures have eleven steps between them, so one run takes m_frame from 0 to 11
        // and the next, reversed, back to 0.
        m_stepsLeft = kFrames - 1;
        m_steps.start();
    });
    connect(&m_steps, &QTimer::timeout, this, &AboutBox::step);
    m_pause.start();
}

void AboutBox::step()
{
    m_frame += m_direction;
    update();
    if (--m_stepsLeft > 0)
        return;
    m_steps.stop();
    m_direction = -m_direction;
}

void AboutBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(rect(), m_skins.image(QStringLiteral("IDB_SPLASH"), size()));
    // The ornament: an eight-pointed star turned by the frame's step.
    const QPointF centre(93, 284);
    QPainterPath star;
    for (int i = 0; i < 16; ++i) {
        // Corners lie π/8 apart and the star looks the same after π/4, so each frame turns it by a
        // twelfth of that, π/48.
        const double angle = M_PI * i / 8 + m_frame * M_PI / 4 / kFrames;
        const double r = i % 2 == 0 ? 40 : 22;
        const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(214, 178, 94), 2));
    p.setBrush(QColor(214, 178, 94, 60));
    p.drawPath(star);
    p.setPen(kText);
    QFont font(QStringLiteral("Qindar Dialog"), 18);
    p.setFont(font);
    // AlignAbsolute keeps the text at the right edge; in this right-to-left dialog plain
    // AlignRight would be mirrored.
    p.drawText(QRect(180, 250, 280, 40), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter, QString::fromUtf8("الاصدار 1.0"));
}
