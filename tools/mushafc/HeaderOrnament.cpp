// The frame around a sura's title: a gold rule between teal ones runs along
// the top and bottom of the title line and closes at each text edge; toward
// the title it springs into a lobed, pointed cartouche end, and the field
// between that end and the frame's edge is deep teal with a lattice tone on
// tone, a gold roundel holding an eight-pointed star, and a small star on a
// gold thread from the cartouche's point.

#include "Ornaments.h"

#include "LayoutGeometry.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace mushafc {

namespace {

using namespace motif;

// The end piece's lines in gu, from the rows its rules fill.
struct EndGeometry {
    double band;       // the rule band's width
    double bandCentre; // its centre line, below the top
    double inner;      // the field's top
    double endCentre;  // the closing band's centre line
    double fieldRight;
    double mid;
};

EndGeometry endGeometry(int width, const HeaderRules& rules, double sx, double sy)
{
    EndGeometry g{};
    g.band = (2 * (rules.teal + rules.gap) + rules.gold) / sy;
    g.bandCentre = rules.margin / sy + g.band / 2;
    g.inner = g.bandCentre + g.band / 2;
    g.endCentre = width - rules.margin / sx - g.band / 2;
    g.fieldRight = g.endCentre - g.band / 2;
    g.mid = kHeaderHeight / 2.0;
    return g;
}

// The cartouche's end toward the title, springing from the frame.
QPainterPath cartoucheEnd(const EndGeometry& g)
{
    QPainterPath end;
    end.moveTo(-10, g.bandCentre);
    end.lineTo(160, g.bandCentre);
    appendLobedEnd(end, g.mid, 1300);
    end.lineTo(-10, kHeaderHeight - g.bandCentre);
    return end;
}

QPainterPath framePath(const EndGeometry& g)
{
    QPainterPath frame;
    frame.moveTo(-10, g.bandCentre);
    frame.lineTo(g.endCentre, g.bandCentre);
    frame.lineTo(g.endCentre, kHeaderHeight - g.bandCentre);
    frame.lineTo(-10, kHeaderHeight - g.bandCentre);
    return frame;
}

// The field between the cartouche's end and the frame: deep teal, a quiet
// lattice of stars tone on tone, a gold line inside its edge, a roundel near
// the text's edge and a star on a gold thread between it and the point.
void drawField(QPainter& p, const EndGeometry& g, const QPainterPath& end)
{
    QPainterPath inside;
    inside.addRect(QRectF(0, g.inner, g.fieldRight, kHeaderHeight - 2 * g.inner));
    QPainterPath cartouche = end;
    cartouche.closeSubpath();
    const QPainterPath ground = inside.subtracted(cartouche);
    const QPainterPath field = ground.subtracted(widened(end, g.band));
    p.fillPath(ground, QColor(ink::kDeepTeal));
    starLattice(p, field, QPointF(g.fieldRight, g.mid), (kHeaderHeight - 2 * g.inner) / 3, QPen(QColor(ink::kTeal), 22));
    p.strokePath(field.subtracted(widened(field, 2 * 80)), QPen(QColor(ink::kGold), 22));

    const double radius = g.mid - g.inner - 130;
    const QPointF centre(g.fieldRight - radius - 260, g.mid);
    const double from = end.boundingRect().right();
    const double to = centre.x() - radius;
    if (to > from) {
        p.fillRect(QRectF(from, g.mid - 12, to - from, 24), QColor(ink::kGold));
        const QPointF star((from + to) / 2, g.mid);
        p.fillPath(star8(star, 300), QColor(ink::kGold));
        p.fillPath(star8(star, 190), QColor(ink::kDeepTeal));
        p.fillPath(star8(star, 110), QColor(ink::kLightGold));
    }
    roundel(p, centre, radius);
}

// A right end piece `width` gu wide, drawn `pixelWidth` pixels wide with the
// rules in the rows of `rules`.
QImage rightEndImage(int width, int pixelWidth, const HeaderRules& rules, double pxPerGu)
{
    const int pixelHeight = static_cast<int>(std::lround(kHeaderHeight * pxPerGu));
    QImage image(pixelWidth, pixelHeight, QImage::Format_RGB32);
    image.fill(ink::kPage);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double sx = pixelWidth / static_cast<double>(width);
    const double sy = pixelHeight / static_cast<double>(kHeaderHeight);
    p.scale(sx, sy);
    const EndGeometry g = endGeometry(width, rules, sx, sy);
    const QPainterPath end = cartoucheEnd(g);
    drawField(p, g, end);
    strokeBands(p, {framePath(g), end}, BandPens{g.band, g.band - 2 * rules.teal / sy, rules.gold / sy});
    return image;
}

QImage stripImage(int pixelWidth, const HeaderRules& rules)
{
    QImage image(pixelWidth, rules.height, QImage::Format_RGB32);
    image.fill(ink::kPage);
    QPainter p(&image);
    int y = rules.margin;
    const auto rule = [&](int rows, QRgb colour) {
        p.fillRect(0, y, pixelWidth, rows, QColor(colour));
        y += rows;
    };
    rule(rules.teal, ink::kTeal);
    rule(rules.gap, ink::kPage);
    rule(rules.gold, ink::kGold);
    rule(rules.gap, ink::kPage);
    rule(rules.teal, ink::kTeal);
    return image;
}

} // namespace

HeaderRules headerRules(double pxPerGu)
{
    const auto rows = [pxPerGu](int gu, int least) { return std::max(least, static_cast<int>(std::lround(gu * pxPerGu))); };
    HeaderRules r{};
    r.teal = rows(kHeaderTealRule, 1);
    r.gap = rows(kHeaderRuleGap, 1);
    r.gold = rows(kHeaderGoldRule, 2);
    r.height = std::max(rows(kHeaderStripHeight, 1), 2 * (r.teal + r.gap) + r.gold);
    // An even margin keeps the strip symmetric: the gold rule takes an odd row.
    int rest = r.height - 2 * (r.teal + r.gap) - r.gold;
    if (rest % 2 != 0) {
        ++r.gold;
        --rest;
    }
    r.margin = rest / 2;
    return r;
}

int headerEndWidth(int centreWidthGu)
{
    return geometry::kTextWidth / 2 - centreWidthGu / 2;
}

HeaderOrnament headerOrnament(int centreWidthGu, double pxPerGu)
{
    const HeaderRules rules = headerRules(pxPerGu);
    const int endWidth = headerEndWidth(centreWidthGu);
    const QImage right = rightEndImage(endWidth, static_cast<int>(std::lround(endWidth * pxPerGu)), rules, pxPerGu);
    HeaderOrnament out;
    out.rightEnd = bitmapFile8(right, ink::kAll);
    out.leftEnd = bitmapFile8(right.mirrored(true, false), ink::kAll);
    out.strip = bitmapFile8(stripImage(static_cast<int>(std::lround(centreWidthGu * pxPerGu)), rules), ink::kAll);
    return out;
}

} // namespace mushafc
