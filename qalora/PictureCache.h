#pragma once
// The resource file's pictures as a page drawing stretches them, kept by
// one engine object: a page turn draws the same pictures at the same size
// again, and reading, converting and scaling them costs more than the rest
// of a quick pass. Pictures too large to keep (the opening pages' frames
// three times larger) are read and stretched straight onto the canvas each
// time.

#include "pixkit/Canvas.h"

#include <QImage>

#include <cstddef>
#include <vector>

namespace qalora {

class PictureCache {
public:
    // Draws picture `image` of the resource file stretched onto `to`,
    // combined by `op`.
    void draw(Canvas& canvas, int image, const PixRect& to, RasterOp op);

    // What the kept pictures may take together.
    static constexpr std::size_t kMaxBytes = 12u << 20;

private:
    struct Entry {
        int image;
        int width;
        int height;
        RasterOp op;
        int bitCount; // of the canvas's bitmap
        QImage picture;
    };
    std::vector<Entry> m_entries;
    std::size_t m_bytes = 0;
};

} // namespace qalora
