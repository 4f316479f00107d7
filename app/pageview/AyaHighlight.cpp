// The page view's aya selection and highlight: a click selects the
// recitation segment under it, and every paint marks the segment selected or
// being recited, in lines under its text or, while a dimmed recitation
// plays, as the segment's own band in full colour. Hit-tests and positions
// read the engine's last drawing, through the renderer's engine lock.

#include "PageView.h"

#include "NavigationBar.h"
#include "ViewGeometry.h"
#include "skins/ScrollBarDlg.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using namespace pageview;

namespace {

// The hints' shorter window on the wide page, logical units.
constexpr double kHintsVisibleHeight = 355;
// The XOR pen of the wide and one-aya layouts, and the facing pages' pen.
constexpr std::uint32_t kHighlightXor = 0xE6FF00;
constexpr std::uint32_t kHighlightPen = 0x0000FF;

} // namespace

// Turns a window point into the coordinates that placeOf answers in. drawHighlight adds the same
// canvas origin and the same 16 pixels back for m_highlightLines, so the two have to change
// together.
QPoint PageView::offscreen(QPoint window) const
{
    return window - canvasOrigin() - QPoint(m_layout == Full ? 0 : 16, 0);
}

// Answers where a page's picture starts, the area it is clipped to and how far it is scrolled, or
// nothing when the page is not on view. The numbers are logical units multiplied by m_scale;
// hit-tests, bands and lines all start from this one answer.
std::optional<PageView::PagePlace> PageView::placeOf(short page) const
{
    const double s = m_scale;
    auto at = [s](double x, double y) { return QPoint(px(x, s), px(y, s)); };
    if (m_layout == Full) {
        if (m_hints)
            return page == m_currentPage ? std::optional(PagePlace{at(95, 12), page, scaledRect(95, 18, 423, 578, s), 0})
                                         : std::nullopt;
        // The odd page on the right, the even page on the left.
        const short odd = static_cast<short>(oddPageOf(m_position.page));
        // With 5 as the odd page, page 5 starts at (374, 12) and page 6 at (46, 12) before
        // scaling. Full layout has no scrolling, hence the 0 in each of its places.
        if (page == odd)
            return PagePlace{at(374, 12), odd, scaledRect(372, 18, 698, 578, s), 0};
        if (page == odd + 1)
            return PagePlace{at(46, 12), page, scaledRect(44, 18, 370, 578, s), 0};
        return std::nullopt;
    }
    // One page image: the one-aya image stands for the aya's page.
    if (page != m_currentPage)
        return std::nullopt;
    switch (variant()) {
    case WideHints:
        // In the one-aya layout the scroll is given as 0 here, whatever m_scrollOffset holds.
        return PagePlace{at(156, 35), page, scaledRect(156, 35, 712, 35 + kHintsVisibleHeight, s),
                         m_layout == OneAya ? 0 : m_scrollOffset};
    case WideLegend:
        return PagePlace{at(156, 35), page, scaledRect(156, 35, 712, 570, s), m_layout == OneAya ? 0 : m_scrollOffset};
    default:
        return PagePlace{at(96, 33), page, scaledRect(96, 34, 714, 570, s), m_scrollOffset};
    }
}

// Tests the clipped area of a page and not its picture, so a point on a scrolled-away part finds
// no page. Without facing pages the loop runs once and the second entry of the array is not looked
// at.
std::optional<PageView::PagePlace> PageView::pageAt(QPoint at) const
{
    const short odd = static_cast<short>(oddPageOf(m_position.page));
    const bool facing = m_layout == Full && !m_hints;
    const short pages[] = {facing ? odd : m_currentPage, static_cast<short>(odd + 1)};
    for (int i = 0; i < (facing ? 2 : 1); ++i)
        if (const std::optional<PagePlace> place = placeOf(pages[i]); place && place->area.contains(at))
            return place;
    return std::nullopt;
}

// Walks back from the id before this one to the nearest stop and answers the id after it. With
// stops at 4 and 7, id 6 gives 5; id 1 gives 1, because the walk ends at 0.
long PageView::segmentStart(long id) const
{
    long k = id - 1;
    while (k >= 1 && !m_host.readerStops(k))
        --k;
    return k + 1;
}

