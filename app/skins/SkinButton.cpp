/*
 * Chooses a skin image at each paint from the pressed, on and focus states, so a state change
 * needs only a repaint. Up and Down are taken for moving the focus before QAbstractButton sees
 * them.
 */
#include "SkinButton.h"

#include "SkinLibrary.h"

#include <QKeyEvent>
#include <QPainter>

SkinButton::SkinButton(const SkinLibrary& skins, const QString& baseName, int id, QWidget* parent)
    : QAbstractButton(parent), m_skins(skins), m_base(baseName), m_id(id)
{
    setFocusPolicy(Qt::StrongFocus);
}

void SkinButton::setBaseName(const QString& baseName)
{
    m_base = baseName;
    update();
}

void SkinButton::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    update();
}

QString SkinButton::stateName() const
{
    const bool down = isDown() || m_on;
    // A focused INDEX button that is on shows INDEXDF if the skin has it; otherwise it falls
    // through to INDEXD.
    if (hasFocus() && m_skins.hasImage(m_base + (down ? "DF" : "F")))
        return m_base + (down ? "DF" : "F");
    return m_base + (down ? "D" : "U");
}

void SkinButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!isEnabled())
        p.setOpacity(0.35);
    p.drawImage(rect(), m_skins.image(stateName(), size()));
}

void SkinButton::keyPressEvent(QKeyEvent* event)
{
    // Up and down move the focus along the column.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        focusNextPrevChild(event->key() == Qt::Key_Down);
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
