#pragma once
// CMyFontDialog: chooses the tafseer text's font, among the fonts of one
// writing system, its point size and its two colours from the palette's
// fourteen (CColorsCombo lists them as swatches).

#include "TafseerStyle.h"

#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>

#include <vector>

class QFontComboBox;
class QSpinBox;

class CColorsCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CColorsCombo(QWidget* parent = nullptr);
    // Selects the palette's entry equal to `colour`, if there is one.
    void selectColour(const QColor& colour);
    QColor colour() const;
};

// The palette, black to light yellow.
const std::vector<QColor>& tafseerPalette();

class CMyFontDialog : public QDialog {
    Q_OBJECT
public:
    CMyFontDialog(const TafseerStyle& style, QFontDatabase::WritingSystem script, QWidget* parent = nullptr);
    // The style as the dialog stands.
    TafseerStyle style() const;

    QFontComboBox* fontList() const { return m_font; }
    QSpinBox* sizeBox() const { return m_size; }
    CColorsCombo* textColours() const { return m_text; }
    CColorsCombo* backgroundColours() const { return m_background; }

private:
    TafseerStyle m_style;
    QFontComboBox* m_font;
    QSpinBox* m_size;
    CColorsCombo* m_text;
    CColorsCombo* m_background;
};
