#pragma once
// The geometric ornament of the skin's drawings, built from eight-fold
// stars: the star outline itself, a chain of stars along a band, a rosette
// (a medallion of stars in rings) and a lattice of stars and crosses.
// Each returns SVG elements in the skin's palette.

#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QString>

#include <vector>

namespace ornament {

// The outline of a star of `points` tips at radius `outer`, the notches at
// `inner`, the first tip at angle `turn` (radians, 0 to the right).
std::vector<QPointF> star(QPointF centre, int points, double outer, double inner, double turn = 0);

// The radius at which the lines of the star polygon {n/k} through tips at
// radius `outer` cross: the notches of that star.
double starNotch(int n, int k, double outer);

// A band along the longer side of `band`: teal, edged with a gold hairline,
// holding a chain of eight-pointed stars with lozenges between them.
QString starChain(const QRectF& band);

// A medallion of radius `radius`: rings, a sixteen-pointed and an
// eight-pointed star, a small star at the heart. `detail` from 0 (a corner
// piece) to 2 (the splash's centrepiece) adds rings of petals.
QString rosette(QPointF centre, double radius, int detail);

// The stars-and-crosses lattice of touching eight-pointed stars over
// `area`, `spacing` between star centres, as hairlines of `ink`.
QString starLattice(const QRectF& area, double spacing, QRgb ink, double opacity);

} // namespace ornament
