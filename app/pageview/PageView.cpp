/*
 * Keeps the reader's position, layout and display options, and turns commands, bar choices and
 * resizes into drawing requests. A command settles m_position first, then shows it in the bar,
 * then calls RequestPage, which reads that position and passes the view to the renderer as
 * receiver. Drawings arrive later and from another thread, so the shared bitmaps are read under
 * their lock and repaints are queued. A scroll target therefore waits in m_pendingScroll as a
 * fraction until a paint finds an image whose height turns it into pixels.
 */
#include "PageView.h"

#include "NavigationBar.h"
#include "commands/CommandTable.h"
#include "ViewGeometry.h"
#include "skins/ScrollBarDlg.h"


#include <QMouseEvent>
#include <QPainter>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QWheelEvent>

using namespace pageview;

namespace {

// Opening pages in the wide layout open this far down their scroll range.
constexpr double kOpeningScroll = 0.26;
// A notch of the wheel moves the page this far, at the view's own scale.
constexpr double kWheelPixels = 40;

} // namespace

// The navigation object keeps a reference to the host's tables, so these must outlive the view.
// Both bars are children of this widget, which deletes them.
PageView::PageView(MTSQTEngine& renderer, PageViewHost& host, const Options& options, QWidget* parent)
    : QWidget(parent), m_renderer(renderer), m_host(host), m_options(options), m_navigation(host.tables())
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QString::fromUtf8("صفحة المصحف"));
    m_bar = new NavigationBar(this, host.tables(), host.skins());
    m_bar->setTypingAllowed([this] { return !m_host.recitationBusy(); });
    showPositionInBar();
    connect(m_bar, &NavigationBar::command, this, [this](int id) { handleCommand(id); });
    connect(m_bar, &NavigationBar::pageEntered, this, [this] {
        m_host.clearRecitationAyaId();
        GoToPageInField();
    });
    connect(m_bar, &NavigationBar::suraChosen, this, [this](int index) {
        // Indexes from the bar are 0-based. In the one-aya layout a chosen sura opens at its first
        // aya, and the list that otherwise holds the juz is filled with that sura's ayas.
        if (m_layout == OneAya) {
            m_position.sura = index + 1;
            m_position.aya = 1;
            m_bar->listAyas(m_host.tables().suraRecord(index).ayas);
            m_bar->selectJuz(0);
            if (!m_host.reciting())
                m_host.clearRecitationAyaId();
            RequestPage(0, false, true);
        } else if (index + 1 != m_position.sura) {
            Move(m_navigation.startOfSura(index + 1));
        }
    });
    connect(m_bar, &NavigationBar::juzChosen, this, [this](int index) {
        // The same list serves two purposes: its index is an aya in the one-aya layout and a juz
        // in the others.
        if (m_layout == OneAya) {
            m_position.aya = index + 1;
            RequestPage(0, false, true);
        } else if (index + 1 != m_position.juz) {
            Move(m_navigation.startOfJuz(index + 1));
        }
    });
    // Qt then does not clear the widget before painting, so paintEvent has to cover the whole
    // area, margins included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_scrollBar = new CScrollBarDlg(host.skins(), this);
    m_scrollBar->hide();
}

bool PageView::event(QEvent* event)
{
    // The type test is what makes the cast below valid. The offset comes from the scroll bar, and
    // a repeat of the current one causes no repaint.
    if (event->type() != skins::kScrollOffsetEvent)
        return QWidget::event(event);
    const int offset = static_cast<skins::ScrollOffsetEvent*>(event)->offset();
    if (offset != m_scrollOffset) {
        m_scrollOffset = offset;
        update();
    }
    return true;
}

PageView::~PageView() = default;

int PageView::logical(double v) const
{
    return px(v, m_scale);
}

// Hints outrank the marks, and the marks' level depends on the legend: 3 with hints, 2 for marks
// with legend, 1 for marks alone, 0 for neither. SetHints and SetTajweedMarks keep hints from
// being on while the marks are off.
char PageView::level() const
{
    if (m_hints)
        return 3;
    if (m_tajweedMarks)
        return m_options.tajweedLegend ? 2 : 1;
    return 0;
}

