#pragma once
// CFlatButton: the tool button of the main frame's column, the page view's
// bar, the help window and the marks' description, drawn from the skin's
// images of its base name (SkinLibrary::stateImage). The pointer over it
// takes the keyboard focus, so that its F image shows, and leaving gives the
// focus back to the parent; a toggle that is on shows D at rest and DF with
// the focus; a menu button shows D while its menu is open. Its tooltip and
// accessible name are its command's Arabic name.

#include <QAbstractButton>

class SkinLibrary;

class CFlatButton : public QAbstractButton {
    Q_OBJECT
public:
    CFlatButton(const SkinLibrary& skins, const QString& baseName, int id, QWidget* parent);

    int id() const { return m_id; }
    // Draws from another base name's images from now on.
    void setBaseName(const QString& baseName);
    // The "on" look of a toggle (latched); a button once set so is a toggle.
    void setOn(bool on);
    bool isOn() const { return m_on; }
    bool isToggle() const { return m_toggle; }
    // Whether a press opens a menu (BROWSE and OPTIONS).
    bool opensMenu() const;
    // Set while the button's menu is open: it is drawn pressed until it
    // loses the focus to anything but the menu.
    void setMenuOpen(bool open);
    bool isMenuOpen() const { return m_menuOpen; }
    // The skin image the button shows now ("INDEXF").
    QString imageName() const;

signals:
    // Up or down was pressed on the button; without a receiver the focus
    // moves to the next or previous widget.
    void focusMoveAsked(int id, bool down);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const SkinLibrary& m_skins;
    QString m_base;
    int m_id;
    bool m_on = false;
    bool m_toggle = false;
    bool m_menuOpen = false;
    bool m_hovered = false;
    // A double-click draws the button pressed for one painting.
    bool m_doubleClick = false;
};
