#include "PageView.h"

#include "ViewGeometry.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

using namespace pageview;

namespace {

// The tajweed bar and the wide page's visible height, logical units.
constexpr double kVisibleHeight = 535;
// Opening pages in the wide layout open this far down their scroll range.
constexpr double kOpeningScroll = 0.26;

} // namespace

PageView::PageView(MTSQTEngine& renderer, PageViewHost& host, const Options& options, QWidget* parent)
    : QWidget(parent), m_renderer(renderer), m_host(host), m_options(options)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->hide();
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        m_scrollOffset = std::max(0, value);
        update();
    });
}

PageView::~PageView() = default;

int PageView::logical(double v) const
{
    return px(v, m_scale);
}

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
    return (m_hints || m_options.tajweedLegend) && m_tajweedMarks ? 556 : 618;
}

void PageView::RequestPage(short page, bool force, bool resetScroll)
{
    if (page == 0)
        page = static_cast<short>(m_position.page);
    m_currentPage = page;
    if (resetScroll && !m_keepScrollOnce)
        m_scrollOffset = 0;
    m_keepScrollOnce = false;
    if (!m_host.reciting())
        m_host.clearRecitationAyaId();
    const int base = textWidthBase();
    PageRequest r{page, 0, logical(base), logical(95), level(), false, force};
    switch (m_layout) {
    case Wide:
        m_scrollToOpening = resetScroll && page <= 2;
        break;
    case OneAya: {
        short ayaPage = 0;
        short line = 0;
        m_renderer.useEngine()->getIyaInfo(static_cast<short>(m_position.sura), static_cast<short>(m_position.aya), &ayaPage,
                                           &line);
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
    m_lastRequest = r;
    m_renderer.RequestQuranPage(r.page, r.aya, r.width, r.height, m_options.textColour, kPageColour, kBarColour, r.level,
                                m_options.tajweedMarks, m_options.diacritics, this, r.twoPages, force);
}

void PageView::SetLayout(Layout layout)
{
    m_previousLayout = m_layout;
    const long recited = m_host.recitationAyaId();
    if (m_layout == OneAya && layout != OneAya) {
        // Back to pages at the aya that was shown, or the one recited.
        const auto [sura, aya] = recited >= 0 ? m_host.ayaOfId(recited) : std::pair{m_position.sura, m_position.aya};
        short page = 0;
        short line = 0;
        m_renderer.useEngine()->getIyaInfo(static_cast<short>(sura), static_cast<short>(aya), &page, &line);
        m_position.sura = sura;
        m_position.page = page;
    } else if (layout == OneAya && m_layout != OneAya) {
        // The recited aya, or the first aya of the page.
        const long id = recited >= 0 ? recited : m_renderer.useEngine()->getFirstSectionId(static_cast<short>(m_position.page)) + 1;
        const auto [sura, aya] = m_host.ayaOfId(id);
        m_position.sura = sura;
        m_position.aya = aya;
    }
    m_layout = layout;
    m_scrollBar->setVisible(layout != Full);
    RequestPage(0, false, true);
}

void PageView::SetHints(bool on)
{
    m_hints = on;
    if (on)
        m_tajweedMarks = true;
    {
        const std::lock_guard lock(m_bitmaps.lock());
        m_bitmaps.main.reset();
        m_bitmaps.sideBar.reset();
    }
    if (m_layout == Full && on && m_position.page % 2 == 0)
        --m_position.page; // the single page with hints is the pair's odd page
    RequestPage(0, false, true);
}

void PageView::SetTajweedMarks(bool on)
{
    m_tajweedMarks = on;
    m_keepScrollOnce = true;
    if (!on)
        m_hints = false;
    RequestPage(0, false, true);
}

void PageView::SetTextColour(std::uint32_t colour)
{
    if (colour == m_options.textColour)
        return;
    m_options.textColour = colour;
    RequestPage(0, true, false);
}

void PageView::moveTo(const Position& position)
{
    m_position = position;
    RequestPage(0, false, true);
}

void PageView::paintNow()
{
    repaint();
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
    m_backgrounds.clear();
    if (scale != m_scale) {
        m_scale = scale;
        RequestPage(0, true, false);
    }
}

void PageView::wheelEvent(QWheelEvent* event)
{
    if (m_layout == Full || !m_scrollBar->isVisible())
        return;
    // Rotation toward the reader moves the page up, one step at a time.
    const int step = event->angleDelta().y() < 0 ? m_scrollBar->singleStep() : -m_scrollBar->singleStep();
    m_scrollBar->setValue(m_scrollBar->value() + step);
}

int PageView::mainImageHeight()
{
    const std::lock_guard lock(m_bitmaps.lock());
    return m_bitmaps.main ? m_bitmaps.main->height() : 0;
}

void PageView::placeScrollBar()
{
    // Measured on every paint: the image may arrive at any time.
    if (m_layout == Full)
        return;
    const int imageHeight = mainImageHeight();
    const int visible = logical(kVisibleHeight);
    m_scrollBar->setGeometry(QRect(canvasOrigin(), QSize(16, logical(580))));
    m_scrollBar->setPageStep(visible);
    m_scrollBar->setSingleStep(std::max(1, logical(40)));
    const QSignalBlocker quiet(m_scrollBar);
    m_scrollBar->setRange(0, std::max(0, imageHeight - visible));
    if (m_scrollToOpening && imageHeight > 0) {
        m_scrollOffset = static_cast<int>(kOpeningScroll * m_scrollBar->maximum());
        m_scrollToOpening = false;
    }
    m_scrollBar->setValue(m_scrollOffset);
}
