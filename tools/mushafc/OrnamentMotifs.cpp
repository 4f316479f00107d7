// The motifs the compiler's pictures are drawn with: bands of rules, stars,
// lattices, roundels and the lobed ends of cartouches.

#include "Ornaments.h"

#include <cmath>
#include <numbers>

namespace mushafc {

namespace motif {

// Paints each layer over all the paths before starting the next, so one path's teal can't cover
// another's gold where they cross. The widths must fall from outer to inner to gold, since each
// layer leaves only the rim of the one below. With 10, 8 and 4, each teal rule shows 1 wide and
// each gap 2.
void strokeBands(QPainter& p, const std::vector<QPainterPath>& paths, const BandPens& pens)
{
    const std::pair<double, QRgb> layers[] = {{pens.outer, ink::kTeal}, {pens.inner, ink::kPage}, {pens.gold, ink::kGold}};
    for (const auto& [width, colour] : layers) {
        QPen pen(QColor(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        // Limits how far a sharp corner juts out, counted in pen widths.
        pen.setMiterLimit(6);
        for (const QPainterPath& path : paths)
            p.strokePath(path, pen);
    }
}

// The stroker's default flat caps end an open path at its end points, so the area doesn't run on
// past them.
QPainterPath widened(const QPainterPath& path, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setJoinStyle(Qt::MiterJoin);
    return stroker.createStroke(path);
}

QPainterPath oval(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath turned(const QPainterPath& path, QPointF centre, double degrees)
{
    // Qt applies the last call first: the centre moves to the origin, the turn happens there, and
    // the centre moves back.
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(degrees);
    turn.translate(-centre.x(), -centre.y());
    return turn.map(path);
}

// Walks 16 corners in steps of 22.5 degrees, points at even k and notches at odd k, with the first
// point straight to the right. A radius of 100 puts the notches at about 76.5.
QPainterPath star8(QPointF centre, double radius)
{
    // The two squares' edges cross at this fraction of the points' radius.
    const double notch = radius * std::cos(std::numbers::pi / 4) / std::cos(std::numbers::pi / 8);
    QPolygonF outline;
    for (int k = 0; k < 16; ++k) {
        const double angle = k * std::numbers::pi / 8;
        const double r = k % 2 == 0 ? radius : notch;
        outline << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(outline);
    // addPolygon leaves the outline open; this adds the side back to the first point.
    path.closeSubpath();
    return path;
}

QPainterPath lozenge(const QRectF& box)
{
    QPainterPath path;
    path.moveTo(box.left(), box.center().y());
    path.lineTo(box.center().x(), box.top());
    path.lineTo(box.right(), box.center().y());
    path.lineTo(box.center().x(), box.bottom());
    path.closeSubpath();
    return path;
}

// The shape is set in fractions of `length` and of the drop from the start to the axis. Both are
// signed, so the same numbers serve an end that runs left or is traced upwards. From (0, 0) with
// axis 50 and length 80, the cusp falls at (44, 26) and the tip at (80, 50).
void appendLobedEnd(QPainterPath& path, double axis, double length)
{
    // Taken before the first curve, because each cubicTo moves the current position.
    const QPointF start = path.currentPosition();
    const double fall = axis - start.y();
    const auto at = [&](double along, double down) { return QPointF(start.x() + along * length, start.y() + down * fall); };
    const auto mirror = [axis](QPointF q) { return QPointF(q.x(), 2 * axis - q.y()); };
    const QPointF cusp = at(0.55, 0.52);
    const QPointF tip = at(1, 1);
    const QPointF a1 = at(0.43, 0), a2 = at(0.78, 0.22);
    const QPointF b1 = at(0.84, 0.5), b2 = at(0.85, 0.72);
    path.cubicTo(a1, a2, cusp);
    path.cubicTo(b1, b2, tip);
    // The way back runs the curves in reverse, so their control points swap places as well as
    // being mirrored.
    path.cubicTo(mirror(b2), mirror(b1), mirror(cusp));
    path.cubicTo(mirror(a2), mirror(a1), mirror(start));
}

// Traced as one loop: the first end arrives at the bottom right corner and the second, from the
// bottom left, at the top left. The ends stand outside `body`, so the whole is wider than it by
// twice `endLength`.
QPainterPath cartouche(const QRectF& body, double endLength)
{
    const double axis = body.center().y();
    QPainterPath path;
    path.moveTo(body.topLeft());
    path.lineTo(body.topRight());
    appendLobedEnd(path, axis, endLength);
    path.lineTo(body.bottomLeft());
    appendLobedEnd(path, axis, -endLength);
    path.closeSubpath();
    return path;
}

void starLattice(QPainter& p, const QPainterPath& area, QPointF origin, double pitch, const QPen& pen)
{
    p.save();
    // Intersecting keeps any clip the caller has already set; restore() brings it back afterwards.
    p.setClipPath(area, Qt::IntersectClip);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF box = area.boundingRect();
    // Index 0 is the star centred on `origin`. The extra star on each side covers those that only
    // partly reach in: a box from 5 to 47 with origin 0 and pitch 10 gives -1 to 6. `pitch` must
    // be positive.
    const int first = static_cast<int>(std::floor((box.left() - origin.x()) / pitch)) - 1;
    const int last = static_cast<int>(std::ceil((box.right() - origin.x()) / pitch)) + 1;
    const int top = static_cast<int>(std::floor((box.top() - origin.y()) / pitch)) - 1;
    const int bottom = static_cast<int>(std::ceil((box.bottom() - origin.y()) / pitch)) + 1;
    for (int i = first; i <= last; ++i)
        for (int j = top; j <= bottom; ++j)
            p.drawPath(star8(origin + QPointF(i * pitch, j * pitch), pitch / 2));
    p.restore();
}

// Painted from the rim inwards, each shape covering the middle of the one before, so the order of
// the calls makes the rings.
void roundel(QPainter& p, QPointF centre, double radius)
{
    const auto circle = [centre](double r) { return oval(centre, r, r); };
    p.fillPath(circle(radius), QColor(ink::kGold));
    p.fillPath(circle(radius * 0.9), QColor(ink::kIvory));
    p.strokePath(circle(radius * 0.84), QPen(QColor(ink::kTeal), radius * 0.025));
    p.fillPath(star8(centre, radius * 0.78), QColor(ink::kGold));
    p.fillPath(star8(centre, radius * 0.68), QColor(ink::kLightGold));
    // Turned by half the star's 45 degree step, its points aim at the notches of the star below.
    // Those lie at about 0.52 of the radius, so points at 0.46 stay inside.
    p.fillPath(turned(star8(centre, radius * 0.46), centre, 22.5), QColor(ink::kTeal));
    p.fillPath(turned(star8(centre, radius * 0.36), centre, 22.5), QColor(ink::kIvory));
    p.fillPath(circle(radius * 0.13), QColor(ink::kGold));
}

} // namespace motif

} // namespace mushafc
