#pragma once
// CGotoPageDlg: asks for a page number: digits only, at most three, kept
// within 1 and the highest page while typed; the go-to button is off while
// the field is empty. On confirmation it stores the page as the last page
// and closes; the main frame then reads `page()`.

#include "NavigationDialog.h"
#include "NavigationTarget.h"

class QLineEdit;
class QPushButton;
class QuranTables;

class CGotoPageDlg : public NavigationDialog {
public:
    // `highestPage`: 604 in Qur'an mode, the open book's page count in book mode.
    explicit CGotoPageDlg(int highestPage = 604, QWidget* parent = nullptr);

    // The confirmed page.
    int page() const { return m_page; }

private:
    void keepInRange();
    void confirm();

    int m_highest;
    int m_page = 1;
    QLineEdit* m_field;
    QPushButton* m_go;
};

// Where page `page` (1-604) of the Qur'an takes the view: the page, with the
// sura and the juz at its top.
ViewPosition positionOfPage(const QuranTables& tables, int page);
