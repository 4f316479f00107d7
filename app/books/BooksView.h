#pragma once
// CBooksView: the window that shows a page of the open book in place of the
// Qur'an page view. It asks the background renderer for the page fitted to
// its height or to its width (then with a scroll bar at its left edge),
// underlines search hits, and follows the page's links: an aya, a sound,
// another page of the book at a position, a passage to recite. Its speaker
// control narrates the page shown.

#include "BookLinks.h"
#include "PageNumbers.h"

#include "pageview/MTSQTEngine.h"
#include "pageview/RenderTargets.h"
#include "pageview/ViewBitmaps.h"

#include "pixkit/Canvas.h"

#include <QWidget>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

class BooksHost;
class CPlayAudioDlg;
class FolioBookEngine;
class CScrollBarDlg;

class CBooksView : public QWidget, public BookRenderTarget {
    Q_OBJECT
public:
    static constexpr int kScrollBarWidth = 16;
    enum FitMode { FitWidth = 0, FitHeight = 1 };

    // The frame that owns `renderer` waits for its worker before the window goes.
    CBooksView(MTSQTEngine& renderer, BooksHost& host, QWidget* parent = nullptr);

    // The book now open: its engine (not owned; null for none), the mode it
    // is shown in, its page count and numbering.
    void setBook(FolioBookEngine* engine, int mode, int pageCount, books::Numbering numbering);
    int mode() const { return m_mode; }

    // Shows `page` when it is 1 to the page count (any page with
    // `ignoreCount`); false when nothing was asked for.
    bool GoToPage(int page, bool force, bool ignoreCount = false, bool resetScroll = true);
    void SetFitMode(FitMode mode);
    FitMode fitMode() const { return m_fitMode; }
    // Takes the search hits (pixels of the page bitmap) and scrolls the
    // first into view; none clears them.
    void SetHighlights(std::vector<PixRect> hits);
    const std::vector<PixRect>& highlights() const { return m_hits; }
    // Scrolls so that the fraction `ratio` of the page is at the top.
    void SetScrollRatio(double ratio);

    int currentPage() const { return m_page; }
    int GetPageCount() const { return m_pageCount; }
    // The last page shown in `mode` (catalogue books share one).
    int lastPage(int mode) const;
    int scrollPosition() const { return m_scroll; }
    CScrollBarDlg* scrollBar() const { return m_scrollBar; }
    // The x at which the page is drawn.
    int pageLeft() const;
    // The links of the page shown, and the one under the cursor (−1).
    std::vector<books::PageLink> links() const;
    int linkUnderCursor() const { return m_hover; }
    // Acts on a click at (x, y) of the window.
    void clickAt(QPoint at);
    // What the engine told about the page last (a missing picture), or empty.
    QString message() const;
    // The speaker control, which follows the page shown.
    CPlayAudioDlg& speaker() const { return *m_speaker; }
    // Stops a link's sound and shows the speaker at rest.
    void StopSpeaker();
    // What a screen reader reads of the page shown: its paragraphs, a line
    // each; empty without a book or on a page that cannot be read.
    QString accessibleText() const;

    BookBitmaps& bitmaps() override { return m_bitmaps; }
    void paintNow() override;
    void invalidate() override;
    void refreshPageState() override;

signals:
    // A new page's links are known (on the user-interface thread).
    void linksChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void requestPage(bool force);
    void follow(const books::LinkAction& action);
    QPoint toPage(QPoint at) const;
    int pageHeight() const;
    void setMessage(const std::string& message);
    void placeSpeaker();

    MTSQTEngine& m_renderer;
    BooksHost& m_host;
    FolioBookEngine* m_engine = nullptr;
    mutable BookBitmaps m_bitmaps;
    CScrollBarDlg* m_scrollBar = nullptr;
    CPlayAudioDlg* m_speaker = nullptr;
    int m_mode = 3;
    int m_page = 1;
    std::atomic<int> m_requested{1}; // the page last asked of the renderer, read by its worker
    int m_pageCount = 0;
    int m_lastPages[4] = {1, 1, 1, 1}; // modes 0, 1, 2 and the catalogue books
    books::Numbering m_numbering;
    FitMode m_fitMode = FitHeight;
    int m_scroll = 0;
    bool m_newPage = true;
    std::vector<PixRect> m_hits;
    int m_hover = -1;
    mutable std::mutex m_stateLock; // the links and the message, set by the worker
    std::vector<books::PageLink> m_links;
    QString m_message;
};
