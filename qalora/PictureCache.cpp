/*
 * Looks a stretched picture up by its number, target size, raster operation and canvas depth; on a
 * miss it reads the picture from the resource file, scales it, draws it and keeps the result.
 */
#include "PictureCache.h"

#include "BitmapFile.h"

#include "qalora/Qalora.h"

#include <algorithm>

namespace qalora {

void PictureCache::draw(Canvas& canvas, int image, const PixRect& to, RasterOp op)
{
    const int bitCount = canvas.target().bitCount();
    for (const Entry& e : m_entries)
        if (e.image == image && e.width == to.width() && e.height == to.height() && e.op == op && e.bitCount == bitCount) {
            canvas.drawStretched(e.picture, {to.left, to.top}, op);
            return;
        }
    const ImageRes_& res = Qalora::sm_Images[static_cast<std::size_t>(image)];
    const DibHandle picture = readBitmapFile(*Qalora::sm_ResFile, res.offset, res.size);
    const PixRect whole{0, 0, picture->width(), picture->height()};
    const std::size_t bytes = static_cast<std::size_t>(std::max(0, to.width())) * static_cast<std::size_t>(std::max(0, to.height()))
        * static_cast<std::size_t>(op == RasterOp::Copy ? bitCount / 8 : 4);
    if (bytes > kMaxBytes) {
        canvas.stretch(*picture, whole, to, op);
        return;
    }
    QImage made = canvas.stretched(*picture, whole, to.width(), to.height(), op);
    canvas.drawStretched(made, {to.left, to.top}, op);
    // The budget is kept by dropping the whole list, not the oldest entry: with 10 MB held, a new
    // 3 MB picture empties it and leaves 3 MB counted.
    if (m_bytes + bytes > kMaxBytes) {
        m_entries.clear();
        m_bytes = 0;
    }
    m_entries.push_back({image, to.width(), to.height(), op, bitCount, std::move(made)});
    m_bytes += bytes;
}

} // namespace qalora
