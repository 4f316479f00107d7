/*
 * Turns numbers, colours, Qt outlines and attribute lists into SVG text. Both element functions
 * share opening for the start of the tag, and document wraps a finished body in the root element.
 * Strings are joined as they come, without escaping, so values and contents must already be valid
 * XML.
 */
#include "SvgText.h"

#include <QColor>

#include <cmath>

namespace svg {

QString num(double value)
{
    const double rounded = std::round(value * 100) / 100;
    // A small negative such as −0.001 rounds to minus zero, which would print as "-0"; the test
    // turns it into plain 0. Two decimals are always printed, so the stripping below stops at the
    // point: 100.00 becomes 100 and 2.50 becomes 2.5.
    QString text = QString::number(rounded == 0 ? 0.0 : rounded, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString colour(QRgb rgb)
{
    // Alpha is dropped; opacity has to be given as an attribute of its own.
    return QColor::fromRgb(rgb).name().toUpper();
}

QString polygon(const std::vector<QPointF>& points)
{
    // Each outline starts with an absolute M, so several can be joined into one path. At least one
    // point is needed.
    QString d;
    for (std::size_t i = 0; i < points.size(); ++i)
        d += (i == 0 ? QStringLiteral("M") : QStringLiteral("L")) + num(points[i].x()) + QLatin1Char(' ') + num(points[i].y());
    return d + QLatin1Char('Z');
}

QString pathData(const QPainterPath& path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString point = num(e.x) + QLatin1Char(' ') + num(e.y);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += QLatin1Char('M') + point;
            break;
        case QPainterPath::LineToElement:
            d += QLatin1Char('L') + point;
            break;
        // Qt stores a cubic curve as three elements: the first control point here, then the second
        // control point and the end point as data elements. Together they form one C command with
        // six numbers.
        case QPainterPath::CurveToElement:
            d += QLatin1Char('C') + point;
            break;
        case QPainterPath::CurveToDataElement:
            d += QLatin1Char(' ') + point;
            break;
        }
    }
    return d;
}

static QString opening(const char* name, Attributes attributes)
{
    QString text = QLatin1Char('<') + QLatin1String(name);
    for (const auto& [key, value] : attributes)
        text += QLatin1Char(' ') + QLatin1String(key) + QStringLiteral("=\"") + value + QLatin1Char('"');
    return text;
}

QString element(const char* name, Attributes attributes)
{
    return opening(name, attributes) + QStringLiteral("/>\n");
}

QString element(const char* name, Attributes attributes, const QString& content)
{
    return opening(name, attributes) + QStringLiteral(">\n") + content + QStringLiteral("</") + QLatin1String(name) +
           QStringLiteral(">\n");
}

QString rect(const QRectF& r, double radius, const QString& fill, const QString& stroke, double strokeWidth)
{
    return element("rect", {{"x", num(r.x())},
                            {"y", num(r.y())},
                            {"width", num(r.width())},
                            {"height", num(r.height())},
                            {"rx", num(radius)},
                            {"fill", fill},
                            {"stroke", stroke},
                            {"stroke-width", num(strokeWidth)}});
}

QString document(double width, double height, const QString& comment, const QString& defs, const QString& body)
{
    const QString w = num(width);
    const QString h = num(height);
    // The comment ends up inside an XML comment, so it must not contain a double hyphen.
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n"
                          "<!-- %3 -->\n")
               .arg(w, h, comment) +
           (defs.isEmpty() ? QString() : element("defs", {}, defs)) + body + QStringLiteral("</svg>\n");
}

} // namespace svg
