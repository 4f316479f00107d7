/*
 * Turns centres, radii and bands into SVG text, keeping no state between calls. starNotch finds
 * how deep a star's notches lie and star walks tips and notches into an outline, which
 * svg::polygon closes. The chain and the rosette pass such outlines to shape for fill and stroke,
 * while the lattice and the strapwork gather many outlines into one path. Later elements paint
 * over earlier ones, so grounds are appended before the finer parts that lie on them.
 */
#include "Ornament.h"

#include "qindar/SkinPalette.h"
#include "SvgText.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace ornament {

using namespace skins::palette;
using svg::num;

std::vector<QPointF> star(QPointF centre, int points, double outer, double inner, double turn)
{
    // Even steps are tips and odd steps notches: 8 points give 16 vertices, 22.5° apart. SVG's y
    // grows downwards, so a growing angle turns clockwise. The first vertex is not repeated at the
    // end.
    std::vector<QPointF> outline;
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = turn + M_PI * i / points;
        const double r = i % 2 == 0 ? outer : inner;
        outline.emplace_back(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    }
    return outline;
}

double starNotch(int n, int k, double outer)
{
    // A line of the star passes outer · cos(πk/n) from the centre, and the crossing lies π(k −
    // 1)/n round from the line's nearest point, hence the division. For outer 1, {8/3} gives 0.383
    // / 0.707 ≈ 0.541 and {8/2} gives 0.707 / 0.924 ≈ 0.765. Keep k below n/2, where the first
    // cosine reaches 0.
    return outer * std::cos(M_PI * k / n) / std::cos(M_PI * (k - 1) / n);
}

static std::vector<QPointF> lozenge(QPointF c, double along, double across, bool horizontal)
{
    // Both lengths are half diagonals, measured from the centre to a corner.
    const double ax = horizontal ? along : across;
    const double ay = horizontal ? across : along;
    return {{c.x() + ax, c.y()}, {c.x(), c.y() + ay}, {c.x() - ax, c.y()}, {c.x(), c.y() - ay}};
}

static QString shape(const std::vector<QPointF>& points, QRgb fill, double fillOpacity, QRgb stroke, double width)
{
    return svg::element("path", {{"d", svg::polygon(points)},
                                 {"fill", svg::colour(fill)},
                                 {"fill-opacity", num(fillOpacity)},
                                 {"stroke", svg::colour(stroke)},
                                 {"stroke-width", num(width)},
                                 {"stroke-linejoin", QStringLiteral("round")}});
}

// The fill is text rather than a QRgb so that a ring can pass "none".
static QString circle(QPointF c, double r, const QString& fill, QRgb stroke, double width)
{
    return svg::element("circle", {{"cx", num(c.x())},
                                   {"cy", num(c.y())},
                                   {"r", num(r)},
                                   {"fill", fill},
                                   {"stroke", svg::colour(stroke)},
                                   {"stroke-width", num(width)}});
}

QString starChain(const QRectF& band)
{
    const bool horizontal = band.width() >= band.height();
    const double thickness = horizontal ? band.height() : band.width();
    const double length = horizontal ? band.width() : band.height();
    QString out = svg::rect(band, std::min(5.0, thickness / 4), svg::colour(kTeal));
    out += svg::rect(band.adjusted(1.5, 1.5, -1.5, -1.5), std::min(3.5, thickness / 5), QStringLiteral("none"),
                     svg::colour(kGold));
    // Whole cells about as long as the band is thick, stars at their
    // centres and lozenges where two cells meet.
    const int cells = std::max(1, static_cast<int>(std::lround((length - 3) / thickness)));
    // The 1.5 left free at each end matches the inset of the gold edge. A band 606 × 26 gives 603
    // / 26 ≈ 23.2, so 23 cells of about 26.2. At least one cell is kept, or a tiny band would
    // divide by zero here.
    const double cell = (length - 3) / cells;
    const double outer = thickness * 0.34;
    const double line = std::clamp(thickness / 22, 0.6, 1.2);
    for (int i = 0; i < cells; ++i) {
        const double along = 1.5 + cell * (i + 0.5);
        const QPointF c = horizontal ? QPointF(band.left() + along, band.center().y())
                                     : QPointF(band.center().x(), band.top() + along);
        // The turn of π/8 puts notches rather than tips on the band's axis, so the star faces its
        // neighbours with two tips.
        out += shape(star(c, 8, outer, starNotch(8, 3, outer), M_PI / 8), kGoldLight, 0.3, kGold, line);
        out += shape(star(c, 8, outer * 0.42, starNotch(8, 2, outer * 0.42), M_PI / 8), kGold, 1, kGold, line * 0.5);
        // Lozenges sit at the start of a cell; skipping the first leaves one fewer than the cells
        // and none on the band's end.
        if (i == 0)
            continue;
        const double at = 1.5 + cell * i;
        const QPointF m = horizontal ? QPointF(band.left() + at, band.center().y()) : QPointF(band.center().x(), band.top() + at);
        out += shape(lozenge(m, thickness * 0.1, thickness * 0.2, horizontal), kGold, 1, kGold, line * 0.5);
    }
    return out;
}

