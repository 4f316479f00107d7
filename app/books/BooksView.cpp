/*
 * Shows one page of a book by asking a background renderer for a bitmap and painting whichever
 * bitmap is there. Page turns, resizes, changes of fit and page links all go through GoToPage,
 * which resets what belongs to the old page and then makes the request. The renderer's worker
 * calls refreshPageState to fetch the page's links, and news for the window travels back in queued
 * calls. The bitmaps have one lock and the links and message another, while the requested page
 * number crosses threads as an atomic.
 */
#include "BooksView.h"

#include "BookCatalogue.h"
#include "BooksHost.h"
#include "PlayAudioDlg.h"

#include "pageview/FolioBookEngine.h"
#include "skins/ScrollBarDlg.h"

#include "pixkit/FileException.h"
#include "qalora/CodePage1256.h"

#include <QAccessible>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The page colour, and the same as the engine's 0x00BBGGRR.
const QColor kPaper(255, 255, 230);
// 230 is hex E6 and stands in the blue byte. Both constants must change together, or the page
// would differ in colour from the window around it.
constexpr std::uint32_t kPaperBgr = 0x00E6FFFF;

// Modes 0 to 2 have a slot each and every other mode falls into slot 3, so the result always fits
// the four entries of m_lastPages.
int slotOf(int mode)
{
    return mode >= books::MemorisationMode && mode <= books::CurriculumMode ? mode : 3;
}

} // namespace

CBooksView::CBooksView(MTSQTEngine& renderer, BooksHost& host, QWidget* parent)
    : QWidget(parent), m_renderer(renderer), m_host(host)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_scrollBar = new CScrollBarDlg(this);
    m_scrollBar->hide();
    m_speaker = new CPlayAudioDlg(host.skins(), host, this);
}

bool CBooksView::event(QEvent* event)
{
    if (event->type() != skins::kScrollOffsetEvent)
        return QWidget::event(event);
    // Fitted to height the page does not scroll, so whatever offset the bar reports counts as 0.
    const int offset = m_fitMode == FitWidth ? static_cast<skins::ScrollOffsetEvent*>(event)->offset() : 0;
    if (offset != m_scroll) {
        m_scroll = offset;
        update();
    }
    return true;
}

void CBooksView::setBook(FolioBookEngine* engine, int mode, int pageCount, books::Numbering numbering)
{
    m_engine = engine;
    m_mode = mode;
    m_pageCount = pageCount;
    m_numbering = numbering;
    // Only recalls the page of this mode. Nothing is requested until GoToPage, which checks the
    // number against the new page count.
    m_page = lastPage(mode);
    m_hits.clear();
    m_speaker->forgetFailures();
    {
        const std::lock_guard lock(m_stateLock);
        m_links.clear();
        m_message.clear();
    }
    if (engine) {
        // The callback stays with the engine, which this view does not own, so the queued part
        // checks the guarded pointer before it touches the view.
        QPointer<CBooksView> self(this);
        engine->use([self](Folio& folio) {
            folio.setMessage([self](const std::string& message) {
                // Told on the worker: shown on the window's thread.
                QMetaObject::invokeMethod(self, [self, message] {
                    if (self)
                        self->setMessage(message);
                }, Qt::QueuedConnection);
            });
            return 0;
        });
    }
}

int CBooksView::lastPage(int mode) const
{
    return m_lastPages[slotOf(mode)];
}

int CBooksView::pageLeft() const
{
    if (m_fitMode == FitWidth)
        return kScrollBarWidth;
    const std::lock_guard lock(m_bitmaps.lock());
    // A window 800 wide with a page of 500 gives 400 - 250 = 150. paintEvent works out the same x
    // for itself, and the two must agree or clicks would miss their links.
    return m_bitmaps.page ? width() / 2 - m_bitmaps.page->width() / 2 : 0;
}

bool CBooksView::GoToPage(int page, bool force, bool ignoreCount, bool resetScroll)
{
    if (!m_engine || page <= 0 || (page > m_pageCount && !ignoreCount))
        return false;
    m_host.stopLinkSound();
    unsetCursor();
    m_hits.clear();
    // Read while m_page still names the old page, and only for a screen reader, since it takes the
    // page's text from the engine.
    const QString before = QAccessible::isActive() ? accessibleText() : QString();
    m_page = page;
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, before, accessibleText());
        QAccessible::updateAccessibility(&changed);
    }
    m_host.bookPageShown(page, m_numbering.label(page));
    m_speaker->SetPage(page);
    {
        // The old picture is blanked so that it does not stand under the new page number. This
        // comes before the request, so a fresh bitmap cannot be wiped.
        const std::lock_guard lock(m_bitmaps.lock());
        if (m_bitmaps.page)
            m_bitmaps.page->image().fill(kPaper);
    }
    {
        const std::lock_guard lock(m_stateLock);
        m_message.clear();
    }
    requestPage(force);
    m_lastPages[slotOf(m_mode)] = page;
    if (resetScroll) {
        m_scroll = 0;
        m_scrollBar->SetOffset(0);
        // Makes the next paint give the bar its range again even if the new page is as tall as the
        // old.
        m_newPage = true;
    }
    update();
    return true;
}

