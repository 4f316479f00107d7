#pragma once
// CSuraComboBox: the page view's sura selector: the 114 suras as
// "name - number", 20 pixels to an item; item i is sura index i.

#include "SelectorComboBox.h"

class QuranTables;
class SkinLibrary;

class CSuraComboBox : public SelectorComboBox {
public:
    static constexpr int kItemHeight = 20;

    CSuraComboBox(const QuranTables& tables, const SkinLibrary& skins, QWidget* parent);
};