// The star polygon {n/k} drawn as its lines, crossing one another as
// strapwork does; with n and k not coprime it is several stars, turned.
static QString starLines(QPointF centre, int n, int k, double radius, double turn)
{
    // Each cycle steps by k until it returns to a visited tip. {8/3} is one cycle, 0 3 6 1 4 7 2
    // 5; {16/6} takes two, the even tips and then the odd ones.
    std::vector<bool> visited(n, false);
    QString d;
    for (int start = 0; start < n; ++start) {
        if (visited[start])
            continue;
        std::vector<QPointF> cycle;
        for (int i = start; !visited[i]; i = (i + k) % n) {
            visited[i] = true;
            const double a = turn + 2 * M_PI * i / n;
            cycle.emplace_back(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
        }
        d += svg::polygon(cycle);
    }
    return d;
}

QString rosette(QPointF centre, double radius, int detail)
{
    const double line = std::clamp(radius / 22, 0.7, 1.6);
    QString out = circle(centre, radius, svg::colour(kTealDeep), kGold, line * 1.2);
    out += circle(centre, radius * 0.92, QStringLiteral("none"), kGold, line * 0.5);
    if (detail >= 2) {
        // A string of beads between the two outer rings.
        QString beads;
        for (int i = 0; i < 48; ++i) {
            const double a = 2 * M_PI * i / 48;
            const QPointF b(centre.x() + radius * 0.96 * std::cos(a), centre.y() + radius * 0.96 * std::sin(a));
            // With notches at the same radius as the tips, four points make a regular octagon,
            // which passes for a round bead.
            beads += svg::polygon(star(b, 4, radius * 0.018, radius * 0.018, 0));
        }
        out += svg::element("path", {{"d", beads}, {"fill", svg::colour(kGoldLight)}});
    }
    double r8 = radius * 0.8;
    if (detail >= 1) {
        // Two eight-pointed stars interlaced into sixteen points; the
        // sixteen-gon they enclose holds a ring and the eight-pointed star.
        const double r16 = radius * 0.88;
        const double notch = starNotch(16, 6, r16);
        out += shape(star(centre, 16, r16, notch, 0), kTeal, 1, kGold, line * 0.5);
        out += svg::element("path", {{"d", starLines(centre, 16, 6, r16, 0)},
                                     {"fill", QStringLiteral("none")},
                                     {"stroke", svg::colour(kGold)},
                                     {"stroke-width", num(line * 0.8)},
                                     {"stroke-linejoin", QStringLiteral("round")}});
        out += circle(centre, notch * 0.97, svg::colour(kTealDeep), kGold, line * 0.8);
        // The star must shrink to stay inside the ring just drawn. For radius 148, r16 is 130.2,
        // the notch 89.7, the ring 87.0 and r8 77.2, against 118.4 without the sixteen points.
        r8 = notch * 0.86;
    }
    out += shape(star(centre, 8, r8, starNotch(8, 3, r8), M_PI / 8), kGoldLight, 0.3, kGold, line);
    if (detail >= 2)
        out += svg::element("path", {{"d", starLines(centre, 8, 3, r8, M_PI / 8)},
                                     {"fill", QStringLiteral("none")},
                                     {"stroke", svg::colour(kGold)},
                                     {"stroke-opacity", QStringLiteral("0.6")},
                                     {"stroke-width", num(line * 0.5)}});
    const double r4 = r8 * 0.48;
    // The small star's 0.48 of r8 is less than the 0.541 where the {8/3} notches lie, so it fits
    // inside the larger star's body.
    out += shape(star(centre, 8, r4, starNotch(8, 2, r4), M_PI / 8), kTeal, 1, kGoldLight, line * 0.7);
    out += circle(centre, r4 * 0.3, svg::colour(kGoldLight), kGold, line * 0.4);
    return out;
}

QString starLattice(const QRectF& area, double spacing, QRgb ink, double opacity)
{
    // Stars with tips of half the spacing touch their neighbours' tips; the
    // spaces left between four stars are the crosses.
    const double outer = spacing / 2;
    const double inner = starNotch(8, 2, outer);
    QString d;
    // Centres start on the area's top left corner and run up to half a spacing past the far edges,
    // so stars overhang the area and the caller's picture has to clip them. Width 800 at spacing
    // 56 puts the last centre at 784. The spacing must be above 0, or the loops never advance.
    for (double y = area.top(); y <= area.bottom() + spacing / 2; y += spacing)
        for (double x = area.left(); x <= area.right() + spacing / 2; x += spacing)
            d += svg::polygon(star(QPointF(x, y), 8, outer, inner));
    return svg::element("path", {{"d", d},
                                 {"fill", QStringLiteral("none")},
                                 {"stroke", svg::colour(ink)},
                                 {"stroke-opacity", num(opacity)},
                                 {"stroke-width", QStringLiteral("1")}});
}

} // namespace ornament
