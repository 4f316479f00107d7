#pragma once
// CMarksDlg: the marks bar, a strip of the 23 tajweed marks that the page
// view shows under the page. Each button's tooltip says what its mark asks
// of the reader; a click opens the description page of its group.

#include <QWidget>

#include <vector>

class MarkButton;
class MarksHost;

class CMarksDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 47;

    CMarksDlg(MarksHost& host, QWidget* parent);

    MarkButton* button(int id) const;
    // Opens the description page of the mark `id` and waits for it to close.
    void openDescription(int id);

signals:
    // A description page is about to open (tests look at it then).
    void descriptionOpening(QWidget* description);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MarksHost& m_host;
    std::vector<MarkButton*> m_buttons;
};
