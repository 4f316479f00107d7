/*
 * Fills the selector with numbered juz or aya items through one shared routine and remembers which
 * kind it lists.
 */
#include "JusuNumberComboBox.h"

#include "QuranTables.h"

#include <QSignalBlocker>

CJusuNumberComboBox::CJusuNumberComboBox(const SkinLibrary& skins, QWidget* parent)
    : SelectorComboBox(skins, {"221", "229", "250", "240"}, kItemHeight, parent)
{
    listJuz();
}

void CJusuNumberComboBox::listJuz()
{
    m_ayas = false;
    fill(QStringLiteral("الجزء - %1"), QuranTables::kJuz);
}

void CJusuNumberComboBox::listAyas(int ayaCount)
{
    m_ayas = true;
    fill(QStringLiteral("الاية - %1"), ayaCount);
}

void CJusuNumberComboBox::fill(const QString& format, int count)
{
    // Refilling sends no index-change signals, so listeners do not take it for a user's choice.
    const QSignalBlocker quiet(this);
    clear();
    for (int n = 1; n <= count; ++n)
        addItem(format.arg(n));
    setCurrentIndex(count > 0 ? 0 : -1);
    update();
}
