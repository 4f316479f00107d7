#pragma once
// The compiler's own page layout, in glyph units, on the geometry that the
// engine shares (qalora/PageGeometry.h). The compiler's README states the
// whole contract.

#include "qalora/PageGeometry.h"

#include <cstdint>

namespace geometry {

// The block reaches this far below the last band, so that the last line's
// descenders and aya markers stay inside the bitmap, which the engine draws
// with a top margin but no bottom one.
inline constexpr std::int32_t kBottomRoom = 400;
inline constexpr std::int32_t kBlockHeight = (15 * kLinePitch + kBottomRoom) * kBlockUnitsPerGlyphUnit; // 576150
// The tajweed bar beside the text: as high as the main block and about an
// eighth of its width, 48 scale units.
inline constexpr std::int32_t kTajweedBarWidth = 36000;
// How far a line's ink reaches below its baseline: the rest of its band and
// the room of the descending aya markers.
inline constexpr std::int32_t kLineDescent = kLinePitch - kBaselineInBand + kBottomRoom;
// Pages 1 and 2: the frame is narrower on lines 5-11 (the insets are the
// frame's edges, both sides).
inline constexpr std::int32_t kOpeningInsets[2][7] = {
    {6430, 3840, 3120, 2640, 3120, 4800, 7680}, // page 1, lines 5-11
    {6430, 3840, 3120, 2640, 3120, 4800, 6960}, // page 2
};
// Both open with seven lines: page 1 the seven ayas of its sura, page 2 the
// basmala and six lines of text.
inline constexpr int kOpeningLines = 7;

// Their sura's title stands in the frame's cartouche above the text, on
// line 3 of the block.
inline constexpr int kOpeningTitleLine = 2;
inline constexpr std::int32_t kOpeningTitleBaseline = 8700;

inline std::int32_t baseline(int page, int line)
{
    if (page > 2)
        return line * kLinePitch + kBaselineInBand;
    if (line == kOpeningTitleLine)
        return kOpeningTitleBaseline;
    const std::int32_t top = kOpeningTop + (page == 1 ? kOpeningPage1Extra : 0);
    return top + (line - kOpeningFirstLine) * kOpeningPitch + kBaselineInBand;
}

} // namespace geometry
