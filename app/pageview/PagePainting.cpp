// The page view's painting: each layout and its condition has a background
// made once (frame drawings or plain rounded frames on the page colour),
// over which the page images, bars and footers are set; the drawing is made
// off screen and copied to the window in one go.

#include "PageView.h"

#include "ViewGeometry.h"

#include <QPainter>
#include <QPainterPath>

using namespace pageview;

namespace {

// The ink of the line that stands in for a page that cannot be drawn: the
// navigation bar's labels'.
const QColor kFailureInk(0x1F, 0x5C, 0x58);

QImage view(const DibHandle& dib)
{
    return dib ? dib->image() : QImage();
}

// The part of a shrunk picture from row `top` down that is drawn: its last
// row and column are the filter's darkened cut edges.
QRect drawnPart(const QImage& image, int top)
{
    return QRect(0, top, image.width() - 1, image.height() - 1 - top);
}

} // namespace

QSize PageView::canvasSize(bool full) const
{
    // The facing pages fill the 740 units; the other layouts leave the
    // scroll bar's 16 pixels at the left.
    return QSize(px(full ? 740 : 724, m_scale), px(580, m_scale));
}

QPoint PageView::canvasOrigin() const
{
    const QSize canvas = canvasSize(m_layout == Full) + QSize(m_layout == Full ? 0 : 16, 0);
    return QPoint(std::max(0, (width() - canvas.width()) / 2), std::max(0, (height() - canvas.height()) / 2));
}

int PageView::variant() const
{
    if (m_layout == Full)
        return m_hints ? FullHints : FullPlain;
    if (m_hints)
        return WideHints;
    return m_options.tajweedLegend && m_tajweedMarks ? WideLegend : WidePlain;
}

const QImage& PageView::background(int which)
{
    auto found = m_backgrounds.find(which);
    if (found != m_backgrounds.end())
        return found->second;
    QImage image(canvasSize(which == FullHints || which == FullPlain), QImage::Format_RGB32);
    image.fill(colourRef(kPageColour));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = m_scale;
    auto frame = [&](const char* name, double x, double w) {
        const QImage drawn = m_host.frameImage(QString::fromLatin1(name), QSize(px(w, s) + 3, px(580, s) + 3));
        if (!drawn.isNull())
            p.drawImage(px(x, s), 0, drawn);
    };
    p.setPen(QPen(colourRef(kFramePen), 1));
    switch (which) {
    case WideHints:
        frame("single wide", 75, 649);
        break;
    case WideLegend:
        frame("single wide with ahkam", 75, 649);
        break;
    case WidePlain:
        p.drawRoundedRect(QRectF(scaledRect(84, 22, 724, 580, s)), 20 * s, 20 * s);
        p.drawRoundedRect(QRectF(scaledRect(94, 32, 714, 570, s)), 10 * s, 10 * s);
        break;
    case FullHints:
        frame("single left", 44, 377);
        break;
    case FullPlain: {
        // The rounded frames' top stays 16 pixels down at every scale.
        QRect right = scaledRect(42, 16, 370, 579, s);
        QRect left = scaledRect(370, 16, 698, 579, s);
        right.setTop(16);
        left.setTop(16);
        p.drawRoundedRect(QRectF(right), 20 * s, 20 * s);
        p.drawRoundedRect(QRectF(left), 20 * s, 20 * s);
        break;
    }
    }
    p.end();
    return m_backgrounds.emplace(which, std::move(image)).first->second;
}

QImage PageView::compose(const Highlight& highlight)
{
    QImage off = background(variant()).copy();
    QPainter p(&off);
    p.setRenderHint(QPainter::Antialiasing);
    const std::lock_guard lock(m_bitmaps.lock());
    if (m_layout == Full)
        paintFull(p);
    else
        paintWide(p, m_layout == OneAya);
    drawHighlight(p, highlight);
    // A page that draws again puts the reason for the last failure away.
    if (m_bitmaps.main)
        m_failure.clear();
    else if (!m_failure.isEmpty())
        drawFailure(p);
    return off;
}

