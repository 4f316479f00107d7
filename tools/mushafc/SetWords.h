#pragma once
// Shaped words set at an em of the page's glyph units, as the page trees
// hold them: the furniture's words (side bars, tajweed bars, footers) are
// shaped once in font units and scaled to the em of their place.

#include "MushafText.h"

#include "writers/TreeWriter.h"

#include <cstdint>

namespace mushafc {

// Font units at `em` glyph units to the em.
std::int32_t atEm(std::int32_t fontUnits, int em, int unitsPerEm);

// Word `w` with its left edge at `x`, its glyphs in `format`.
writers::WordOut wordAt(const MushafWord& w, std::int32_t x, int em, std::uint8_t format, int unitsPerEm);

// An empty line on `baseline` whose extents are those of text at `em`.
writers::LineOut lineAt(std::int32_t baseline, int em);

} // namespace mushafc
