#pragma once
// CIndexDialog: the index window. It lists the suras (sortable by name,
// number, aya count, start page and place of revelation) or the juz, from
// copies of the structure tables taken when it is made; going to the chosen
// one hands its position, and the scroll to its first aya's line, to the
// view and closes.

#include "IndexOrder.h"
#include "NavigationDialog.h"
#include "NavigationTarget.h"
#include "qindar/StructureRecords.h"

#include <QString>

#include <vector>

class IndexRowDelegate;
class QComboBox;
class QListWidget;
class QuranTables;

class CIndexDialog : public NavigationDialog {
public:
    enum ListType { Suras = 0, Juz = 1 };

    CIndexDialog(const QuranTables& tables, ViewLayout layout, AyaLocator locate, Navigate navigate,
                 QWidget* parent = nullptr);

    ListType listType() const { return m_type; }
    // Lists the other type's entries, with none selected.
    void setListType(ListType type);
    // The go-to button and a double-click: nothing while no item is selected.
    void goToSelection();

    const std::vector<SuraRecord>& suraRecords() const { return m_suras; }
    const std::vector<JuzRecord>& juzRecords() const { return m_juz; }
    const std::vector<QString>& suraEntries() const { return m_suraOrder.entries(); }

private:
    QWidget* makeColumnButtons();
    QWidget* makeJuzHeader();
    void sortBy(IndexColumn column);
    void fill();
    QStringList cellsOf(int index) const;
    NavigationTarget suraTarget(int suraIndex) const;
    NavigationTarget juzTarget(int juzIndex) const;

    std::vector<SuraRecord> m_suras;
    std::vector<QString> m_suraNames;
    std::vector<JuzRecord> m_juz;
    SuraOrder m_suraOrder;
    std::vector<QString> m_juzOrder;
    ListType m_type = Suras;
    ViewLayout m_layout;
    AyaLocator m_locate;
    Navigate m_navigate;
    QComboBox* m_typeBox;
    QListWidget* m_list;
    IndexRowDelegate* m_rows;
    QWidget* m_columnButtons;
    QWidget* m_juzHeader;
};
