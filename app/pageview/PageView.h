#pragma once
// PageView: the window that shows the Qur'an in one of three layouts (a wide
// page scrolled vertically, two facing pages, one aya), asks the background
// renderer for the bitmaps its layout needs and paints them with the page
// furniture: the frames, the position side bars, the tajweed bar and the
// footers. All its geometry is on a 740 × 580 logical canvas times its scale.

#include "MTSQTEngine.h"
#include "navigation/NavigationTarget.h"
#include "PageNavigation.h"
#include "ViewBitmaps.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class NavigationBar;
class CScrollBarDlg;
class SkinLibrary;

// What the page view asks of the program around it: whether a recitation
// plays, the aya being recited or selected, the recitation segments, and
// the aya of a recitation id.
class PageViewHost {
public:
    virtual ~PageViewHost() = default;
    virtual bool reciting() const = 0;
    virtual long recitationAyaId() const = 0; // −1 when none
    virtual void clearRecitationAyaId() = 0;
    // A click chose the segment whose first id is `first` (−1: the selection
    // is cleared) on the aya of id `clicked`.
    virtual void selectRecitationAya(long first, long clicked) = 0;
    // Whether the reciter pauses after the segment of `id`, which ends a
    // recitation segment (true past the table's ends).
    virtual bool readerStops(long id) const = 0;
    // Whether every sura but the ninth is recited after the basmala.
    virtual bool startsWithBasmala() const = 0;
    // The 1-based sura and aya of a recitation id, and the first id of an aya.
    virtual std::pair<int, int> ayaOfId(long id) const = 0;
    // The ornamental frame `baseName` drawn at `size` on the page colour, or
    // a null image when it cannot be drawn.
    virtual QImage frameImage(const QString& baseName, QSize size) const = 0;
    virtual const QuranTables& tables() const = 0;
    virtual const SkinLibrary& skins() const = 0;
    // Whether the recitation library is busy recording or playing (typing
    // in the page field waits meanwhile).
    virtual bool recitationBusy() const = 0;
    // The arrow keys move the keyboard focus to the tool column.
    virtual void focusToolColumn() = 0;
    // The plain text of an aya (1-based), none when it cannot be read: what
    // a screen reader reads of the page.
    virtual std::optional<QString> plainAyaText(int sura, int aya) = 0;
};

class PageView : public QWidget, public QuranRenderTarget {
    Q_OBJECT
public:
    enum Layout : std::uint8_t { Wide = 0, Full = 1, OneAya = 2 };

    struct Options {
        bool tajweedLegend = true;
        int marksBarMode = 1;
        std::uint32_t textColour = 0;
        short tajweedMarks = -1;
        short diacritics = -1;
        bool dimWhileReciting = false;
    };

    // Where the view stands: 1-based sura and page, juz (1-30) and, in the
    // one-aya layout, the aya.
    struct Position {
        int sura = 1;
        int page = 1;
        int juz = 1;
        int aya = 1;
    };

    // The last request the view made of the renderer.
    struct PageRequest {
        short page = 0;
        short aya = 0;
        int width = 0;
        int height = 0;
        char level = 0;
        bool twoPages = false;
        bool force = false;
    };

    PageView(MTSQTEngine& renderer, PageViewHost& host, const Options& options, QWidget* parent = nullptr);
    ~PageView() override;

    void RequestPage(short page, bool force, bool resetScroll);
    void SetLayout(Layout layout);
    void SetHints(bool on);
    void SetTajweedMarks(bool on);
    void SetTextColour(std::uint32_t colour);
    // The two tajweed masks handed to the engine; the page is drawn again.
    void SetMarkMasks(short show, short colour);
    // The marks bar that the frame hands the view: shown under the page in
    // the wide and one-aya layouts without hints as the marks-bar mode says
    // (0 never, 1 while the pointer is near the view's bottom, 2 always).
    void setMarksBar(QWidget* bar);
    void SetMarksBarMode(int mode);
    // The view options: whether the wide page's tajweed column goes with the
    // marks (else with the hints), the marks bar's mode, the text colour and
    // whether the rest of the page is shaded while reciting; the page is
    // drawn again.
    void ApplyViewOptions(bool tajweedLegend, int marksBarMode, std::uint32_t textColour, bool dimWhileReciting);
    // Moves to a position and asks for its page.
    void moveTo(const Position& position);
    // Moves to a destination of a navigation command, scrolled as it says.
    void Move(const pageview::Destination& destination);
    // Moves where an index or go-to dialog says: its fields at −1 stay.
    void Move(const NavigationTarget& target);
    // The navigation commands of the bar and the keyboard; false for a
    // command that is not the view's.
    bool handleCommand(int id);
    // The page number field: commit it, step it, read it.
    void GoToPageInField();
    void AddToPage(int delta);
    int GetPageNumber() const;
    // Scrolls the page so that an aya's line shows near the top.
    void ScrollToAya(int sura, int aya);
    // Makes a sura (0-based index) the current one, showing it in the facing
    // layout's label or choosing it in the selector.
    void ShowSuraHeader(int suraIndex, bool labelOnly);