// One line in the middle of the page area: what kept the page from drawing.
void PageView::drawFailure(QPainter& p)
{
    const double s = m_scale;
    const QRect area = m_layout == Full ? scaledRect(44, 18, 698, 578, s) : scaledRect(96, 34, 714, 570, s);
    QFont font(QStringLiteral("Qindar Dialog"));
    font.setPixelSize(std::max(10, px(14, s)));
    p.setFont(font);
    p.setPen(kFailureInk);
    const QString line = QString::fromUtf8("تعذر عرض الصفحة: ") + m_failure;
    const QRect box = area.adjusted(px(20, s), 0, -px(20, s), 0);
    const QString shown = p.fontMetrics().elidedText(line, Qt::ElideRight, box.width());
    // On the page's ground, over the frames' lines it may cross.
    const QRect text = p.fontMetrics().boundingRect(box, Qt::AlignCenter, shown);
    p.fillRect(text.adjusted(-px(6, s), -px(3, s), px(6, s), px(3, s)), colourRef(kPageColour));
    p.drawText(box, Qt::AlignCenter, shown);
}

// Draws `image` from `sourceTop` down at `at`, at most `height` pixels high,
// clipped to `clip` rounded by `radius` (logical units).
static void drawClipped(QPainter& p, const QImage& image, QPoint at, int sourceTop, int height, const QRect& clip, double radius)
{
    if (image.isNull())
        return;
    p.save();
    QPainterPath path;
    path.addRoundedRect(QRectF(clip), radius, radius);
    p.setClipPath(path);
    // The shrinking filter darkens a picture's last row and column, its cut
    // edges: they are left out.
    const int rows = std::min(height, image.height() - 1 - sourceTop);
    if (rows > 0)
        p.drawImage(at, image, QRect(0, sourceTop, image.width() - 1, rows));
    p.restore();
}

void PageView::paintWide(QPainter& p, bool oneAya)
{
    const double s = m_scale;
    const QImage main = shownImage();
    const QImage bar = view(m_bitmaps.tajweedBar);
    const QImage side = view(m_bitmaps.sideBar);
    const int scroll = m_scrollOffset;
    switch (variant()) {
    case WideHints:
        drawClipped(p, main, QPoint(px(156, s), px(35, s)), oneAya ? 0 : scroll, px(355, s),
                    QRect(QPoint(px(156, s), px(35, s)), QSize(main.width(), px(355, s))), 22 * s);
        if (!bar.isNull())
            p.drawImage(QPoint(px(90, s), px(67, s)), bar, drawnPart(bar, 0) & QRect(0, 0, bar.width(), px(302, s)));
        else
            p.fillRect(scaledRect(83, 67, 148, 369, s), colourRef(kBarColour));
        if (!side.isNull())
            p.drawImage(QPoint(0, 0), side, drawnPart(side, 0));
        drawFooterRows(p);
        break;
    case WideLegend:
        drawClipped(p, main, QPoint(px(156, s), px(35, s)), oneAya ? 0 : scroll, px(535, s),
                    QRect(QPoint(px(156, s), px(35, s)), QSize(main.width(), px(535, s))), 22 * s);
        if (!bar.isNull()) {
            const int top = oneAya ? 0 : std::min(bar.height(), scroll + px(35, s));
            p.drawImage(QPoint(px(90, s), px(67, s)), bar, drawnPart(bar, top) & QRect(0, top, bar.width(), px(486, s)));
        } else {
            p.fillRect(scaledRect(83, 67, 148, 554, s), colourRef(kBarColour));
        }
        if (!side.isNull())
            p.drawImage(QPoint(0, 0), side, drawnPart(side, 0));
        break;
    default:
        drawClipped(p, main, QPoint(px(96, s), px(33, s)), scroll, px(535, s),
                    oneAya ? scaledRect(96, 32, 716, 570, s) : scaledRect(96, 34, 714, 570, s), 22 * s);
        if (!side.isNull()) {
            const int top = std::min(side.height(), scroll + px(20, s));
            p.drawImage(QPoint(px(3, s), 0), side, drawnPart(side, top) & QRect(0, top, side.width(), px(580, s)));
        }
        break;
    }
}