int PageView::textWidthBase() const
{
    // The text is narrower where the tajweed bar stands beside it. Painting puts it at 156 then,
    // and 156 + 556 = 712; without the bar it starts at 96, and 96 + 618 = 714, the right edge of
    // the page area.
    return (m_hints || m_options.tajweedLegend) && m_tajweedMarks ? 556 : 618;
}

// Builds the request for the current layout from m_position and the options. A page of 0 stands
// for the position's own page. Callers must have updated m_position, m_layout and m_scale before,
// as widths are converted to pixels here.
void PageView::RequestPage(short page, bool force, bool resetScroll)
{
    if (page == 0)
        page = static_cast<short>(m_position.page);
    m_currentPage = page;
    emit pageRequested();
    // The keep flag lasts for one request: it cancels a single reset and is cleared below whether
    // or not a reset was asked for.
    if (resetScroll && !m_keepScrollOnce)
        m_scrollOffset = 0;
    m_keepScrollOnce = false;
    if (!m_host.reciting())
        m_host.clearRecitationAyaId();
    const int base = textWidthBase();
    PageRequest r{page, 0, logical(base), logical(95), level(), false, force};
    switch (m_layout) {
    case Wide:
        // A scroll waiting for an earlier page's image is not this page's.
        if (resetScroll)
            m_pendingScroll = page <= 2 ? kOpeningScroll : -1;
        break;
    case OneAya: {
        short ayaPage = 0;
        short line = 0;
        // In this layout the request carries a sura and an aya instead of a page, so the page that
        // holds the aya is looked up to keep m_currentPage right.
        Qalora::getIyaInfo(static_cast<short>(m_position.sura), static_cast<short>(m_position.aya), &ayaPage, &line);
        m_currentPage = ayaPage;
        // While a recitation plays, the recitation follow-up draws the aya.
        if (m_host.reciting())
            return;
        r.page = static_cast<short>(m_position.sura);
        r.aya = static_cast<short>(m_position.aya);
        break;
    }
    case Full:
        if (m_hints) {
            r.width = logical(320);
            r.height = logical(100);
        } else {
            // The facing pair: the odd page on the right, the even on the left.
            r.page = static_cast<short>(page % 2 == 1 ? page : page - 1);
            r.width = logical(320);
            r.height = 0;
            r.twoPages = true;
        }
        break;
    }
    // Reached when a request is really sent, so the early return during a recitation leaves the
    // previous one recorded.
    m_lastRequest = r;
    m_renderer.RequestQuranPage(r.page, r.aya, r.width, r.height, m_options.textColour, kPageColour, kBarColour, r.level,
                                m_options.tajweedMarks, m_options.diacritics, this, r.twoPages, force);
}

void PageView::SetLayout(Layout layout)
{
    m_previousLayout = m_layout;
    // Read before anything else, because the request at the end clears the id when nothing is
    // being recited. A negative id means that no aya is recited.
    const long recited = m_host.recitationAyaId();
    if (m_layout == OneAya && layout != OneAya) {
        // Back to pages at the aya that was shown, or the one recited.
        const auto [sura, aya] = recited >= 0 ? m_host.ayaOfId(recited) : std::pair{m_position.sura, m_position.aya};
        short page = 0;
        short line = 0;
        Qalora::getIyaInfo(static_cast<short>(sura), static_cast<short>(aya), &page, &line);
        m_position.sura = sura;
        m_position.page = page;
    } else if (layout == OneAya && m_layout != OneAya) {
        // The recited aya, or the first aya of the page.
        const long id = recited >= 0 ? recited : Qalora::getFirstSectionId(static_cast<short>(m_position.page)) + 1;
        const auto [sura, aya] = m_host.ayaOfId(id);
        m_position.sura = sura;
        m_position.aya = aya;
    }
    // Changed after the branches above, which compare the old layout with the new one. The list is
    // then refilled before showPositionInBar, which selects an aya index or a juz index in it
    // depending on the layout.
    m_layout = layout;
    m_scrollBar->setVisible(layout != Full);
    if (layout == OneAya)
        m_bar->listAyas(m_host.tables().suraRecord(m_position.sura - 1).ayas);
    else
        m_bar->listJuz();
    placeBar();
    if (layout == Full && !m_hints)
        m_position.page = oddPageOf(m_position.page);
    showPositionInBar();
    RequestPage(0, false, true);
}