// An id that is itself a stop ends its own segment; with stops at 4 and 7, id 6 gives 7. The walk
// has no upper bound of its own, so it relies on readerStops being true at some id from here on.
long PageView::segmentEnd(long id) const
{
    long e = id;
    while (!m_host.readerStops(e))
        ++e;
    return e;
}

void PageView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_host.recitationBusy()) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = offscreen(event->position().toPoint());
    const std::optional<PagePlace> place = pageAt(at);
    if (!place)
        return;
    short section = -1;
    bool flag = false;
    // The engine counts from the page picture's own corner, so the origin is taken off and the
    // scrolled rows are added. A click 100 rows below the origin with a scroll of 40 asks for row
    // 140.
    const bool hit = m_renderer.useEngine()->hitTest(place->page, at.x() - place->origin.x(),
                                                     at.y() + place->scroll - place->origin.y(), &section, &flag);
    if (!hit || section < 0)
        return;
    // Sections count from 0 and recitation ids from 1: section 41 is id 42. The same step of one
    // is taken back wherever an id goes to the engine.
    const long clicked = section + 1;
    const long first = segmentStart(clicked);
    // A second click on the selected segment clears it.
    if (m_host.recitationAyaId() == first) {
        m_host.selectRecitationAya(-1, clicked);
        update();
        return;
    }
    // The selection is kept as the segment's first id, which is why the test for a second click
    // compares with first and not with the id clicked.
    m_host.selectRecitationAya(first, clicked);
    const auto [sura, aya] = m_host.ayaOfId(first);
    short page = 0;
    short line = 0;
    Qalora::getIyaInfo(static_cast<short>(sura), static_cast<short>(aya), &page, &line);
    ShowSuraHeader(sura - 1, m_layout == Full && !m_hints && page % 2 == 1);
    update();
}

// Makes the picture that replaces the aya image while a recitation plays in the one-aya layout. It
// is drawn again when the key changes, so any new input that should alter the picture has to join
// the key.
void PageView::drawRecitedSegment()
{
    const long id = m_host.recitationAyaId();
    if (m_layout != OneAya || !m_host.reciting() || id < 0)
        return;
    const int width = logical(textWidthBase());
    const RecitedKey key{id - 1, segmentEnd(id) - 1, m_basmalaPending, m_wordsHidden, width};
    // The picture is tested along with the key: a failed drawing leaves the key set and the
    // picture empty, and the next call then tries again.
    if (key == m_recitedKey && m_recitedImage)
        return;
    m_recitedKey = key;
    PageStyle style{.width = width, .size = static_cast<int>(width * 1.3), .ink = m_options.textColour,
                    .background = kPageColour, .level = static_cast<char>(m_tajweedMarks ? 1 : 0),
                    .markFilter = m_options.tajweedMarks, .colourFilter = m_options.diacritics, .centreLines = true,
                    .words = !m_wordsHidden};
    try {
        const MTSQTEngine::EngineUse engine = m_renderer.useEngine();
        // A pending basmala is drawn in place of the segment. Clearing the flag changes the key,
        // which brings the segment's own picture on the next call.
        if (key.basmala) {
            style.level = 3;
            m_recitedImage = engine->DrawBasmala(style);
        } else {
            m_recitedImage = engine->DrawSection(static_cast<short>(key.first), static_cast<short>(key.last), style, nullptr);
        }
    } catch (const std::exception& e) {
        // Damaged data: the aya image of the renderer stays in its place.
        m_recitedImage.reset();
        m_failure = QString::fromUtf8(e.what());
    }
    m_scrollOffset = 0;
}

