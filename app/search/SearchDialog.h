#pragma once
// CSearchDialog: the search text, the scope (the whole Qur'an, the chosen
// suras or the chosen ayas of one sura) and the options; the search button
// or Enter opens the results, and the previous results can be shown again.

#include "navigation/NavigationDialog.h"

#include "SearchScope.h"

class CTriStateButton;
class QLineEdit;
class QListWidget;
class QPushButton;
class SearchHost;

class CSearchDialog : public NavigationDialog {
    Q_OBJECT
public:
    explicit CSearchDialog(SearchHost& host, QWidget* parent = nullptr);

    search::Scope scope() const { return m_scope; }
    // The request the search button would make now.
    search::SearchRequest request() const;
    // Inserts a special character at the caret, or over the selection.
    void insertSpecial(QChar c);
    void startSearch();
    void showPreviousResults();

    QLineEdit* textField() const { return m_text; }
    QListWidget* suraList() const { return m_suras; }
    QListWidget* ayaList() const { return m_ayas; }
    CTriStateButton* scopeButton(search::Scope s) const { return m_scopeButtons[static_cast<int>(s)]; }
    CTriStateButton* ignoreDiacritics() const { return m_ignoreDiacritics; }
    CTriStateButton* partOfWord() const { return m_partOfWord; }
    QPushButton* previousButton() const { return m_previous; }

private:
    void setScope(search::Scope s);
    // The whole Qur'an: no sura or aya chosen, the aya list still open.
    void clearSelections();
    void suraSelectionChanged();
    void ayaSelectionChanged();
    // Runs the results dialog; closes this one too when the user went to a hit.
    void runResults(const search::SearchRequest* request);

    SearchHost& m_host;
    QLineEdit* m_text = nullptr;
    QListWidget* m_suras = nullptr;
    QListWidget* m_ayas = nullptr;
    CTriStateButton* m_scopeButtons[3] = {};
    CTriStateButton* m_ignoreDiacritics = nullptr;
    CTriStateButton* m_partOfWord = nullptr;
    QPushButton* m_previous = nullptr;
    search::Scope m_scope = search::Scope::WholeQuran;
};