void PageView::SetHints(bool on)
{
    m_hints = on;
    if (on)
        m_tajweedMarks = true;
    {
        // The old bitmaps were drawn for the other width and level, so they are dropped rather
        // than shown in the new arrangement. The lock keeps this from crossing with other users of
        // the bitmaps.
        const std::lock_guard lock(m_bitmaps.lock());
        m_bitmaps.main.reset();
        m_bitmaps.sideBar.reset();
    }
    if (m_layout == Full && on && m_position.page % 2 == 0)
        m_position = positionAtPage(m_position.page - 1); // the single page with hints is the pair's odd page
    placeBar();
    showPositionInBar();
    RequestPage(0, false, true);
}

void PageView::SetTajweedMarks(bool on)
{
    m_tajweedMarks = on;
    // GoToPageInField asks for a scroll reset; the flag cancels it, so the reader stays at the
    // same height while the marks change.
    m_keepScrollOnce = true;
    if (!on)
        m_hints = false;
    placeBar();
    GoToPageInField();
}

void PageView::SetTextColour(std::uint32_t colour)
{
    if (colour == m_options.textColour)
        return;
    m_options.textColour = colour;
    // The request is forced although page and size are the same, and the scroll offset stays.
    RequestPage(0, true, false);
}

void PageView::SetMarkMasks(short show, short colour)
{
    // The first mask goes to tajweedMarks and the second to diacritics; RequestPage hands them on
    // in that same order.
    m_options.tajweedMarks = show;
    m_options.diacritics = colour;
    m_keepScrollOnce = true;
    RequestPage(0, true, false);
}

void PageView::setMarksBar(QWidget* bar)
{
    m_marksBar = bar;
    // Without tracking, Qt reports moves only while a button is down, and mode 1 needs to follow
    // the bare pointer.
    setMouseTracking(true);
    placeMarksBar();
}

void PageView::SetMarksBarMode(int mode)
{
    m_options.marksBarMode = mode;
    placeMarksBar();
}

void PageView::ApplyViewOptions(bool tajweedLegend, int marksBarMode, std::uint32_t textColour, bool dimWhileReciting)
{
    m_options.tajweedLegend = tajweedLegend;
    m_options.textColour = textColour;
    m_options.dimWhileReciting = dimWhileReciting;
    m_backgrounds.clear();
    SetMarksBarMode(marksBarMode);
    m_keepScrollOnce = true;
    RequestPage(0, true, false);
}

void PageView::placeMarksBar()
{
    if (!m_marksBar)
        return;
    const int mode = m_options.marksBarMode;
    // Mode 2 keeps the bar up, mode 1 shows it near the bottom edge, and other modes hide it. The
    // full layout and the hints hide it in every mode.
    const bool shown = m_layout != Full && !m_hints && (mode == 2 || (mode == 1 && m_pointerNearBottom));
    const QSize bar = m_marksBar->size();
    const int canvasWidth = canvasSize(false).width();
    // Centred on the canvas but set 4 pixels above the bottom of the widget, which can lie below
    // the canvas in a tall window.
    m_marksBar->move(canvasOrigin().x() + (canvasWidth - bar.width()) / 2, height() - bar.height() - 4);
    m_marksBar->setVisible(shown);
    if (shown)
        m_marksBar->raise();
}

void PageView::mouseMoveEvent(QMouseEvent* event)
{
    // The bar in mode 1 comes up when the pointer nears the view's bottom.
    const bool near = event->position().y() > height() - 2 * (m_marksBar ? m_marksBar->height() : 0);
    if (near != m_pointerNearBottom) {
        m_pointerNearBottom = near;
        placeMarksBar();
    }
    QWidget::mouseMoveEvent(event);
}

