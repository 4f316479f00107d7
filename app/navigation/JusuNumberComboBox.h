#pragma once
// CJusuNumberComboBox: the page view's juz selector, 25 pixels to an item:
// the 30 juz as "الجزء - n" in the page layouts, or in the one-aya layout
// the ayas of the shown sura as "الاية - n". Item i is juz index i or aya
// index i.

#include "SelectorComboBox.h"

class CJusuNumberComboBox : public SelectorComboBox {
public:
    static constexpr int kItemHeight = 25;

    CJusuNumberComboBox(const SkinLibrary& skins, QWidget* parent);

    // Lists the 30 juz, or ayas 1 to `ayaCount`, and selects the first.
    void listJuz();
    void listAyas(int ayaCount);
    bool listsAyas() const { return m_ayas; }

private:
    void fill(const QString& format, int count);

    bool m_ayas = false;
};
