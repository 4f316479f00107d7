#pragma once
// The scale and margins of a drawn page, shared by drawing, hit-testing and
// section positions.

#include <cmath>

namespace qalora {

// v + 0.5 truncated, for the non-negative values of page geometry.
inline long roundHalf(double v)
{
    return static_cast<long>(std::floor(v + 0.5));
}

struct PageFrame {
    double pageScale = 1.0;    // G: pixels per scale unit of the final bitmap
    double drawScale = 1.0;    // S: of the drawing, three times larger with anti-alias
    int drawWidth = 0;
    int marginX = 0;
    int marginY = 0;
};

// The frame of page `page` drawn `width` pixels wide from a main block
// `blockWidth` block units wide.
inline PageFrame pageFrame(int page, int width, long blockWidth, bool antiAlias)
{
    PageFrame f;
    f.pageScale = width / (blockWidth / 750.0);
    f.drawScale = page >= 3 ? 0.95 * f.pageScale : f.pageScale;
    f.drawWidth = width;
    if (antiAlias) {
        f.drawWidth = 3 * width;
        f.drawScale *= 3;
    }
    if (page >= 3) {
        f.marginX = static_cast<int>(roundHalf(f.drawWidth * 0.025));
        f.marginY = f.marginX / 2;
    }
    return f;
}

} // namespace qalora
