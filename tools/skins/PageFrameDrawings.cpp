#include "PageFrameDrawings.h"

#include "Ornament.h"
#include "qindar/SkinPalette.h"
#include "SvgText.h"

#include <optional>
#include <vector>

using namespace skins::palette;
using svg::num;

namespace {

// Where a frame puts its parts. The page text and the footers need no part:
// they stay on the frame's cream.
struct FrameLayout {
    const char* baseName;
    const char* comment;
    double width;
    QRectF sidePanel;                 // the teal column at the left
    QRectF header;                    // the band of stars along the top
    QPointF corner;                   // the corner rosette's centre ...
    double cornerRadius;              // ... and radius
    QRectF barWindow;                 // the cream window of the tajweed bar in the column
    std::optional<QRectF> sideChain;  // a band of stars down the column below the bar
    std::optional<QRectF> rightRule;  // a narrow band down the right edge
    std::optional<QRectF> bottomRule; // a narrow band along the bottom
    std::optional<QPointF> finial;    // a small star closing the column
};

// A narrow teal band with a gold hairline down its middle.
QString rule(const QRectF& r)
{
    const bool horizontal = r.width() > r.height();
    QString out = svg::rect(r, 2, svg::colour(kTeal), svg::colour(kTealDeep), 0.5);
    const QPointF a = horizontal ? QPointF(r.left() + 2, r.center().y()) : QPointF(r.center().x(), r.top() + 2);
    const QPointF b = horizontal ? QPointF(r.right() - 2, r.center().y()) : QPointF(r.center().x(), r.bottom() - 2);
    out += svg::element("path", {{"d", QStringLiteral("M%1 %2L%3 %4").arg(num(a.x()), num(a.y()), num(b.x()), num(b.y()))},
                                 {"stroke", svg::colour(kGold)},
                                 {"stroke-width", QStringLiteral("1")}});
    return out;
}

QString draw(const FrameLayout& f)
{
    QString body;
    body += svg::rect(f.sidePanel, 5, svg::colour(kTeal), svg::colour(kTealDeep), 0.75);
    body += svg::rect(f.sidePanel.adjusted(1.75, 1.75, -1.75, -1.75), 3.5, QStringLiteral("none"), svg::colour(kGold));
    body += ornament::starChain(f.header);
    if (f.rightRule)
        body += rule(*f.rightRule);
    if (f.bottomRule)
        body += rule(*f.bottomRule);
    // The bar's window: cream, with a gold edge inside the column's teal.
    body += svg::rect(f.barWindow, 3, svg::colour(kPage), svg::colour(kGold));
    if (f.sideChain)
        body += ornament::starChain(*f.sideChain);
    if (f.finial)
        body += ornament::rosette(*f.finial, 6, 0);
    body += ornament::rosette(f.corner, f.cornerRadius, f.cornerRadius > 20 ? 1 : 0);
    return svg::document(f.width, 580, QString::fromLatin1(f.comment), {}, body);
}

} // namespace

std::vector<FrameDrawing> pageFrameDrawings()
{
    // The clear places, in each frame's own units: "single wide" has the
    // page text at (81, 35) 556 × 355, the footer boxes (81, 401)-(637, 578)
    // and the bar's ground (8, 67)-(73, 369); "with ahkam" has the text at
    // (81, 35) 556 × 535 and the bar's ground (8, 67)-(73, 554); "single
    // left" has the page (51, 18)-(379, 578) and the bar's ground
    // (7, 30)-(42, 574). Every part keeps four units or more from them.
    const FrameLayout layouts[] = {
        {"single wide",
         "The wide page with its explanations: a column with the tajweed bar's window at the left, a band of stars along "
         "the top and a narrow band down the right. Made by skin-drawings.",
         649, QRectF(2, 3, 76, 574), QRectF(40, 3, 606, 26), QPointF(40, 33), 25, QRectF(5.5, 64.5, 70, 308),
         QRectF(15, 382, 50, 190), QRectF(641, 3, 5, 574), std::nullopt, std::nullopt},
        {"single wide with ahkam",
         "The wide page with the tajweed bar beside the text: the bar's tall window in the left column, a band of stars "
         "along the top, narrow bands down the right and along the bottom. Made by skin-drawings.",
         649, QRectF(2, 3, 76, 574), QRectF(40, 3, 606, 26), QPointF(40, 33), 25, QRectF(5.5, 64.5, 70, 493),
         std::nullopt, QRectF(641, 3, 5, 574), QRectF(74, 573.5, 572, 4), QPointF(40, 567)},
        {"single left",
         "The full page with its explanations: a narrow column with the tajweed bar's window at the left and a band of "
         "stars along the top; the page reaches the right edge. Made by skin-drawings.",
         377, QRectF(2, 2, 44, 576), QRectF(24, 2, 353, 13), QPointF(24, 14), 11.5, QRectF(4.5, 27.5, 40, 549),
         std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    std::vector<FrameDrawing> drawings;
    for (const FrameLayout& f : layouts)
        drawings.push_back({QString::fromLatin1(f.baseName), draw(f)});
    return drawings;
}
