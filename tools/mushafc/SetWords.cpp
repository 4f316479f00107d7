/*
 * Scales words shaped in font units to a given em and packs them, with the lines that hold them,
 * into the tree writer's 16-bit and 32-bit records.
 */
#include "SetWords.h"

#include <cmath>

namespace mushafc {

std::int32_t atEm(std::int32_t fontUnits, int em, int unitsPerEm)
{
    // Rounds to the nearest unit, halves away from zero: 512 font units at em 40 of 1000 give
    // 20.48, so 20.
    return static_cast<std::int32_t>(std::lround(static_cast<double>(fontUnits) * em / unitsPerEm));
}

writers::WordOut wordAt(const MushafWord& w, std::int32_t x, int em, std::uint8_t format, int unitsPerEm)
{
    writers::WordOut out;
    out.x = static_cast<std::int16_t>(x);
    out.width = static_cast<std::int16_t>(atEm(w.width, em, unitsPerEm));
    // Each glyph's place is scaled from its offset in the word, not summed from rounded advances,
    // so rounding errors do not build up along the word.
    for (const WordGlyph& g : w.glyphs)
        out.glyphs.push_back({static_cast<std::uint16_t>(g.id), static_cast<std::int16_t>(atEm(g.x, em, unitsPerEm)),
                              static_cast<std::int16_t>(atEm(g.y, em, unitsPerEm)), format, 0});
    return out;
}

writers::LineOut lineAt(std::int32_t baseline, int em)
{
    writers::LineOut line;
    line.baseline = baseline;
    // One em above the baseline and half an em below, with y growing downwards: baseline 100 at em
    // 40 spans 60 to 120.
    line.extent1 = baseline - em;
    line.extent2 = baseline + em / 2;
    return line;
}

} // namespace mushafc
