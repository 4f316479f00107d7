#pragma once
// The colours of the compiled mushaf's page formats, in format order: the
// ink, the signs' colours (letters not read, sukun, tanween, iqlab, pause
// signs, aya-end markers) and one colour for each tajweed mark class 41-54.
// The mushaf compiler writes them into the data; the marks windows draw the
// marks in the same colours.

#include "SkinPalette.h"

#include <cstddef>
#include <cstdint>

namespace skins::palette {

inline constexpr Rgb kMushafColours[] = {
    rgb(0, 0, 0), rgb(150, 150, 150), rgb(30, 90, 200), rgb(200, 60, 40), rgb(0, 140, 70), rgb(20, 120, 20),
    rgb(150, 110, 20),
    // The tajweed marks: the madds in warm reds and ambers by their length,
    // the noon and meem rules in greens and oranges, qalqala in blues.
    rgb(190, 130, 30),  // 41 natural madd
    rgb(175, 30, 100),  // 42 connected madd
    rgb(205, 75, 145),  // 43 separated madd
    rgb(215, 145, 55),  // 44 madd for a pause
    rgb(140, 15, 45),   // 45 necessary madd
    rgb(125, 125, 125), // 46 idgham without ghunna
    rgb(225, 105, 15),  // 47 ghunna
    rgb(80, 145, 50),   // 48 idgham with ghunna
    rgb(185, 55, 55),   // 49 ikhfa
    rgb(40, 105, 190),  // 50 minor qalqala
    rgb(20, 65, 160),   // 51 major qalqala
    rgb(70, 155, 200),  // 52 tarqeeq
    rgb(30, 150, 90),   // 53 iqlab
    rgb(160, 160, 160), // 54 not read
};

// The format of the glyphs of class `glyphClass`: the signs' classes take
// their sign's format, the marks 41-54 their own, everything else the ink.
constexpr std::size_t mushafFormatOfClass(int glyphClass)
{
    switch (glyphClass) {
    case 13: case 14: case 27: return 1;
    case 15: return 2;
    case 18: return 3;
    case 11: return 4;
    case 21: case 22: case 23: case 24: case 25: case 26: return 5;
    default: return glyphClass >= 41 && glyphClass <= 54 ? static_cast<std::size_t>(7 + glyphClass - 41) : 0;
    }
}

constexpr Rgb mushafColourOfClass(int glyphClass) { return kMushafColours[mushafFormatOfClass(glyphClass)]; }

} // namespace skins::palette