// Moves the view once for each time the flag is raised. While the page is still being drawn the
// flag stays up, so a later call can do the work.
void PageView::scrollToHighlight()
{
    const long id = m_host.recitationAyaId();
    if (!m_scrollToHighlight || id < 0 || m_layout == Full)
        return;
    if (m_layout == OneAya && m_host.reciting()) {
        // The image is the segment itself, from its top.
        m_scrollToHighlight = false;
        m_scrollOffset = 0;
        m_scrollBar->SetOffset(0);
        return;
    }
    // Wait for the page that the renderer is drawing.
    const int imageHeight = mainImageHeight();
    if (imageHeight <= 0 || m_renderer.state() != MTSQTEngine::kStopped)
        return;
    // Lowered before the engine is asked, so a segment without a position is given up and not
    // asked for again.
    m_scrollToHighlight = false;
    SectionSpan_ spans[SectionPosition_::kMaxSpans];
    SectionPosition_ position{0, 0, spans};
    if (!m_renderer.useEngine()->getSectionPosition(static_cast<short>(id - 1), static_cast<short>(segmentEnd(id) - 1),
                                                    &position, false)
        || position.count <= 0)
        return;
    // One line is taken as a fifteenth of the picture, 60 rows of 900, and is left free above the
    // segment.
    const int line = imageHeight / 15;
    const int top = spans[0].baseline2;
    const int bottom = spans[position.count - 1].baseline2;
    const int visible = logical(m_hints ? kHintsVisibleHeight : kVisibleHeight);
    // A segment wholly in view does not move the page. With 560 rows visible from offset 0, a
    // segment from 640 to 700 runs past the end, so the offset becomes 640 - 60 = 580, or the
    // scroll bar's maximum if that is less.
    if (bottom > m_scrollOffset + visible || top < m_scrollOffset) {
        m_scrollOffset = std::clamp(top - line, 0, m_scrollBar->maximumOffset());
        m_scrollBar->SetOffset(m_scrollOffset);
    }
}

// Works out what to mark without painting. An empty place means nothing is to be drawn; otherwise
// the result holds either the segment's band or a line for each span.
PageView::Highlight PageView::highlight()
{
    Highlight h;
    const long id = m_host.recitationAyaId();
    // In the one-aya layout a recitation's image is the segment alone.
    if (id < 0 || (m_layout == OneAya && m_host.reciting()))
        return h;
    const long last = segmentEnd(id);
    const short first = static_cast<short>(id - 1);
    const short lastSection = static_cast<short>(last - 1);
    h.xorPen = m_layout != Full;
    // The band of the segment in full colour shows its words: not while
    // they are hidden.
    if (m_host.reciting() && m_renderer.dimmed() && !m_wordsHidden && m_layout != OneAya) {
        const auto [sura, aya] = m_host.ayaOfId(id);
        short page = 0;
        short line = 0;
        Qalora::getIyaInfo(static_cast<short>(sura), static_cast<short>(aya), &page, &line);
        // The band goes on the page of the segment's first aya; when that page is not on view,
        // neither band nor lines are given.
        h.place = placeOf(page);
        if (!h.place)
            return h;
        long top = 0;
        h.section = m_renderer.useEngine()->getSection(first, lastSection, m_options.textColour, kPageColour,
                                                        m_tajweedMarks ? 1 : 0, m_options.tajweedMarks,
                                                        m_options.diacritics, false, &top, false);
        // The band's top counts in rows of the whole page picture, so it is moved by the origin
        // and back by the scroll, as the lines are below.
        h.sectionAt = h.place->origin + QPoint(0, static_cast<int>(top) - h.place->scroll);
        return h;
    }
    SectionSpan_ spans[SectionPosition_::kMaxSpans];
    SectionPosition_ position{0, 0, spans};
    if (!m_renderer.useEngine()->getSectionPosition(first, lastSection, &position, false))
        return h;
    // Outside the Full layout placeOf knows just m_currentPage, and the one-aya image stands for
    // that page, so the page in the engine's answer is not used there.
    h.place = placeOf(m_layout == OneAya ? m_currentPage : position.page);
    if (!h.place)
        return h;
    const QPoint o = h.place->origin - QPoint(0, h.place->scroll);
    for (int i = 0; i < position.count; ++i)
        h.lines.emplace_back(o + QPoint(spans[i].rightX, spans[i].baseline), o + QPoint(spans[i].leftX, spans[i].baseline2));
    return h;
}

