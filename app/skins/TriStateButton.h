#pragma once
// CTriStateButton: a check box or radio button drawn from the skin's images
// of its base name ("CHECKBOX", "RADIO"): U and D unchecked and checked, UF
// and DF the same with the focus, X unchecked and disabled. Its state is 0,
// 1 or -1 (indeterminate). A check box flips between 0 and 1 when clicked;
// a radio button does not change itself, its dialog switches it (see
// TriStateGroup). The caption stands beside the image, at the right in a
// right-to-left window. Qt's checked state follows state 1.

#include <QAbstractButton>

#include <cstdint>

class SkinLibrary;

class CTriStateButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kImageSize = 14;

    CTriStateButton(const SkinLibrary& skins, const QString& baseName, bool autoToggle, const QString& caption,
                    QWidget* parent);

    // Sets the state: any value with bit 0x8000 set is indeterminate and
    // keeps the images shown; a value below 1 is 0, any other 1. Setting
    // the state it has changes and repaints nothing.
    void setCheck(int state);
    int check() const { return m_state; }
    bool autoToggle() const { return m_autoToggle; }
    const QString& baseName() const { return m_base; }
    // The image that the button shows now, by its full name.
    QString imageName() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void stateChanged(int state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void nextCheckState() override;
    void checkStateSet() override;

private:
    // Shows the images of state 0 or 1 with the focus as it is.
    void showState(bool focused);

    const SkinLibrary& m_skins;
    QString m_base;
    bool m_autoToggle;
    std::int16_t m_state = 0;
    bool m_syncing = false; // while Qt's checked state is brought in line with m_state
    // The suffixes of the images shown at rest, while pressed and while
    // disabled (none: the image at rest, faded).
    QString m_face = QStringLiteral("U");
    QString m_pressed = QStringLiteral("U");
    QString m_disabled = QStringLiteral("X");
};
