#pragma once
// CMyBitmapButton: a dialog's push button drawn as the skin's plate with its
// caption written over it, centred on one line, in the ink of the plate's
// state. It takes the narrowest plate its caption fits and that plate's
// size, whatever the layout offers; a caption longer than the widest plate
// is cut short with an ellipsis. It stays a QPushButton, so that default
// buttons, Enter and the dialogs' wiring work as they do for any button.

#include <QPushButton>

class SkinLibrary;

class CMyBitmapButton : public QPushButton {
    Q_OBJECT
public:
    CMyBitmapButton(const QString& caption, QWidget* parent);
    CMyBitmapButton(const SkinLibrary& skins, const QString& caption, QWidget* parent);

    // The plate's base name for the caption now ("PLATE96").
    QString plateName() const;
    // The skin image the button shows now ("PLATE96F").
    QString imageName() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const SkinLibrary& m_skins;
    bool m_hovered = false;
};
