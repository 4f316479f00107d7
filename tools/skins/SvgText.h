#pragma once
// Writing SVG by hand in code: numbers, colours, outlines and elements as
// text, for the drawings that are made from geometry rather than drawn.

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

namespace svg {

// A coordinate with at most two decimals and no trailing zeros.
QString num(double value);
QString colour(QRgb rgb);

// The outline through `points`, closed.
QString polygon(const std::vector<QPointF>& points);
// An SVG path's data for a Qt path (lines and cubic curves).
QString pathData(const QPainterPath& path);

using Attributes = std::initializer_list<std::pair<const char*, QString>>;

// <name a="…" …/>, and an element around `content`.
QString element(const char* name, Attributes attributes);
QString element(const char* name, Attributes attributes, const QString& content);

// A rectangle with corners rounded by `radius`, filled with `fill` (a
// colour, a gradient's url or "none") and outlined in `stroke`, if given.
QString rect(const QRectF& r, double radius, const QString& fill, const QString& stroke = QStringLiteral("none"),
             double strokeWidth = 1);

// The whole document of a drawing `width` × `height` units, with a comment
// that says what it is and how it was made.
QString document(double width, double height, const QString& comment, const QString& defs, const QString& body);

} // namespace svg