// Paints the result of highlight() and keeps its lines in window coordinates. The old lines are
// dropped before the first return, so none outlive a highlight that has gone.
void PageView::drawHighlight(QPainter& p, const Highlight& h)
{
    const QPoint window = canvasOrigin() + QPoint(m_layout == Full ? 0 : 16, 0);
    m_highlightLines.clear();
    if (!h.place)
        return;
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(QRectF(h.place->area), 22 * m_scale, 22 * m_scale);
    p.setClipPath(clip);
    if (h.section) {
        // Without the shrunk band's darkened last row and column.
        const QImage band = h.section->image();
        p.drawImage(h.sectionAt, band, QRect(0, 0, band.width() - 1, band.height() - 1));
    } else if (h.xorPen) {
        // Without smoothing the pen inverts whole pixels. Partly covered edge pixels would
        // otherwise be combined with a blended pen colour.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QPen(colourRef(kHighlightXor), 2));
    } else {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(colourRef(kHighlightPen), 1));
    }
    for (const QLine& line : h.lines) {
        p.drawLine(line);
        m_highlightLines.push_back(line.translated(window));
    }
    p.restore();
}

// Takes the position into another sura, giving the bar that sura's aya count before the position
// is shown in it. The sura is 1-based here and 0-based in suraRecord.
void PageView::enterSura(int sura, int aya)
{
    m_position.sura = sura;
    m_position.aya = aya;
    m_bar->listAyas(m_host.tables().suraRecord(sura - 1).ayas);
    showPositionInBar();
    // A recitation that enters a sura but the first and the ninth opens it
    // with the basmala.
    if (m_host.reciting() && aya == 1 && sura != 1 && sura != 9 && m_host.startsWithBasmala())
        setBasmalaPending(true);
}

void PageView::recitationStarting()
{
    // Set before the page is requested, because the renderer reads the dimming when it puts
    // together the style of a drawing.
    m_renderer.setDimmed(m_options.dimWhileReciting);
    if (m_layout == OneAya)
        m_scrollOffset = 0;
    m_scrollToHighlight = true;
    update();
    RequestPage(0, true, false);
    m_basmalaPending = false;
}

void PageView::setWordsHidden(bool hidden)
{
    // An unchanged setting returns before it can cost another drawing of the page.
    if (hidden == m_wordsHidden)
        return;
    m_wordsHidden = hidden;
    m_renderer.setWordsHidden(hidden);
    RequestPage(0, true, false);
    update();
}

void PageView::recitationStopping()
{
    m_renderer.setDimmed(false);
    m_recitedImage.reset();
    // The key goes with the picture, so the next recitation starts from an empty pair.
    m_recitedKey = {};
    if (m_layout == OneAya) {
        m_scrollOffset = 0;
        m_scrollBar->setEnabled(true);
    }
    m_scrollToHighlight = true;
    update();
}

void PageView::setNavigationEnabled(bool enabled)
{
    m_bar->setControlsEnabled(enabled);
}

void PageView::setBasmalaPending(bool pending)
{
    m_basmalaPending = pending;
    update();
}

// Brings the segment being recited into view: the one-aya layout requests its aya, a page already
// shown gets its sura header and a repaint, and any other page is moved to.
void PageView::showRecitationAya(long id)
{
    const auto [sura, aya] = m_host.ayaOfId(id);
    short page = 0;
    short line = 0;
    Qalora::getIyaInfo(static_cast<short>(sura), static_cast<short>(aya), &page, &line);
    m_scrollToHighlight = true;
    if (m_layout == OneAya) {
        if (sura != m_position.sura)
            enterSura(sura, aya);
        else if (aya != m_position.aya)
            m_position.aya = aya;
        m_bar->selectJuz(aya - 1);
        RequestPage(0, false, true);
        update();
        return;
    }
    const bool facing = m_layout == Full && !m_hints;
    const int odd = oddPageOf(m_position.page);
    // With facing pages either page of the pair counts as shown: 5 and 6 when the odd page is 5.
    const bool shown = facing ? page == odd || page == odd + 1 : page == m_currentPage;
    if (shown) {
        ShowSuraHeader(sura - 1, facing && page % 2 == 1);
        update();
        return;
    }
    // The page of the segment, with the sura being recited and the page's juz.
    moveTo({sura, page, m_navigation.atPage(page).juz, m_position.aya});
}
