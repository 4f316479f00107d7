/*
 * Shows a picture as a clickable link: mouse and keys both end in press(), which emits the stored
 * command number, and focus changes repaint the widget so that its frame comes and goes.
 */
#include "LinkButton.h"

#include "ButtonAccessibility.h"
#include "qindar/SkinPalette.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

CLinkButton::CLinkButton(const QImage& picture, QPoint at, int id, QWidget* parent)
    : QWidget(parent), m_picture(picture), m_id(id)
{
    skins::installButtonAccessibility();
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // A 200 × 100 pixel picture with a device ratio of 2 takes 100 × 50 here.
    setGeometry(QRect(at, picture.deviceIndependentSize().toSize()));
    // A child made after its parent is shown stays hidden without this.
    show();
}

void CLinkButton::press()
{
    emit command(m_id);
}

void CLinkButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(skins::palette::kPage));
    p.drawImage(QPoint(0, 0), m_picture);
    if (hasFocus()) {
        p.setPen(QPen(QColor::fromRgb(skins::palette::kGoldLight), 2));
        // Moved in by half the pen's width, so the 2-pixel line isn't cut off at the edges.
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void CLinkButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        press();
    QWidget::mousePressEvent(event);
}

void CLinkButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CLinkButton::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void CLinkButton::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}
