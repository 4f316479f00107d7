#include "ButtonFace.h"

#include "qindar/SkinPalette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace skins {

namespace {

using namespace palette;

struct FaceStyle {
    QRgb top;        // the plate's colour at its top ...
    QRgb bottom;     // ... and at its bottom
    QRgb edge;       // the plate's outline
    double edgeWidth;
    QRgb sheen;      // a line of light (or shade, when pressed) under the top edge
    int sheenAlpha;
    QRgb ink;        // the icon's colour
    bool ring;       // the focus ring inside the outline
    double opacity = 1; // of the whole face
};

const FaceStyle& styleOf(ButtonState state)
{
    static const FaceStyle up{kTealLight, qRgb(36, 101, 95), kTealDeep, 1, kPage, 60, kIvory, false};
    static const FaceStyle down{kGoldLight, kGold, kGoldDeep, 1, kGoldDeep, 110, kTealDeep, false};
    static const FaceStyle focus{kTealBright, kTealLight, kGoldLight, 1.5, kPage, 80, kPage, false};
    static const FaceStyle downFocus{kGoldLight, kGold, kGoldDeep, 1, kGoldDeep, 110, kTealDeep, true};
    // Disabled: the plate at rest, flat and faded into what is behind it.
    static const FaceStyle disabled{kTealLight, kTealLight, kTealDeep, 1, kPage, 0, kIvory, false, 0.4};
    switch (state) {
    case ButtonState::Down:
        return down;
    case ButtonState::Focus:
        return focus;
    case ButtonState::DownFocus:
        return downFocus;
    case ButtonState::Disabled:
        return disabled;
    case ButtonState::Up:
        break;
    }
    return up;
}

QColor withAlpha(QRgb rgb, int alpha)
{
    QColor c = QColor::fromRgb(rgb);
    c.setAlpha(alpha);
    return c;
}

// The drawing at `size`, every pixel in `ink` with the drawing's own coverage.
QImage inked(QSvgRenderer& drawing, QSize size, QRgb ink)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawing.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), QColor::fromRgb(ink));
    return image;
}

// Paints the plate `shape` (design units) in `style`, the icon over it.
QImage face(QSvgRenderer& drawing, const FaceStyle& style, QSize size, const QPainterPath& shape, double sheenY)
{
    const QSizeF design = drawing.viewBoxF().size();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(style.opacity);
    p.scale(size.width() / design.width(), size.height() / design.height());
    const QRectF bounds = shape.boundingRect();
    QLinearGradient fill(bounds.topLeft(), bounds.bottomLeft());
    fill.setColorAt(0, QColor::fromRgb(style.top));
    fill.setColorAt(1, QColor::fromRgb(style.bottom));
    p.fillPath(shape, fill);
    // The sheen: a faint line under the top edge that lights the plate, or
    // shades it as if it were pressed in.
    p.setPen(QPen(withAlpha(style.sheen, style.sheenAlpha), 1));
    const double inset = bounds.height() / 6;
    p.drawLine(QPointF(bounds.left() + inset, sheenY), QPointF(bounds.right() - inset, sheenY));
    p.setPen(QPen(QColor::fromRgb(style.edge), style.edgeWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    if (style.ring) {
        const double ringInset = 2.25;
        QPainterPath ring;
        ring.addRoundedRect(bounds.adjusted(ringInset, ringInset, -ringInset, -ringInset), 3, 3);
        p.setPen(QPen(QColor::fromRgb(kPage), 1.25));
        p.drawPath(ring);
    }
    p.resetTransform();
    p.drawImage(0, 0, inked(drawing, size, style.ink));
    return image;
}

} // namespace

QRgb inkOf(ButtonState state)
{
    return styleOf(state).ink;
}

void drawCaption(QPainter& p, const QRect& plate, const QString& caption, ButtonState state)
{
    // A plate placed narrower than its caption asks for still keeps the
    // caption off its lozenges, which end 11 pixels in; one too small for
    // them lends the caption its whole width.
    constexpr int kLozengeEnd = 11;
    const int room = plate.width() > 4 * kLozengeEnd ? plate.width() - 2 * kLozengeEnd : plate.width();
    // On a disabled plate, which is faded, an ivory caption would vanish:
    // it is written in a greyed deep teal.
    const bool disabled = state == ButtonState::Disabled;
    QColor ink = QColor::fromRgb(disabled ? kTealDeep : inkOf(state));
    if (disabled)
        ink.setAlphaF(0.55f);
    p.setPen(ink);
    p.drawText(plate, Qt::AlignCenter | Qt::TextSingleLine, p.fontMetrics().elidedText(caption, Qt::ElideRight, room));
}

QImage toolButtonFace(QSvgRenderer& icon, ButtonState state, QSize size)
{
    // The plate leaves a pixel at every side, so that buttons in touching
    // rows stand apart; its corners have the buttons' radius of 5.
    const QSizeF design = icon.viewBoxF().size();
    QPainterPath plate;
    plate.addRoundedRect(QRectF(1.5, 1.5, design.width() - 3, design.height() - 3), 5, 5);
    return face(icon, styleOf(state), size, plate, 3);
}

QImage captionButtonFace(QSvgRenderer& glyph, ButtonState state, QSize size)
{
    const QSizeF design = glyph.viewBoxF().size();
    QPainterPath disc;
    disc.addEllipse(QRectF(0.75, 0.75, design.width() - 1.5, design.height() - 1.5));
    return face(glyph, styleOf(state), size, disc, 2.5);
}

} // namespace skins
