#include "pixkit/GlyphMask.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

GlyphMask GlyphMask::fromOutline(const QRawFont& font, std::uint32_t glyph)
{
    GlyphMask mask;
    const QPainterPath path = font.pathForGlyph(glyph);
    const QRectF box = path.boundingRect();
    if (box.isEmpty())
        return mask;
    mask.left = static_cast<int>(std::floor(box.left()));
    mask.top = static_cast<int>(std::floor(box.top()));
    const int width = static_cast<int>(std::ceil(box.right())) - mask.left + 1;
    const int height = static_cast<int>(std::ceil(box.bottom())) - mask.top + 1;
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillPath(path.translated(-mask.left, -mask.top), Qt::white);
    }
    for (int y = 0; y < height; ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < width;) {
            if (row[x] < 128) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < width && row[x] >= 128)
                ++x;
            mask.runs.push_back({static_cast<std::int16_t>(y), static_cast<std::int16_t>(from), static_cast<std::int16_t>(x)});
        }
    }
    return mask;
}
