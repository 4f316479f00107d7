#pragma once
// CGotoSoraAyaDlg: asks for a sura from the list of their names and an aya
// of it, typed or chosen, and opens on the last ones. On confirmation it
// stores them as the last sura and aya, hands the view the aya's page with
// its sura and juz (or the aya itself in the one-aya layout) and the scroll
// to the aya's line, and closes.

#include "NavigationDialog.h"
#include "NavigationTarget.h"

class QComboBox;
class QListWidget;
class QuranTables;

class CGotoSoraAyaDlg : public NavigationDialog {
public:
    CGotoSoraAyaDlg(const QuranTables& tables, ViewLayout layout, AyaLocator locate, Navigate navigate,
                    QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Lists ayas 1 to the sura's count, selects aya 1 and records the sura.
    void chooseSura(int row);
    // A typed number above the sura's count becomes the count.
    void keepAyaInRange(const QString& text);
    // Selects the typed aya when the field is left: the last above the
    // count, aya 1 for anything that is no aya number.
    void commitAya();
    int chosenAya() const;
    void confirm();

    const QuranTables& m_tables;
    ViewLayout m_layout;
    AyaLocator m_locate;
    Navigate m_navigate;
    QListWidget* m_suras;
    QComboBox* m_ayas;
};

// Where the view goes for aya `aya` of sura `sura` that begins at `place`:
// its page with its line near the top, in its juz (or on the aya itself in
// the one-aya layout).
NavigationTarget ayaTarget(const QuranTables& tables, ViewLayout layout, AyaPlace place, int sura, int aya);
