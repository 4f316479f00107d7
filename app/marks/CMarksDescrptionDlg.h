#pragma once
// CMarksDescrptionDlg: the description of one group of tajweed marks. Each
// rule is a row: its name in its colour, what it asks of the reader, its
// example aya as the compiled mushaf draws it with only that mark coloured,
// and the row's "Speak" (the example sound) and "More" (the tajweed book's
// page) buttons. It sits centred on the main window with its bottom edge at
// the marks bar's top.

#include "navigation/NavigationDialog.h"

#include <QImage>

#include <vector>

class MarksHost;
class QAbstractButton;

namespace marks {
struct MarkPage;
struct PageRow;
}

class CMarksDescrptionDlg : public NavigationDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 620;

    CMarksDescrptionDlg(MarksHost& host, int page, int barTop, QWidget* parent);

    int page() const { return m_page; }
    // The row buttons by id (a Speak and a More button may share none).
    QAbstractButton* speakButton(int id) const;
    QAbstractButton* moreButton(int id) const;
    std::vector<QAbstractButton*> speakButtons() const;
    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Row {
        const marks::PageRow* row = nullptr;
        int top = 0;
        QRect says;
        QImage example;
        QAbstractButton* speak = nullptr;
        QAbstractButton* more = nullptr;
    };
    void layRows(const marks::MarkPage& page);
    void addButtons(Row& row);
    void speak(const marks::PageRow& row);

    MarksHost& m_host;
    int m_page;
    std::vector<Row> m_rows;
};
