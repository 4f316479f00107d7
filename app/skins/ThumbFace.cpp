#include "ThumbFace.h"

#include "SkinLibrary.h"

#include <QPainter>

#include <algorithm>

namespace skins {

namespace {

// The drawing's rows, in its own units.
constexpr int kDesignWidth = 12;
constexpr int kDesignHeight = 40;
constexpr int kCap = 6;
constexpr int kPlainRow = 8;
constexpr int kGripTop = 17;
constexpr int kGripHeight = 7;

} // namespace

void paintThumb(QPainter& p, const SkinLibrary& skins, const QRect& at, double pixelRatio)
{
    const double scale = static_cast<double>(at.width()) / kDesignWidth;
    const QImage plate =
        skins.image(QStringLiteral("MSKSCROLLTHUMB"), QSize(at.width(), qRound(kDesignHeight * scale)) * pixelRatio);
    if (plate.isNull())
        return;
    const auto rows = [&](int top, int count) {
        return QRectF(0, top * scale * pixelRatio, plate.width(), count * scale * pixelRatio);
    };
    const int cap = std::min(qRound(kCap * scale), at.height() / 2);
    const int grip = qRound(kGripHeight * scale);
    const double x = at.x();
    const double w = at.width();
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(x, at.y() + cap, w, at.height() - 2 * cap), plate, rows(kPlainRow, 1));
    p.drawImage(QRectF(x, at.y(), w, cap), plate, rows(0, kCap));
    p.drawImage(QRectF(x, at.y() + at.height() - cap, w, cap), plate, rows(kDesignHeight - kCap, kCap));
    if (at.height() - 2 * cap >= grip + 4)
        p.drawImage(QRectF(x, at.y() + (at.height() - grip) / 2.0, w, grip), plate, rows(kGripTop, kGripHeight));
    p.restore();
}

} // namespace skins