void PageView::moveTo(const Position& position)
{
    m_position = position;
    if (m_layout == Full && !m_hints)
        m_position.page = oddPageOf(m_position.page);
    showPositionInBar();
    if (!m_host.reciting())
        m_host.clearRecitationAyaId();
    RequestPage(0, false, true);
}

PageView::Position PageView::positionAtPage(int page) const
{
    const pageview::Destination d = m_navigation.atPage(page);
    // Sura and juz are those at the top of the page, while the aya is carried over unchanged.
    return {d.sura, d.page, d.juz, m_position.aya};
}

void PageView::Move(const pageview::Destination& d)
{
    // Compared before moveTo overwrites the position. In the one-aya layout a new sura starts at
    // aya 1, whereas a move within the same sura keeps the aya.
    const bool newSura = d.sura != m_position.sura;
    Position p{d.sura, d.page, d.juz, m_layout == OneAya && newSura ? 1 : m_position.aya};
    if (m_layout == OneAya && newSura)
        m_bar->listAyas(m_host.tables().suraRecord(d.sura - 1).ayas);
    moveTo(p);
    // The scroll target must be set after moveTo, whose request resets m_pendingScroll in the wide
    // layout. An aya takes precedence over a fraction.
    if (d.scrollAya > 0)
        ScrollToAya(d.scrollSura, d.scrollAya);
    else if (d.scrollFraction >= 0)
        m_pendingScroll = d.scrollFraction;
}

void PageView::Move(const NavigationTarget& target)
{
    const ViewPosition& t = target.position;
    // A negative field in the target leaves that part of the position as it is. Sura, juz and aya
    // arrive as 0-based indexes, the page as a 1-based number.
    Position p = m_position;
    if (t.suraIndex >= 0)
        p.sura = t.suraIndex + 1;
    if (t.page >= 0)
        p.page = t.page;
    if (t.juzIndex >= 0)
        p.juz = t.juzIndex + 1;
    if (t.ayaIndex >= 0)
        p.aya = t.ayaIndex + 1;
    if (m_layout == OneAya && p.sura != m_position.sura)
        m_bar->listAyas(m_host.tables().suraRecord(p.sura - 1).ayas);
    moveTo(p);
    // Raised to at least 0, because a negative m_pendingScroll means that no scroll is waiting.
    if (target.scrollFraction)
        m_pendingScroll = std::max(0.0, *target.scrollFraction);
}

void PageView::showPositionInBar()
{
    m_bar->selectSura(m_position.sura - 1);
    m_bar->selectJuz(m_layout == OneAya ? m_position.aya - 1 : m_position.juz - 1);
    // The field shows a facing pair's even page.
    const bool facing = m_layout == Full && !m_hints;
    // A pair held as page 255 shows 256, and 603 shows 604, the highest number the field gets
    // here.
    m_bar->setPageText(facing ? std::min(m_position.page + 1, 604) : m_position.page);
    if (facing) {
        const pageview::Destination odd = m_navigation.atPage(oddPageOf(m_position.page));
        m_bar->showLabels(QStringLiteral("%1 - %2").arg(m_host.tables().suraName(odd.sura - 1)).arg(odd.sura), odd.juz,
                          odd.page);
    }
}

void PageView::placeBar()
{
    const bool full = m_layout == Full;
    // The canvas width leaves out the scroll bar's 16 pixels, which are added back where that
    // strip is shown.
    m_bar->place(m_layout, m_hints, m_scale, canvasOrigin().x(), canvasSize(full).width() + (full ? 0 : 16));
    placeMarksBar();
}

int PageView::GetPageNumber() const
{
    // Reads the field, not m_position: for facing pages it is the even page, and text that is not
    // a number gives 0.
    return m_bar->pageText().toInt();
}

// Changes just the field; the move happens when GoToPageInField reads it back.
void PageView::AddToPage(int delta)
{
    if (const std::optional<int> page = pageview::steppedPage(GetPageNumber(), delta))
        m_bar->setPageText(*page);
}

