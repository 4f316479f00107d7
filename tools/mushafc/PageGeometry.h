#pragma once
// The page geometry that the page engine assumes of the data, in glyph units
// (1 glyph unit = 15 block units; pixels = glyph units × S ÷ 50 with the
// drawing scale S). The compiler's README states the same contract.

#include <cstdint>

namespace geometry {

inline constexpr int kBlockUnitsPerGlyphUnit = 15;
// The main text block is 415.68 scale units wide: 311760 block units.
inline constexpr std::int32_t kBlockWidth = 311760;
inline constexpr std::int32_t kTextWidth = kBlockWidth / kBlockUnitsPerGlyphUnit; // 20784
// Pages 3-604: 15 lines 2534 glyph units apart, line k owning the band
// [2534 k, 2534 (k + 1)), its baseline this far into the band.
inline constexpr std::int32_t kLinePitch = 2534;
inline constexpr std::int32_t kBaselineInBand = 1850;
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
// Pages 1 and 2: the text lines start at line 5, 2267 glyph units apart from
// 12000 glyph units down (336 more on page 1), inside a frame that is
// narrower on lines 5-11 (the insets are the frame's edges, both sides).
inline constexpr int kOpeningFirstLine = 5;
inline constexpr std::int32_t kOpeningPitch = 2267;
inline constexpr std::int32_t kOpeningTop = 12000;
inline constexpr std::int32_t kOpeningPage1Extra = 336;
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
