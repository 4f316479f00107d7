/*
 * Turns one glyph of a raw font into a list of horizontal pixel runs and the offset of their top
 * left corner from the glyph's origin. Both makers paint the glyph white on a black image without
 * antialiasing, moved by minus left and minus top so that it starts inside the image, and addRuns
 * then reads the image back.
 */
#include "pixkit/GlyphMask.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstring>

namespace {

// A black 8-bit image, cleared without QImage::fill, which starts and waits
// for Qt's thread pool on every call.
QImage blankImage(int width, int height)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    std::memset(image.bits(), 0, static_cast<std::size_t>(image.sizeInBytes()));
    return image;
}

} // namespace

GlyphMask GlyphMask::fromOutline(const QRawFont& font, std::uint32_t glyph)
{
    GlyphMask mask;
    const QPainterPath path = font.pathForGlyph(glyph);
    const QRectF box = path.boundingRect();
    if (box.isEmpty())
        return mask;
    mask.left = static_cast<int>(std::floor(box.left()));
    mask.top = static_cast<int>(std::floor(box.top()));
    // The extra pixel leaves room at the far edge: a box from 0.2 to 5.0 gives left 0 and width 6.
    const int width = static_cast<int>(std::ceil(box.right())) - mask.left + 1;
    const int height = static_cast<int>(std::ceil(box.bottom())) - mask.top + 1;
    QImage image = blankImage(width, height);
    {
        // The painter must end before the image is read, hence the inner block.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillPath(path.translated(-mask.left, -mask.top), Qt::white);
    }
    mask.addRuns(image);
    return mask;
}

// A run holds its row, its first column and the column after its last: a row 0 255 255 0 255 gives
// 1 to 3 and 4 to 5.
void GlyphMask::addRuns(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width();) {
            if (row[x] < 128) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < image.width() && row[x] >= 128)
                ++x;
            runs.push_back({static_cast<std::int16_t>(y), static_cast<std::int16_t>(from), static_cast<std::int16_t>(x)});
        }
    }
}

GlyphMask GlyphMask::fromGlyphRun(const QRawFont& font, std::uint32_t glyph)
{
    GlyphMask mask;
    // The hinted bitmap can reach past the outline's box: a margin of a
    // quarter of the em (and a few pixels) on every side holds it.
    const QRectF box = font.boundingRect(glyph);
    // At 16 pixels the margin is 8, so a box from 1 to 9 gives left -7 and width 25.
    const int margin = static_cast<int>(std::ceil(font.pixelSize() / 4)) + 4;
    mask.left = static_cast<int>(std::floor(box.left())) - margin;
    mask.top = static_cast<int>(std::floor(box.top())) - margin;
    const int width = static_cast<int>(std::ceil(box.right())) - mask.left + margin + 1;
    const int height = static_cast<int>(std::ceil(box.bottom())) - mask.top + margin + 1;
    if (width <= 0 || height <= 0)
        return mask;
    QImage image = blankImage(width, height);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setPen(Qt::white);
        QGlyphRun run;
        run.setRawFont(font);
        // setRawData keeps pointers and copies nothing, so index and origin must live until the
        // run is drawn.
        const quint32 index = glyph;
        const QPointF origin;
        run.setRawData(&index, &origin, 1);
        painter.drawGlyphRun(QPointF(-mask.left, -mask.top), run);
    }
    mask.addRuns(image);
    return mask;
}