void PageView::GoToPageInField()
{
    // The field plays no part in the one-aya layout, which draws the current aya again.
    if (m_layout == OneAya) {
        RequestPage(0, false, true);
        return;
    }
    const int n = pageview::committedPage(m_bar->pageText());
    // With facing pages, 256 in the field becomes position 255, and showPositionInBar then writes
    // 256 back.
    m_position = positionAtPage(m_layout == Full && !m_hints ? oddPageOf(n) : n);
    showPositionInBar();
    RequestPage(0, false, true);
}

void PageView::ScrollToAya(int sura, int aya)
{
    short page = 0;
    short line = 0;
    Qalora::getIyaInfo(static_cast<short>(sura), static_cast<short>(aya), &page, &line);
    m_pendingScroll = std::max(0.0, (line - 1.2) / 15);
    update();
}

void PageView::ShowSuraHeader(int suraIndex, bool labelOnly)
{
    if (labelOnly) {
        const pageview::Destination odd = m_navigation.atPage(oddPageOf(m_position.page));
        m_bar->showLabels(QStringLiteral("%1 - %2").arg(m_host.tables().suraName(suraIndex)).arg(suraIndex + 1), odd.juz, odd.page);
    } else {
        m_bar->selectSura(suraIndex);
    }
    // The sura changes without a drawing request, and page and juz stay as they were.
    m_position.sura = suraIndex + 1;
}

void PageView::stepAya(int delta)
{
    // The position must hold a valid sura. Before the first aya of the first sura and after the
    // last of the last, the step returns without a request.
    const int count = m_host.tables().suraRecord(m_position.sura - 1).ayas;
    const int aya = m_position.aya + delta;
    if (aya >= 1 && aya <= count) {
        m_position.aya = aya;
        m_bar->selectJuz(aya - 1);
    } else if (delta > 0 && m_position.sura < QuranTables::kSuras) {
        // On from the last aya of a sura to the first of the next.
        enterSura(m_position.sura + 1, 1);
    } else if (delta < 0 && m_position.sura > 1) {
        // Back from the first aya of a sura to the last of the one before.
        enterSura(m_position.sura - 1, m_host.tables().suraRecord(m_position.sura - 2).ayas);
    } else {
        return;
    }
    if (!m_host.reciting())
        m_host.clearRecitationAyaId();
    RequestPage(0, false, true);
}

