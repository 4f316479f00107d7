/*
 * Composes the splash as one SVG document, painted from back to front. Named gradients go into the
 * document's defs and the body refers to them by url, so an id changed in one place must change in
 * the other. The two lines of text arrive as outlines from textOutline, and the stars come from
 * the ornament functions. Positions are fixed for the 800 × 600 canvas, with the text and its
 * divider centred on x 400.
 */
#include "SplashDrawing.h"

#include "Ornament.h"
#include "qindar/SkinPalette.h"
#include "SvgText.h"

#include <QtMath>

using namespace skins::palette;
using svg::num;

namespace {

constexpr double kWidth = 800;
constexpr double kHeight = 600;
const QPointF kMedallion(310, 398);
constexpr double kMedallionRadius = 148;

// Opacity needs its own attribute because svg::colour writes no alpha; a colour of 0 is therefore
// black, and transparent only if the opacity says so.
QString stop(double offset, QRgb colour, double opacity = 1)
{
    return svg::element("stop", {{"offset", num(offset)}, {"stop-color", svg::colour(colour)}, {"stop-opacity", num(opacity)}});
}

QString gradients()
{
    // Gradient positions are fractions of the box of the shape being filled, SVG's default, so the
    // same halo or gilt would fit a shape of another size.
    QString defs;
    defs += svg::element("radialGradient", {{"id", "ground"}, {"cx", "0.5"}, {"cy", "0.42"}, {"r", "0.7"}},
                         stop(0, qRgb(24, 70, 65)) + stop(0.55, qRgb(13, 42, 40)) + stop(1, kNight));
    defs += svg::element("radialGradient", {{"id", "veil"}, {"cx", "0.5"}, {"cy", "0.5"}, {"r", "0.72"}},
                         stop(0.35, 0, 0) + stop(1, 0, 0.75));
    defs += svg::element("linearGradient", {{"id", "gilt"}, {"x1", "0"}, {"y1", "0"}, {"x2", "0"}, {"y2", "1"}},
                         stop(0, qRgb(248, 230, 166)) + stop(0.5, kGoldLight) + stop(1, qRgb(176, 136, 44)));
    defs += svg::element("radialGradient", {{"id", "halo"}, {"cx", "0.5"}, {"cy", "0.5"}, {"r", "0.5"}},
                         stop(0, kGold, 0.22) + stop(0.7, kGold, 0.06) + stop(1, kGold, 0));
    return defs;
}

QString fullRect(const char* fill)
{
    return svg::element("rect", {{"width", num(kWidth)}, {"height", num(kHeight)}, {"fill", QString::fromLatin1(fill)}});
}

// Two gold rules round the picture with a row of lozenges between them and
// a small star in each corner.
QString border()
{
    const double outer = 14;
    const double inner = 26;
    QString out;
    for (double inset : {outer, inner})
        out += svg::element("rect", {{"x", num(inset)},
                                     {"y", num(inset)},
                                     {"width", num(kWidth - 2 * inset)},
                                     {"height", num(kHeight - 2 * inset)},
                                     {"fill", "none"},
                                     {"stroke", svg::colour(kGold)},
                                     {"stroke-opacity", "0.8"},
                                     {"stroke-width", "1"}});
    // The row runs midway between the rules, at 20 from the picture's edge, where the corner stars
    // are centred too.
    const double mid = (outer + inner) / 2;
    const double step = 14;
    QString lozenges;
    auto lozenge = [&](double x, double y) {
        lozenges += QStringLiteral("M%1 %2L%3 %4L%5 %6L%7 %8Z")
                        .arg(num(x - 3.5), num(y), num(x), num(y - 2.5), num(x + 3.5), num(y), num(x), num(y + 2.5));
    };
    // The same lozenge with its long axis upright, for the two sides.
    auto lozengeDown = [&](double x, double y) {
        lozenges += QStringLiteral("M%1 %2L%3 %4L%5 %6L%7 %8Z")
                        .arg(num(x), num(y - 3.5), num(x + 2.5), num(y), num(x), num(y + 3.5), num(x - 2.5), num(y));
    };
    // Starting one step inside the inner rule keeps the corners free for the stars. Across, the
    // centres run from 40 to 754, and down, from 40 to 558. All lozenges share one path, so they
    // make a single element.
    for (double x = inner + step; x < kWidth - inner - step / 2; x += step) {
        lozenge(x, mid);
        lozenge(x, kHeight - mid);
    }
    for (double y = inner + step; y < kHeight - inner - step / 2; y += step) {
        lozengeDown(mid, y);
        lozengeDown(kWidth - mid, y);
    }
    out += svg::element("path", {{"d", lozenges}, {"fill", svg::colour(kGold)}, {"fill-opacity", "0.7"}});
    for (QPointF corner : {QPointF(mid, mid), QPointF(kWidth - mid, mid), QPointF(mid, kHeight - mid), QPointF(kWidth - mid, kHeight - mid)})
        out += svg::element("path", {{"d", svg::polygon(ornament::star(corner, 8, 6, ornament::starNotch(8, 3, 6), M_PI / 8))},
                                     {"fill", svg::colour(kGoldLight)}});
    return out;
}

// A gold line under the name, a small star at its middle.
QString divider(double y)
{
    // The gap from 378 to 422 leaves 13 units clear on either side of the star, which has radius 9
    // and its centre at 400.
    QString out = svg::element("path", {{"d", QStringLiteral("M250 %1H378M422 %1H550").arg(num(y))},
                                         {"stroke", svg::colour(kGold)},
                                         {"stroke-opacity", "0.85"},
                                         {"stroke-width", "1.2"}});
    out += svg::element("path", {{"d", svg::polygon(ornament::star(QPointF(400, y), 8, 9, ornament::starNotch(8, 3, 9), M_PI / 8))},
                                 {"fill", svg::colour(kGoldLight)},
                                 {"stroke", svg::colour(kGold)},
                                 {"stroke-width", "0.8"}});
    // The end lozenges reach 5 units to each side, so the left one stops at 249, one unit before
    // the line begins.
    for (double x : {244.0, 556.0})
        out += svg::element("path", {{"d", QStringLiteral("M%1 %2L%3 %4L%5 %2L%3 %6Z")
                                                .arg(num(x - 5), num(y), num(x), num(y - 3), num(x + 5), num(y + 3))},
                                     {"fill", svg::colour(kGold)}});
    return out;
}

} // namespace