void CBooksView::requestPage(bool force)
{
    const bool byWidth = m_fitMode == FitWidth;
    const int size = byWidth ? width() - kScrollBarWidth : height();
    // Stored before the request, because the worker may read it in refreshPageState as soon as the
    // request is made.
    m_requested.store(m_page);
    m_renderer.RequestBookPage(static_cast<short>(m_page), size, kPaperBgr, 0, this, false, force, byWidth);
}

void CBooksView::SetFitMode(FitMode mode)
{
    m_fitMode = mode;
    m_scrollBar->setVisible(mode == FitWidth);
    m_scrollBar->setGeometry(0, 0, kScrollBarWidth, height());
    // The page stays, but its bitmap is sized by the width in one mode and by the height in the
    // other, so it has to be asked for again.
    GoToPage(m_page, true, false, true);
}

void CBooksView::SetHighlights(std::vector<PixRect> hits)
{
    m_hits = std::move(hits);
    if (!m_hits.empty() && m_fitMode == FitWidth) {
        // The first hit a little below the top, when it is out of view.
        const PixRect& first = m_hits.front();
        // In a window 600 high a hit at 1000 scrolls to 850 and stands 150 below the top; one near
        // the page's start stops at 0.
        if (first.top < m_scroll || first.bottom > m_scroll + height())
            m_scrollBar->SetOffset(std::max(0, first.top - height() / 4));
    }
    update();
}

int CBooksView::pageHeight() const
{
    const std::lock_guard lock(m_bitmaps.lock());
    return m_bitmaps.page ? m_bitmaps.page->height() : 0;
}

void CBooksView::SetScrollRatio(double ratio)
{
    if (m_fitMode != FitWidth)
        return;
    // The ratio applies to the bitmap held now: 0.25 of a height of 2000 scrolls to 500, and
    // without a bitmap the offset is 0.
    const int h = pageHeight();
    m_scrollBar->SetScrollInfo({0, h, height(), 0});
    m_scrollBar->SetOffset(static_cast<int>(ratio * h));
}

std::vector<books::PageLink> CBooksView::links() const
{
    // Callers get a copy, so an index found in it stays valid when the worker replaces the list.
    const std::lock_guard lock(m_stateLock);
    return m_links;
}

QString CBooksView::message() const
{
    const std::lock_guard lock(m_stateLock);
    return m_message;
}

void CBooksView::setMessage(const std::string& message)
{
    {
        const std::lock_guard lock(m_stateLock);
        m_message = QString::fromUtf8(message);
    }
    update();
}

void CBooksView::paintNow()
{
    repaint();
}

void CBooksView::invalidate()
{
    // Widgets may be updated only on their own thread; queuing the call lets the worker use it.
    QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
}

void CBooksView::refreshPageState()
{
    // On the worker, between the passes: the engine is free.
    if (!m_engine)
        return;
    // The worker reads the atomic and not m_page, which the window's thread changes without a
    // lock.
    const short page = static_cast<short>(m_requested.load());
    // The engine's work is done before the lock is taken, so painting does not wait on m_stateLock
    // for it.
    std::vector<books::PageLink> links =
        m_engine->use([page](Folio& folio) { return books::scaledLinks(folio.getpageLinks(page), folio.getScale()); });
    {
        const std::lock_guard lock(m_stateLock);
        m_links = std::move(links);
    }
    QMetaObject::invokeMethod(this, [this] { emit linksChanged(); }, Qt::QueuedConnection);
}

void CBooksView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_scrollBar->setGeometry(0, 0, kScrollBarWidth, height());
    placeSpeaker();
    // The scroll position is kept on a resize, and a hidden window or one without a book asks for
    // nothing.
    if (m_engine && isVisible())
        GoToPage(m_page, false, false, false);
}

void CBooksView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kPaper);
    const std::lock_guard lock(m_bitmaps.lock());
    if (m_bitmaps.page) {
        // The underlines go on a copy; drawn on the shared bitmap they would remain after the hits
        // are cleared.
        QImage page = m_bitmaps.page->image().copy();
        {
            // The search hits are underlined on the page.
            QPainter under(&page);
            under.setPen(QPen(Qt::black, 2));
            for (const PixRect& r : m_hits)
                under.drawLine(r.left, r.bottom, r.right, r.bottom);
        }
        if (m_fitMode == FitHeight) {
            // The page starts one pixel down to leave room for the frame's top line, and toPage
            // takes that pixel off again.
            const QPoint at(width() / 2 - page.width() / 2, 1);
            p.drawImage(at, page);
            p.setPen(Qt::black);
            if (m_mode != books::CurriculumMode)
                p.drawRect(QRect(at - QPoint(1, 1), page.size() + QSize(1, 1)));
        } else {
            const skins::ScrollInfo info{0, page.height(), height(), 0};
            // The height of a bitmap is known only once it has arrived, so the bar is set up here.
            // The test keeps this from happening on each paint.
            if (m_newPage || m_scrollBar->GetScrollInfo() != info) {
                m_newPage = false;
                m_scrollBar->SetScrollInfo(info);
                m_scrollBar->SetOffset(m_scroll);
            }
            p.drawImage(QPoint(kScrollBarWidth, 0), page, QRect(0, m_scroll, page.width(), height()));
        }
    }
    const QString message = [this] {
        // Taken while the bitmap lock is held. Code that needs both must take them in this order,
        // or two threads could block each other.
        const std::lock_guard state(m_stateLock);
        return m_message;
    }();
    if (!message.isEmpty()) {
        p.setPen(Qt::darkRed);
        p.drawText(rect().adjusted(20, 8, -20, 0), Qt::AlignTop | Qt::AlignHCenter, message);
    }
}