bool PageView::handleCommand(int id)
{
    const bool facing = m_layout == Full && !m_hints;
    const bool oneAya = m_layout == OneAya;
    const int page = m_position.page;
    // An empty answer means that the command leads nowhere from here. Such a command still counts
    // as handled.
    auto go = [this](const std::optional<pageview::Destination>& d) {
        if (d)
            Move(*d);
    };
    switch (id) {
    case cmd::NextPage:
    case cmd::PreviousPage: {
        if (oneAya) {
            stepAya(id == cmd::NextPage ? 1 : -1);
            return true;
        }
        // A pair is two pages, so 256 in the field becomes 258, and from 604 the next step wraps
        // to 2, which opens page 1.
        const int step = facing ? 2 : 1;
        AddToPage(id == cmd::NextPage ? step : -step);
        if (!m_host.reciting())
            m_host.clearRecitationAyaId();
        GoToPageInField();
        return true;
    }
    case cmd::StartOfSura: {
        pageview::Destination d = m_navigation.startOfSura(m_position.sura);
        // Set before the move, because Move keeps the current aya when the sura does not change.
        if (oneAya)
            m_position.aya = 1;
        go(d);
        return true;
    }
    case cmd::NextSura:
        // The field's number is passed rather than the position's page, as the facing rules expect
        // the even page of the pair.
        go(m_navigation.nextSura(m_position.sura, facing, GetPageNumber()));
        return true;
    case cmd::PreviousSura:
        go(m_navigation.previousSura(m_position.sura, facing, GetPageNumber()));
        return true;
    case cmd::StartOfJuz:
        // Uses the juz at the top of the page, which may differ from the one held in m_position.
        go(m_navigation.startOfJuz(m_navigation.atPage(page).juz));
        return true;
    case cmd::NextJuz:
        // The juz list holds ayas in this layout, so its step commands go aya by aya.
        if (oneAya)
            stepAya(1);
        else
            go(m_navigation.nextJuz(m_position.juz, page));
        return true;
    case cmd::PreviousJuz:
        if (oneAya)
            stepAya(-1);
        else
            go(m_navigation.previousJuz(m_position.juz));
        return true;
    case cmd::StartOfHizb:
        go(m_navigation.startOfHizb(page));
        return true;
    case cmd::NextHizb:
        go(m_navigation.nextHizb(page));
        return true;
    case cmd::PreviousHizb:
        go(m_navigation.previousHizb(page));
        return true;
    case cmd::StartOfQuarter:
        go(m_navigation.startOfQuarter(page));
        return true;
    case cmd::NextQuarter:
        go(m_navigation.nextQuarter(page));
        return true;
    case cmd::PreviousQuarter:
        go(m_navigation.previousQuarter(page));
        return true;
    default:
        return false;
    }
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
        handleCommand(cmd::NextPage);
        return;
    case Qt::Key_PageUp:
        handleCommand(cmd::PreviousPage);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        m_host.focusToolColumn();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PageView::paintNow()
{
    // Paints before returning, where update would wait for the event loop, so it belongs on the
    // widget's own thread.
    repaint();
}

void PageView::drawingFailed(const std::string& what)
{
    // The text is copied into the queued call, so m_failure is set on the view's own thread, where
    // painting reads and clears it.
    QMetaObject::invokeMethod(
        this,
        [this, text = QString::fromStdString(what)] {
            m_failure = text;
            update();
        },
        Qt::QueuedConnection);
}

void PageView::invalidate()
{
    // Called from the renderer's worker too: the repaint is queued to this
    // window's own thread, and dropped if the window is gone.
    QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const double scale = viewScale(event->size());
    if (scale <= 0)
        return;
    // The backgrounds were made in pixels for the former size. A new drawing is requested only if
    // the scale changed; a window that merely grew wider still needs its bars placed again, as the
    // canvas moves to stay centred.
    m_backgrounds.clear();
    if (scale != m_scale) {
        m_scale = scale;
        RequestPage(0, true, false);
    }
    placeBar();
}

void PageView::wheelEvent(QWheelEvent* event)
{
    if (m_layout == Full || !m_scrollBar->isVisible())
        return;
    // Rotation toward the reader moves the page up, 40 pixels a notch in
    // the bar's steps of 5.
    const int lines = std::max(1, logical(kWheelPixels) / static_cast<int>(CScrollBarDlg::kLinePixels));
    for (int i = 0; i < lines; ++i)
        event->angleDelta().y() < 0 ? m_scrollBar->LineDown() : m_scrollBar->LineUp();
}

int PageView::mainImageHeight()
{
    // Held just for the measurement and released on return; compose takes the lock again for the
    // drawing. With no image the height is 0.
    const std::lock_guard lock(m_bitmaps.lock());
    return shownImage().height();
}

void PageView::placeScrollBar()
{
    // Measured on every paint: the image may arrive at any time.
    if (m_layout == Full)
        return;
    const int imageHeight = mainImageHeight();
    const int visible = logical(kVisibleHeight);
    m_scrollBar->setGeometry(QRect(canvasOrigin(), QSize(16, logical(580))));
    // The range is the image height and the page size the visible height. It is sent on only when
    // it differs, as this runs with each paint.
    const skins::ScrollInfo info{0, imageHeight, visible, 0};
    const bool changed = m_scrollBar->GetScrollInfo() != info;
    if (changed)
        m_scrollBar->SetScrollInfo(info);
    m_scrollBar->setEnabled(imageHeight > visible);
    // With no image yet the fraction stays for a later paint. Once there is one, 0.26 of a maximum
    // offset of 400 becomes 104 pixels, and the fraction is spent. This comes after the new range
    // has been set, since the maximum is taken from the bar.
    if (m_pendingScroll >= 0 && imageHeight > 0) {
        m_scrollOffset = static_cast<int>(m_pendingScroll * m_scrollBar->maximumOffset());
        m_pendingScroll = -1;
    }
    // The bar answers with the offset it can show, which the view takes.
    if (changed || m_scrollBar->offset() != m_scrollOffset)
        m_scrollBar->SetOffset(m_scrollOffset);
}