QString splashDrawing(const TextStyle& title, const TextStyle& subtitle)
{
    const QPainterPath name = textOutline(title, QString::fromUtf8("المصحف قندار"), 400, 136);
    const QPainterPath line = textOutline(subtitle, QString::fromUtf8("الوسيلة لترتيل القران الكريم"), 400, 204);
    QString body;
    body += fullRect("url(#ground)");
    body += ornament::starLattice(QRectF(0, 0, kWidth, kHeight), 56, kGold, 0.1);
    // The veil goes over the lattice, so the stars fade out with the ground towards the edges; the
    // border, drawn after it, keeps its full brightness.
    body += fullRect("url(#veil)");
    body += border();
    // The halo has to come before the rosette to glow from behind it. Its radius is 148 · 1.35 =
    // 199.8, and its gold falls to nothing at the rim, so no edge shows.
    body += svg::element("circle", {{"cx", num(kMedallion.x())}, {"cy", num(kMedallion.y())}, {"r", num(kMedallionRadius * 1.35)}, {"fill", "url(#halo)"}});
    body += ornament::rosette(kMedallion, kMedallionRadius, 2);
    // The name in gilt over its own shadow.
    body += svg::element("path", {{"d", svg::pathData(name.translated(0, 3))}, {"fill", "#000000"}, {"fill-opacity", "0.45"}});
    // The whole name is one path, so the gilt runs once from its top to its bottom instead of
    // starting afresh in each letter.
    body += svg::element("path", {{"d", svg::pathData(name)}, {"fill", "url(#gilt)"}});
    body += divider(164);
    // This line's baseline is at 204, 40 below the divider, and the name's is at 136, 28 above it.
    body += svg::element("path", {{"d", svg::pathData(line)}, {"fill", svg::colour(kPage)}, {"fill-opacity", "0.9"}});
    return svg::document(kWidth, kHeight,
                         QStringLiteral("The splash: the program's name and its line in outlines of the Amiri face, a medallion "
                                        "of stars, on a dark ground that fades into black. Made by skin-drawings."),
                         gradients(), body);
}
