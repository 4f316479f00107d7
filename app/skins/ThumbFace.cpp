#include "ThumbFace.h"

#include "SkinLibrary.h"

#include <QPainter>

#include <algorithm>

namespace skins {

namespace {

// The drawing's rows, in its own units.
constexpr int kDesignHeight = 40;
constexpr int kCap = 6;
constexpr int kPlainRow = 8;
constexpr int kGripTop = 17;
constexpr int kGripHeight = 7;

} // namespace

void paintThumb(QPainter& p, const SkinLibrary& skins, const QRect& at, double pixelRatio)
{
    // Drawn at the thumb's width and the design's height, so that its rows
    // stay sharp in a thumb narrower than the design.
    const QImage plate = skins.image(QStringLiteral("MSKSCROLLTHUMB"), QSize(at.width(), kDesignHeight) * pixelRatio);
    if (plate.isNull())
        return;
    const auto rows = [&](int top, int count) {
        return QRectF(0, top * pixelRatio, plate.width(), count * pixelRatio);
    };
    const int cap = std::min(kCap, at.height() / 2);
    const double x = at.x();
    const double w = at.width();
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(x, at.y() + cap, w, at.height() - 2 * cap), plate, rows(kPlainRow, 1));
    p.drawImage(QRectF(x, at.y(), w, cap), plate, rows(0, kCap));
    p.drawImage(QRectF(x, at.y() + at.height() - cap, w, cap), plate, rows(kDesignHeight - kCap, kCap));
    if (at.height() - 2 * cap >= kGripHeight + 4)
        p.drawImage(QRectF(x, at.y() + (at.height() - kGripHeight) / 2, w, kGripHeight), plate, rows(kGripTop, kGripHeight));
    p.restore();
}

} // namespace skins