void PageView::paintFull(QPainter& p)
{
    const double s = m_scale;
    const QImage main = view(m_bitmaps.main);
    const QImage side = view(m_bitmaps.sideBar);
    if (m_hints) {
        drawClipped(p, main, QPoint(px(95, s), px(12, s)), 0, main.height(), scaledRect(95, 18, 423, 578, s), 10 * s);
        const QImage bar = view(m_bitmaps.tajweedBar);
        if (!bar.isNull())
            p.drawImage(QPoint(px(52, s), px(30, s)), bar, drawnPart(bar, 0));
        else
            p.fillRect(scaledRect(51, 30, 86, 574, s), colourRef(kBarColour));
        if (!side.isNull())
            p.drawImage(QPoint(px(1, s), 0), side, drawnPart(side, 0));
        drawFooterColumn(p);
        return;
    }
    const QImage facing = view(m_bitmaps.facing);
    const QImage facingSide = view(m_bitmaps.facingSideBar);
    drawClipped(p, facing, QPoint(px(46, s), px(12, s)), 0, facing.height(), scaledRect(44, 18, 370, 578, s), 22 * s);
    drawClipped(p, main, QPoint(px(374, s), px(12, s)), 0, main.height(), scaledRect(372, 18, 698, 578, s), 22 * s);
    if (!facingSide.isNull())
        p.drawImage(QPoint(px(1, s), 0), facingSide, drawnPart(facingSide, 5));
    if (!side.isNull())
        p.drawImage(QPoint(px(700, s), 0), side, drawnPart(side, 5));
    if (m_firstPaintPending && !main.isNull() && !facing.isNull()) {
        m_firstPaintPending = false;
        QMetaObject::invokeMethod(this, &PageView::firstFacingPagesPainted, Qt::QueuedConnection);
    }
}

void PageView::drawFooterRows(QPainter& p)
{
    const double s = m_scale;
    const QRect boxes[2] = {scaledRect(156, 401, 712, 489, s), scaledRect(156, 490, 712, 578, s)};
    p.setPen(QPen(colourRef(kFramePen), 1));
    for (const QRect& box : boxes)
        p.drawRoundedRect(QRectF(box), 45 * s, 45 * s);
    for (int row = 0; row < 2; ++row) {
        const int top = px(row == 0 ? 401 : 492, s);
        const int lineBottom = px(row == 0 ? 491 : 587, s);
        int placed = 0;
        for (int i = 0; i < 4; ++i) {
            const Dib* footer = m_bitmaps.footers[row * 4 + i];
            if (!footer)
                continue;
            const int left = px(710, s) - placed - footer->width() - 2;
            p.drawImage(left, top, footer->image());
            placed += footer->width();
            if (i < 3)
                p.drawLine(left, top, left, lineBottom);
        }
    }
}

void PageView::drawFooterColumn(QPainter& p)
{
    const double s = m_scale;
    int y = px(28, s);
    p.setPen(QPen(colourRef(kFramePen), 1));
    for (const Dib* footer : m_bitmaps.footers) {
        if (!footer)
            continue;
        const int right = px(740, s);
        const QRect box(QPoint(px(420, s), y - px(12, s)), QPoint(right - 1, y + footer->height() + px(12, s)));
        p.drawRoundedRect(QRectF(box), 20 * s, 20 * s);
        p.drawImage(right - footer->width() - px(8, s), y, footer->image());
        y += footer->height() + px(24, s) + 5;
    }
}

QImage PageView::shownImage() const
{
    // While a recitation plays, the one-aya layout shows its own drawing of the segment.
    if (m_layout == OneAya && m_host.reciting() && m_recitedImage)
        return m_recitedImage->image();
    return view(m_bitmaps.main);
}

void PageView::paintEvent(QPaintEvent*)
{
    drawRecitedSegment();
    placeScrollBar();
    scrollToHighlight();
    const Highlight highlight = this->highlight();
    const QImage off = compose(highlight);
    QPainter w(this);
    // The canvas sits in the middle of a window wider or taller than it.
    const QPoint origin = canvasOrigin();
    const QRect canvas(origin, QSize(off.width() + (m_layout == Full ? 0 : 16), off.height()));
    const QRegion around = QRegion(rect()).subtracted(canvas);
    for (const QRect& r : around)
        w.fillRect(r, colourRef(kPageColour));
    if (m_layout == Full) {
        w.drawImage(origin, off);
        announce();
        return;
    }
    w.drawImage(origin + QPoint(16, 0), off);
    // The scroll bar's strip.
    const QRect strip(origin, QSize(16, off.height()));
    w.fillRect(strip, colourRef(kPageColour));
    w.fillRect(strip, QBrush(colourRef(kStripColour), Qt::FDiagPattern));
    w.setPen(colourRef(kStripColour));
    w.drawRect(strip.adjusted(0, 0, -1, -1));
    announce();
}
