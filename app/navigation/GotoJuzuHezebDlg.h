#pragma once
// CGotoJuzuHezebDlg: asks for a juz, a hizb and a quarter of it, and opens on
// the last ones. Juz and hizb go together: choosing juz n (from the list or
// by typing its number) sets hizb 2n − 1, choosing hizb h sets juz
// (h + 1) / 2, and either puts the quarter back to the hizb's start; typed
// numbers are held within 1-30 and 1-60. On confirmation it stores the
// three as the last ones, hands the view the quarter's start and the scroll
// to its aya's line, and closes.

#include "NavigationDialog.h"
#include "NavigationTarget.h"

class QComboBox;
class QuranTables;

class CGotoJuzuHezebDlg : public NavigationDialog {
public:
    CGotoJuzuHezebDlg(const QuranTables& tables, AyaLocator locate, Navigate navigate, QWidget* parent = nullptr);

private:
    void chooseJuz(int index);
    void chooseHizb(int index);
    // A typed number selects its entry, kept within the list's range; an
    // empty field leaves the selection as it is.
    void typed(QComboBox* box, const QString& text, void (CGotoJuzuHezebDlg::*choose)(int));
    void confirm();

    const QuranTables& m_tables;
    AyaLocator m_locate;
    Navigate m_navigate;
    QComboBox* m_juz;
    QComboBox* m_hizb;
    QComboBox* m_quarter;
};
