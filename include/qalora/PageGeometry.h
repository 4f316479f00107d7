#pragma once
// The page geometry that the page data and the engine agree on, in glyph
// units (1 glyph unit = 15 block units; pixels = glyph units × S ÷ 50 with
// the drawing scale S). The compiler lays pages out on it and the engine
// maps points and sections back through it.

#include <cstdint>

namespace geometry {

inline constexpr int kBlockUnitsPerGlyphUnit = 15;
// The main text block is 415.68 scale units wide: 311760 block units.
inline constexpr std::int32_t kBlockWidth = 311760;
inline constexpr std::int32_t kTextWidth = kBlockWidth / kBlockUnitsPerGlyphUnit; // 20784
// What a page can hold: every block of a page or footer lies inside a square
// of twice the text width from its file's origin, block units (a page with
// its bars and notes takes about 361000 × 592000), and every baseline and
// line extent within that height either way of its block, glyph units.
// Trees with other geometry are damaged: drawing them could overflow the
// coordinates or ask for bitmaps no page needs.
inline constexpr std::int32_t kPageBoxUnits = 2 * kBlockWidth; // 623520
inline constexpr std::int32_t kPageBoxGlyphUnits = kPageBoxUnits / kBlockUnitsPerGlyphUnit;
// Pages 3-604: 15 lines 2534 glyph units apart, line k owning the band
// [2534 k, 2534 (k + 1)), its baseline this far into the band.
inline constexpr std::int32_t kLinePitch = 2534;
inline constexpr std::int32_t kBaselineInBand = 1850;
// The largest text size of a format, tenths of a point at scale 1: an em of
// four line pitches (a size of s draws an em of s × 20 ÷ 3 glyph units). The
// mushaf's largest is 180.
inline constexpr int kMaxTextSize = 4 * kLinePitch * 3 / 20; // 1520
// Pages 1 and 2: the text lines start at line 5, 2267 glyph units apart from
// 12000 glyph units down (336 more on page 1).
inline constexpr int kOpeningFirstLine = 5;
inline constexpr std::int32_t kOpeningPitch = 2267;
inline constexpr std::int32_t kOpeningTop = 12000;
inline constexpr std::int32_t kOpeningPage1Extra = 336;

} // namespace geometry
