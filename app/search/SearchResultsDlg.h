#pragma once
// CSearchResultsDlg: runs a search over the ayas in scope, or shows the
// hits kept from the last search that had any, as a numbered list with the
// selected aya above it and its matched words marked. From it the user goes
// to a hit, saves the list as a UTF-8 text file or copies hits with their
// whole aya text. The search runs in slices between events, so the window
// answers while the list fills.

#include "navigation/NavigationDialog.h"

#include "SearchMemory.h"
#include "SearchScope.h"

#include <utility>
#include <vector>

class CAyaView;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class SearchHost;

class CSearchResultsDlg : public NavigationDialog {
    Q_OBJECT
public:
    // A new search of `request`, or the previous results when it is null.
    CSearchResultsDlg(SearchHost& host, const search::SearchRequest* request, QWidget* parent = nullptr);

    bool searching() const { return m_next < m_ayas.size(); }
    const std::vector<search::SearchHit>& hits() const { return m_hits; }
    QListWidget* list() const { return m_list; }
    QLabel* countLabel() const { return m_count; }
    QPushButton* goButton() const { return m_go; }
    CAyaView* preview() const { return m_preview; }

    // Goes to the selected hit and closes with OK; nothing without hits.
    void goToSelected();
    // Writes the list to `path` (".txt" added when it has no extension);
    // false with `error` set when the file cannot be written.
    bool saveTo(const QString& path, QString* error = nullptr);
    // The selected hits, or every hit when none is selected, with their
    // whole aya text, as they go to the clipboard.
    QString copiedText();
    void save();
    void copy();

signals:
    void searchFinished();

protected:
    // Enter goes to the selected hit, as a double click does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void searchSlice();
    void finish();
    void addLine(const search::SearchHit& hit, int number);
    void showPreview();
    QString ayaText(int sura, int aya);

    SearchHost& m_host;
    QString m_searchText; // empty for previous results
    std::vector<std::pair<int, int>> m_ayas;
    std::size_t m_next = 0;
    std::string m_pattern;
    unsigned m_flags = 0;
    std::vector<search::SearchHit> m_hits;
    QListWidget* m_list = nullptr;
    QLabel* m_count = nullptr;
    QPushButton* m_go = nullptr;
    CAyaView* m_preview = nullptr;
    QTimer* m_slices = nullptr;
};
