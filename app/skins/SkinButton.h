#pragma once
// SkinButton: a button drawn from the skin's images of its base name: U at
// rest, D while pressed, F with the keyboard focus; a toggle that is on shows
// D at rest and DF with the focus. Disabled buttons are drawn faded.

#include <QAbstractButton>
#include <QImage>

class SkinLibrary;

class SkinButton : public QAbstractButton {
    Q_OBJECT
public:
    SkinButton(const SkinLibrary& skins, const QString& baseName, int id, QWidget* parent);

    int id() const { return m_id; }
    // Draws from another base name's images from now on.
    void setBaseName(const QString& baseName);
    // The "on" look of a toggle.
    void setOn(bool on);
    bool isOn() const { return m_on; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString stateName() const;

    const SkinLibrary& m_skins;
    QString m_base;
    int m_id;
    bool m_on = false;
};
