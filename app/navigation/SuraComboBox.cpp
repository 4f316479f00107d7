/*
 * Lists the suras in table order, each numbered one above its zero-based index: index 0 is
 * numbered 1.
 */
#include "SuraComboBox.h"

#include "QuranTables.h"

CSuraComboBox::CSuraComboBox(const QuranTables& tables, const SkinLibrary& skins, QWidget* parent)
    : SelectorComboBox(skins, {"213", "214", "239", "249"}, kItemHeight, parent)
{
    for (int i = 0; i < QuranTables::kSuras; ++i)
        addItem(QStringLiteral("%1 - %2").arg(tables.suraName(i)).arg(i + 1));
}
