/*
 * Draws a skinned tool button whose look is worked out afresh at each painting: setters and mouse
 * handlers record flags and ask for a repaint, and imageName() turns the flags into a skin image
 * name. Entering takes the keyboard focus and leaving hands it to the parent. That loss of focus
 * reaches focusOutEvent(), which also ends the pressed look of an open menu.
 */
#include "FlatButton.h"

#include "ButtonAccessibility.h"
#include "SkinLibrary.h"
#include "commands/CommandNames.h"
#include "commands/CommandTable.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>

CFlatButton::CFlatButton(const SkinLibrary& skins, const QString& baseName, int id, QWidget* parent)
    : QAbstractButton(parent), m_skins(skins), m_base(baseName), m_id(id)
{
    skins::installButtonAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    // A command without a name leaves the tooltip empty. Setting it here already passes through
    // event(), which copies it to the accessible name.
    if (const char* name = cmd::nameOf(id))
        setToolTip(QString::fromUtf8(name));
}

void CFlatButton::setBaseName(const QString& baseName)
{
    m_base = baseName;
    update();
}

void CFlatButton::setOn(bool on)
{
    // Set before the early return, so even setOn(false) on a new button makes it a toggle.
    m_toggle = true;
    if (on == m_on)
        return;
    m_on = on;
    update();
}

bool CFlatButton::opensMenu() const
{
    return m_id == cmd::Browse || m_id == cmd::Options;
}

void CFlatButton::setMenuOpen(bool open)
{
    m_menuOpen = open;
    update();
}

QString CFlatButton::imageName() const
{
    const bool down = isDown() || isChecked() || m_on || m_menuOpen || m_doubleClick;
    return m_skins.stateImage(m_base, isEnabled(), down, hasFocus() || m_hovered);
}

bool CFlatButton::event(QEvent* event)
{
    // Screen readers read what the tooltip says, which the bar changes
    // with its layout.
    if (event->type() == QEvent::ToolTipChange)
        setAccessibleName(toolTip());
    return QAbstractButton::event(event);
}

void CFlatButton::paintEvent(QPaintEvent*)
{
    const QString name = imageName();
    // Cleared only after imageName() has read it, so the next painting shows the ordinary state
    // again.
    m_doubleClick = false;
    QPainter p(this);
    // A button without a disabled image is drawn faded.
    if (!isEnabled() && name != m_base + QLatin1Char('X'))
        p.setOpacity(0.35);
    p.drawImage(rect(), m_skins.image(name, size()));
}

void CFlatButton::keyPressEvent(QKeyEvent* event)
{
    // Taken before the base class, which has its own arrow-key focus moves among sibling buttons.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        const bool down = event->key() == Qt::Key_Down;
        if (isSignalConnected(QMetaMethod::fromSignal(&CFlatButton::focusMoveAsked)))
            emit focusMoveAsked(m_id, down);
        else
            focusNextPrevChild(down);
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void CFlatButton::enterEvent(QEnterEvent* event)
{
    // Kept apart from the focus, so a button that refuses focus still counts as hovered in
    // imageName().
    m_hovered = true;
    if (isEnabled() && focusPolicy() != Qt::NoFocus)
        setFocus(Qt::MouseFocusReason);
    update();
    QAbstractButton::enterEvent(event);
}

void CFlatButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    if (hasFocus() && parentWidget())
        parentWidget()->setFocus(Qt::MouseFocusReason);
    update();
    QAbstractButton::leaveEvent(event);
}

void CFlatButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractButton::mouseDoubleClickEvent(event);
        return;
    }
    // BROWSE opens its menu again; the others take a double-click as one
    // click that was already counted.
    if (m_id == cmd::Browse) {
        mousePressEvent(event);
        return;
    }
    // Not passing the event on keeps the base class from starting a second press, so the release
    // that follows emits no second click.
    m_doubleClick = true;
    update();
    event->accept();
}

void CFlatButton::focusOutEvent(QFocusEvent* event)
{
    // The menu's own popup takes the focus while it is open.
    if (event->reason() != Qt::PopupFocusReason && m_menuOpen)
        setMenuOpen(false);
    QAbstractButton::focusOutEvent(event);
}
