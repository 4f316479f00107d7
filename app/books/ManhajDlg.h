#pragma once
// CManhajDlg: the chooser of the catalogue's books, a 740 × 580 panel over
// the book window that lists the books present under their four
// categories (tajweed, rules, tafseer, curriculum), one picture link a book.

#include "BookCatalogue.h"

#include <QWidget>

#include <vector>

class CLinkButton;

class CManhajDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kSize{740, 580};

    CManhajDlg(const books::BookCatalogue& catalogue, QWidget* parent);

    // Centres the panel on `centre` and shows every book button.
    void showOverview(QPoint centre);
    const std::vector<CLinkButton*>& bookButtons() const { return m_buttons; }

signals:
    // The book of catalogue index `index` was chosen.
    void bookChosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<CLinkButton*> m_buttons;
    bool m_empty = true;
};