    // The recitation follow-up. A recitation of the host's recitation aya id
    // starts: the page is drawn again for it (dimmed when the options ask).
    void recitationStarting();
    // It stops, or it ended; the last segment stays highlighted.
    void recitationStopping();
    // Shows the segment that starts at `id`: the page turns to it, or in the
    // one-aya layout the view moves to its aya, and it is scrolled into view.
    void showRecitationAya(long id);
    // The navigation controls stay still while a recitation plays.
    void setNavigationEnabled(bool enabled);
    // The page is drawn without its words while `hidden` (the user's turn of
    // a memorisation exercise): the page, its frame and the highlight stay.
    void setWordsHidden(bool hidden);
    bool wordsHidden() const { return m_wordsHidden; }
    // The basmala is recited before the next sura's first aya until the
    // player says it is done.
    void setBasmalaPending(bool pending);
    bool basmalaPending() const { return m_basmalaPending; }
    // The first and last id of the recitation segment holding `id`.
    long segmentStart(long id) const;
    long segmentEnd(long id) const;
    // The highlight's lines as the last paint drew them, in window pixels.
    const std::vector<QLine>& highlightLines() const { return m_highlightLines; }
    // The image that the one-aya layout draws of the segment being recited.
    const DibHandle& recitedImage() const { return m_recitedImage; }
    NavigationBar& navigationBar() { return *m_bar; }
    // What PRINT puts on paper, one picture a printed page, copied from the
    // view as it shows now: the wide page past the scroll strip; the full
    // page with hints; the facing pages' right-hand (odd) page, then the
    // left-hand one. The one-aya layout prints nothing.
    std::vector<QImage> printedPictures();

    Layout layout() const { return m_layout; }
    bool hints() const { return m_hints; }
    bool tajweedMarks() const { return m_tajweedMarks; }
    const Options& options() const { return m_options; }
    const Position& position() const { return m_position; }
    short currentPage() const { return m_currentPage; }
    double scale() const { return m_scale; }
    int scrollOffset() const { return m_scrollOffset; }
    const PageRequest& lastRequest() const { return m_lastRequest; }
    // The first facing-page paint with its pages is waited for (the main frame
    // then opens a dialog when the program was started so).
    void setFirstPaintPending() { m_firstPaintPending = true; }

    // What a screen reader reads of the view: the ayas shown (both pages of
    // a facing pair), in reading order, a line each, each after its sura
    // and aya; and the aya selected or recited, or an empty text.
    QString accessibleText() const;
    QString accessibleAya() const;
    // Where the selected or recited aya is and which of the two it is, or
    // an empty text.
    QString accessibleAyaPlace() const;

