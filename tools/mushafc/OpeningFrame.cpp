// The frame of the two opening pages, on one axis: a sixteen-pointed sun,
// the title panel with its lobed cartouche, the oval medallion that holds
// the seven lines, crowned with arches, and a smaller cartouche below it; a
// calm lattice fills the field around them, inside a border of gold stars on
// deep teal.

#include "Ornaments.h"

#include "LayoutGeometry.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mushafc {

namespace {

using namespace motif;

// The block, in gu.
constexpr double kWidth = geometry::kTextWidth;
constexpr double kHeight = geometry::kBlockHeight / geometry::kBlockUnitsPerGlyphUnit; // 38410
constexpr double kAxis = kWidth / 2;

// The medallion: the cream oval inside its ring, the ring's width and its
// crown of arches. The oval holds the clear box of every line of both pages;
// the tightest corner, line 6's on page 2, lies at 99 % of its radius.
constexpr QPointF kMedallionCentre(kAxis, 20700);
constexpr double kMedallionA = 8600;
constexpr double kMedallionB = 10400;
constexpr double kRing = 300;
constexpr double kPetal = 420;

// The border: its outer edge this far in from the block's, and its width.
constexpr double kBorderInset = 300;
constexpr double kBorderWidth = 560;

// The title panel: a band around it and across the cartouche's ends, which
// keep this far from the title box.
constexpr double kPanelBand = 250;
constexpr double kTitleRoom = 100;
constexpr double kPanelLeft = 1250;
constexpr double kTitleEnd = 1250;
constexpr BandPens kPanelPens{kPanelBand, kPanelBand - 70, kPanelBand - 150};

// The sun above the title panel.
constexpr QPointF kSunCentre(kAxis, 3700);
constexpr double kSunRadius = 1900;

// The lower cartouche.
constexpr QRectF kLowerBody(kAxis - 2600, 32250, 5200, 2100);
constexpr double kLowerEnd = 1400;

// A pointed arch standing on the medallion's ring at angle `t` of its oval,
// facing outward.
QPainterPath petal(double t, double halfBase, double length)
{
    const double a = kMedallionA + kRing;
    const double b = kMedallionB + kRing;
    const QPointF foot(kMedallionCentre.x() + a * std::cos(t), kMedallionCentre.y() + b * std::sin(t));
    QPointF normal(b * std::cos(t), a * std::sin(t));
    normal /= std::hypot(normal.x(), normal.y());
    const QPointF along(-normal.y(), normal.x());
    const QPointF left = foot - along * halfBase;
    const QPointF right = foot + along * halfBase;
    const QPointF top = foot + normal * length;
    QPainterPath path;
    path.moveTo(left - normal * 40);
    path.lineTo(left);
    path.cubicTo(left + normal * length * 0.6, top - along * halfBase * 0.25, top);
    path.cubicTo(top + along * halfBase * 0.25, right + normal * length * 0.6, right);
    path.lineTo(right - normal * 40);
    path.closeSubpath();
    return path;
}

// The angles of `count` points of the medallion's oval, evenly spaced along
// it from its top.
std::vector<double> evenAngles(int count)
{
    constexpr int kSamples = 4096;
    const auto angle = [](int i) { return 2 * std::numbers::pi * i / kSamples - std::numbers::pi / 2; };
    std::vector<double> lengths{0};
    for (int i = 1; i <= kSamples; ++i)
        lengths.push_back(lengths.back() + std::hypot(kMedallionA * (std::cos(angle(i)) - std::cos(angle(i - 1))),
                                                      kMedallionB * (std::sin(angle(i)) - std::sin(angle(i - 1)))));
    std::vector<double> angles;
    int i = 0;
    for (int k = 0; k < count; ++k) {
        const double want = lengths.back() * k / count;
        while (lengths[i + 1] <= want)
            ++i;
        const double part = (want - lengths[i]) / (lengths[i + 1] - lengths[i]);
        angles.push_back(angle(i) + part * (angle(i + 1) - angle(i)));
    }
    return angles;
}

// The medallion's ring: a gold band between teal rules, and a crown of
// arches standing on it, teal edged in gold, a gold drop in each.
void drawMedallion(QPainter& p)
{
    for (double t : evenAngles(72)) {
        p.fillPath(petal(t, 440, kPetal), QColor(ink::kGold));
        p.fillPath(petal(t, 340, kPetal - 100), QColor(ink::kTeal));
        p.fillPath(petal(t, 120, kPetal - 220), QColor(ink::kLightGold));
    }
    const QPainterPath ring = oval(kMedallionCentre, kMedallionA + kRing / 2, kMedallionB + kRing / 2);
    strokeBands(p, {ring}, BandPens{kRing, kRing - 90, kRing - 150});
    p.fillPath(oval(kMedallionCentre, kMedallionA, kMedallionB), QColor(ink::kPage));
}

// The title panel, a sura's header writ large: a band frames it, and on
// either side of the title the band springs into a lobed cartouche end; the
// fields beyond are deep teal, a roundel in each.
void drawTitlePanel(QPainter& p)
{
    const double top = kOpeningTitleTop - kTitleRoom - kPanelBand / 2;
    const double bottom = kOpeningTitleBottom + kTitleRoom + kPanelBand / 2;
    const double axis = (top + bottom) / 2;
    const QRectF frame(QPointF(kPanelLeft + kPanelBand / 2, top), QPointF(kWidth - kPanelLeft - kPanelBand / 2, bottom));
    const QRectF body(QPointF(kOpeningTitleLeft - kTitleRoom, top), QPointF(kOpeningTitleRight + kTitleRoom, bottom));
    const QPainterPath title = cartouche(body, kTitleEnd);
    QPainterPath framePath;
    framePath.addRect(frame);
    const QRectF inside = frame.adjusted(kPanelBand / 2, kPanelBand / 2, -kPanelBand / 2, -kPanelBand / 2);
    QPainterPath fields;
    fields.addRect(inside);
    fields = fields.subtracted(title);
    p.fillPath(fields, QColor(ink::kDeepTeal));
    const QPainterPath open = fields.subtracted(widened(title, kPanelBand));
    starLattice(p, open, QPointF(kAxis, axis), inside.height() / 3, QPen(QColor(ink::kTeal), 22));
    p.strokePath(open.subtracted(widened(open, 2 * 110)), QPen(QColor(ink::kGold), 22));
    p.fillPath(title, QColor(ink::kPage));
    const double tipToEdge = body.left() - kTitleEnd - inside.left();
    const double radius = std::min(inside.height() / 2 - 200, tipToEdge / 2 - 250);
    for (double x : {inside.left() + tipToEdge / 2, inside.right() - tipToEdge / 2})
        roundel(p, QPointF(x, axis), radius);
    strokeBands(p, {framePath, title}, kPanelPens);
}

// The lower cartouche holds no text: deep teal within its band, a roundel on
// its axis and gold stars either side.
void drawLowerCartouche(QPainter& p)
{
    const QPainterPath shape = cartouche(kLowerBody, kLowerEnd);
    p.fillPath(shape, QColor(ink::kDeepTeal));
    const QPointF centre = kLowerBody.center();
    starLattice(p, shape, centre, kLowerBody.height() / 2, QPen(QColor(ink::kTeal), 22));
    for (double side : {-1.0, 1.0}) {
        const QPointF star(centre.x() + side * 2700, centre.y());
        p.fillPath(star8(star, 420), QColor(ink::kGold));
        p.fillPath(star8(star, 260), QColor(ink::kDeepTeal));
        p.fillPath(star8(star, 150), QColor(ink::kLightGold));
    }
    roundel(p, centre, kLowerBody.height() / 2 - 220);
    strokeBands(p, {shape}, kPanelPens);
}

// A sun of sixteen points in a ringed disc: deep teal edged in gold, a
// lattice tone on tone in its rays, a roundel at its heart.
void drawSun(QPainter& p)
{
    const QPointF centre = kSunCentre;
    const double radius = kSunRadius;
    const QPainterPath disc = oval(centre, radius, radius);
    p.fillPath(disc, QColor(ink::kPage));
    strokeBands(p, {oval(centre, radius - kPanelBand / 2, radius - kPanelBand / 2)}, kPanelPens);
    const auto sun = [centre](double r) { return star8(centre, r).united(turned(star8(centre, r), centre, 22.5)); };
    const double points = radius - kPanelBand - 120;
    p.fillPath(sun(points), QColor(ink::kGold));
    p.fillPath(sun(points - 110), QColor(ink::kDeepTeal));
    starLattice(p, sun(points - 110), centre, points / 2.4, QPen(QColor(ink::kTeal), 22));
    roundel(p, centre, points * 0.42);
}

// The border: between a teal rule outside and a gold rule inside, a band of
// deep teal with gold stars and ivory lozenges in turn, a rosette at each
// corner.
void drawBorder(QPainter& p)
{
    const QRectF outer(kBorderInset, kBorderInset, kWidth - 2 * kBorderInset, kHeight - 2 * kBorderInset);
    const QRectF band = outer.adjusted(kBorderWidth / 2, kBorderWidth / 2, -kBorderWidth / 2, -kBorderWidth / 2);
    QPainterPath path;
    path.addRect(band);
    const std::pair<double, QRgb> layers[] = {
        {kBorderWidth, ink::kTeal}, {kBorderWidth - 100, ink::kPage}, {kBorderWidth - 180, ink::kGold},
        {kBorderWidth - 300, ink::kDeepTeal}};
    for (const auto& [width, colour] : layers)
        p.strokePath(path, QPen(QColor(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));

    // The motifs along each side, a whole number of them between corners.
    const double pitch = 700;
    const auto side = [&](QPointF from, QPointF to) {
        const QPointF way = to - from;
        const double length = std::hypot(way.x(), way.y());
        const int count = static_cast<int>(std::lround(length / pitch / 2)) * 2;
        for (int k = 1; k < count; ++k) {
            const QPointF at = from + way * (static_cast<double>(k) / count);
            if (k % 2 == 1)
                p.fillPath(star8(at, 120), QColor(ink::kGold));
            else
                p.fillPath(lozenge(QRectF(at.x() - 70, at.y() - 70, 140, 140)), QColor(ink::kIvory));
        }
    };
    side(band.topLeft(), band.topRight());
    side(band.bottomLeft(), band.bottomRight());
    side(band.topLeft(), band.bottomLeft());
    side(band.topRight(), band.bottomRight());
    for (const QPointF corner : {band.topLeft(), band.topRight(), band.bottomLeft(), band.bottomRight()}) {
        p.fillRect(QRectF(corner - QPointF(kBorderWidth / 2, kBorderWidth / 2), QSizeF(kBorderWidth, kBorderWidth)), QColor(ink::kTeal));
        roundel(p, corner, kBorderWidth / 2 - 40);
    }
}

// The field inside the border, around the medallion and the cartouches: a
// lattice of stars in light gold on ivory, quiet under the page.
void drawField(QPainter& p)
{
    const double in = kBorderInset + kBorderWidth;
    QPainterPath field;
    field.addRect(QRectF(in, in, kWidth - 2 * in, kHeight - 2 * in));
    p.fillPath(field, QColor(ink::kIvory));
    starLattice(p, field, kMedallionCentre, 1300, QPen(QColor(ink::kLightGold), 40));
}

} // namespace

std::vector<std::uint8_t> openingFrame(int widthPx)
{
    const int heightPx = static_cast<int>(std::lround(widthPx * kHeight / kWidth));
    QImage image(widthPx, heightPx, QImage::Format_RGB32);
    image.fill(ink::kPage);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(widthPx / kWidth, heightPx / kHeight);
        drawField(p);
        drawMedallion(p);
        drawTitlePanel(p);
        drawSun(p);
        drawLowerCartouche(p);
        drawBorder(p);
    }
    return bitmapFile24(image);
}

} // namespace mushafc
