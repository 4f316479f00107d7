#pragma once
// CHelpDlg: the manual in a modal window of its own, 800 × 600. It keeps its
// own book engine on the manual, draws each page at once on the window's
// thread, shows it whole (fitted to the height) or wide (fitted to the
// width, with a scroll bar) in its CHelpView, and follows the page links
// of the manual to their pages.

#include "BookLinks.h"

#include "pixkit/Dib.h"

#include <QDialog>
#include <QWidget>

#include <memory>
#include <vector>

class Folio;
class CFlatButton;
class CScrollBarDlg;

class CHelpView : public QWidget {
    Q_OBJECT
public:
    explicit CHelpView(QWidget* parent);
    // Takes the page bitmap and its links; the offset goes back to the top.
    void SetBitmap(DibHandle bitmap, std::vector<books::PageLink> links);
    void setOffset(int offset);
    int offset() const { return m_offset; }
    const Dib* bitmap() const { return m_bitmap.get(); }
    // The link at (x, y) of the window, or −1.
    int linkAt(QPoint at) const;
    const std::vector<books::PageLink>& links() const { return m_links; }

signals:
    void linkClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    DibHandle m_bitmap;
    std::vector<books::PageLink> m_links;
    int m_offset = 0;
};

class CHelpDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kContentsPage = 2;

    // Opens `manualFile`; opened() is false when it cannot be, and exec()
    // then ends at once.
    CHelpDlg(const QString& manualFile, QWidget* parent = nullptr);
    ~CHelpDlg() override;
    bool opened() const { return m_folio != nullptr; }
    int exec() override;

    void ShowHelpPage(int page);
    int currentPage() const { return m_page; }
    int pageCount() const { return m_pageCount; }
    bool wide() const { return m_wide; }
    void setWide(bool wide);
    CHelpView* view() const { return m_view; }
    CScrollBarDlg* scrollBar() const { return m_scrollBar; }
    CFlatButton* button(int id) const;

    // The buttons' numbers.
    enum Button { Index = 32773, FullPage = 32772, WidePage = 1133, Previous = 1132, Next = 1131 };

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void followLink(int index);

    std::unique_ptr<Folio> m_folio;
    CHelpView* m_view = nullptr;
    CScrollBarDlg* m_scrollBar = nullptr;
    std::vector<std::pair<int, CFlatButton*>> m_buttons;
    int m_page = 1;
    int m_pageCount = 0;
    bool m_wide = false;
};