    ViewBitmaps& bitmaps() override { return m_bitmaps; }
    void paintNow() override;
    void invalidate() override;
    // Shows the reason in the page area until a page draws again.
    void drawingFailed(const std::string& what) override;
    // The reason shown in place of the page, or an empty text.
    const QString& failure() const { return m_failure; }

signals:
    void firstFacingPagesPainted();
    // What a screen reader reads changed: the ayas shown, or the aya
    // selected or recited (assistive technology is told the same).
    void accessibleTextChanged();
    void accessibleAyaChanged();
    // The view asked for the page of a new position.
    void pageRequested();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void placeMarksBar();
    // Tells when the ayas shown or the aya selected or recited have changed
    // since it told last (on each paint); assistive technology hears it,
    // with the new texts, while it listens.
    void announce();
    // The pages the layout shows, or the one aya, as the text's key.
    std::vector<std::pair<int, int>> shownAyas() const;
    QString ayaPlace(int sura, int aya) const;
    QString ayaLine(int sura, int aya) const;
    // Where a page image of the current layout is drawn, which page it
    // shows and the area it is clipped to, all in off-screen pixels.
    struct PagePlace {
        QPoint origin;
        short page = 0;
        QRect area;
        int scroll = 0;
    };
    // The page image under the off-screen point `at`, if any.
    std::optional<PagePlace> pageAt(QPoint at) const;
    // The page image that shows `page`, if the layout shows it.
    std::optional<PagePlace> placeOf(short page) const;
    // What the highlight draws on the next paint, taken from the engine
    // before the paint locks the view's bitmaps.
    struct Highlight {
        std::optional<PagePlace> place;
        std::vector<QLine> lines; // off-screen pixels
        DibHandle section;        // the coloured segment, when reciting dimmed
        QPoint sectionAt;
        bool xorPen = true;
    };
    Highlight highlight();
    void drawHighlight(QPainter& p, const Highlight& h);
    void scrollToHighlight();
    // The one-aya layout's image of the segment being recited, drawn anew
    // when the segment changes.
    void drawRecitedSegment();
    // Off-screen pixels from window pixels.
    QPoint offscreen(QPoint window) const;
    // Moves the one-aya layout to another sura's first or last aya.
    void enterSura(int sura, int aya);

    // The painting variants: a layout and its condition.
    enum Variant { WideHints, WideLegend, WidePlain, FullHints, FullPlain };
    // The drawing of one paint, on the window's whole client area.
    QImage compose(const Highlight& highlight);
    // The main image as the paint shows it.
    QImage shownImage() const;
    const QImage& background(int variant);
    void paintWide(QPainter& p, bool oneAya);
    void paintFull(QPainter& p);
    void drawFooterRows(QPainter& p);
    void drawFooterColumn(QPainter& p);
    void drawFailure(QPainter& p);
    void placeScrollBar();
    int mainImageHeight();
    int variant() const;
    QSize canvasSize(bool full) const;
    QPoint canvasOrigin() const;
    char level() const;
    int textWidthBase() const;
    int logical(double v) const;
    void placeBar();
    Position positionAtPage(int page) const;
    void showPositionInBar();
    void stepAya(int delta);

    MTSQTEngine& m_renderer;
    PageViewHost& m_host;
    Options m_options;
    ViewBitmaps m_bitmaps;
    Layout m_layout = Full;
    Layout m_previousLayout = Full;
    bool m_hints = false;
    bool m_tajweedMarks = true;
    double m_scale = 1.0;
    int m_scrollOffset = 0;
    bool m_keepScrollOnce = false;
    double m_pendingScroll = -1; // a fraction of the scroll range, once the image is there
    NavigationBar* m_bar = nullptr;
    QWidget* m_marksBar = nullptr;
    bool m_pointerNearBottom = false;
    pageview::PageNavigation m_navigation;
    bool m_firstPaintPending = false;
    Position m_position;
    short m_currentPage = 1;
    PageRequest m_lastRequest;
    CScrollBarDlg* m_scrollBar = nullptr;
    std::map<int, QImage> m_backgrounds; // one a painting variant, kept for the run
    QString m_failure; // why the page asked for last could not be drawn
    long m_lastSelectedSegment = -1; // the id before the selected segment, for a second click
    bool m_scrollToHighlight = false;
    bool m_basmalaPending = false;
    bool m_wordsHidden = false;
    std::vector<QLine> m_highlightLines;
    // The accessible text and the ayas it holds, read once for each page.
    mutable std::vector<std::pair<int, int>> m_textAyas;
    mutable QString m_text;
    std::vector<std::pair<int, int>> m_announcedAyas;
    std::pair<int, int> m_announcedAya{0, 0}; // {0, 0}: none
    QString m_announcedText;
    DibHandle m_recitedImage;
    struct RecitedKey {
        long first = -1;
        long last = -1;
        bool basmala = false;
        bool wordsHidden = false;
        int width = 0;
        bool operator==(const RecitedKey&) const = default;
    } m_recitedKey;
};