QPoint CBooksView::toPage(QPoint at) const
{
    // Fitted to width and scrolled by 300, a click at (116, 40) is (100, 340) on the bitmap.
    return QPoint(at.x() - pageLeft(), at.y() + (m_fitMode == FitWidth ? m_scroll : -1));
}

void CBooksView::wheelEvent(QWheelEvent* event)
{
    if (m_fitMode == FitWidth) {
        // Three of the bar's lines a notch.
        for (int i = 0; i < 3; ++i)
            event->angleDelta().y() > 0 ? m_scrollBar->LineUp() : m_scrollBar->LineDown();
    }
    // Accepted in both modes, so the parent does not get the wheel when the page cannot scroll.
    event->accept();
}

void CBooksView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = toPage(event->position().toPoint());
    const std::vector<books::PageLink> now = links();
    // A link without an action still counts as hovered; only the hand cursor depends on the
    // action.
    m_hover = books::linkAt(now, at.x(), at.y());
    if (m_hover < 0 || !now[static_cast<std::size_t>(m_hover)].action)
        unsetCursor();
    else
        setCursor(Qt::PointingHandCursor);
}

void CBooksView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        clickAt(event->position().toPoint());
}

void CBooksView::clickAt(QPoint where)
{
    const QPoint at = toPage(where);
    const std::vector<books::PageLink> now = links();
    const int hit = books::linkAt(now, at.x(), at.y());
    // The action belongs to the local copy, so it outlives the page change that following it may
    // cause.
    if (hit >= 0 && now[static_cast<std::size_t>(hit)].action)
        follow(*now[static_cast<std::size_t>(hit)].action);
}

void CBooksView::follow(const books::LinkAction& action)
{
    switch (action.kind) {
    case books::LinkAction::Aya:
        m_host.showAyaOfBook(static_cast<int>(action.a), static_cast<int>(action.b));
        break;
    case books::LinkAction::Sound:
        m_host.stopLinkSound();
        m_host.playLinkSound(action.sound);
        break;
    case books::LinkAction::Page: {
        // Page 0 is the book's first page; a page the book lacks does nothing.
        const int page = action.a == 0 ? 1 : static_cast<int>(action.a);
        // This sets the scroll back to the top, so it must come before SetScrollRatio.
        if (!GoToPage(page, true, false, true))
            break;
        // The target's position is in page units: 400 on a page 1600 units high is the ratio 0.25,
        // whatever the size of the bitmap.
        const double unitHeight = m_engine->use([](Folio& folio) { return static_cast<double>(folio.pageHeight()); });
        if (unitHeight > 0)
            SetScrollRatio(static_cast<double>(action.b) / unitHeight);
        break;
    }
    case books::LinkAction::Recite:
        m_host.recitePassage(static_cast<int>(action.a), static_cast<int>(action.b), static_cast<int>(action.c));
        break;
    }
}

void CBooksView::StopSpeaker()
{
    m_speaker->StopSound();
}

void CBooksView::placeSpeaker()
{
    // Placed by the main window's corner, kept inside this window.
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    const int x = window()->width() - CPlayAudioDlg::kFromRight - origin.x();
    const int y = CPlayAudioDlg::kFromTop - origin.y();
    // The inner max keeps the upper bound at 0 or more when the view is smaller than the speaker;
    // std::clamp requires bounds in order.
    m_speaker->move(std::clamp(x, 0, std::max(0, width() - CPlayAudioDlg::kSize)),
                    std::clamp(y, 0, std::max(0, height() - CPlayAudioDlg::kSize)));
}

QString CBooksView::accessibleText() const
{
    if (!m_engine)
        return {};
    QStringList paragraphs;
    try {
        // simplified() folds line breaks and runs of blanks into single spaces, so each paragraph
        // is one line of the joined text.
        for (const std::string& block : m_engine->use([this](Folio& folio) { return folio.pageText(static_cast<short>(m_page)); }))
            paragraphs.push_back(QString::fromStdU16String(decodeCodePage1256(block)).simplified());
    } catch (const FileException&) {
        // A damaged page is told where the page would be; it has no text.
        return {};
    }
    return paragraphs.join(QLatin1Char('\n'));
}
