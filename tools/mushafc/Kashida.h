#pragma once
// Where a word of the mushaf may be lengthened by a kashida: between two
// joined letters where the font can take a tatweel without breaking its
// shaping, and where a calligrapher extends a word. The joining table and
// the places are in Kashida.cpp.

#include "Shaper.h"

#include <cstddef>
#include <string>
#include <vector>

namespace mushafc {

inline constexpr int kKashidaTiers = 4;

struct KashidaPlace {
    std::size_t at = 0; // the tatweels go before this character of the word
    int tier = 0;       // 1 is where a calligrapher extends first
};

// Every place where the word may take a tatweel: the font marks it safe
// (HarfBuzz's safe-to-insert-tatweel), the letter before it joins forward
// and the letter after it joins back, and it lies between two base letters,
// so never inside a ligature nor after a letter that does not join.
std::vector<std::size_t> kashidaPositions(const std::u32string& text, const std::vector<ShapedGlyph>& shaped);

// The place a calligrapher would choose among those, or tier 0 when there
// is none: after seen, sheen, sad and dad first, then before a final
// letter that runs along the baseline, then before any other final letter,
// and last between two letters inside the word.
KashidaPlace bestKashidaPlace(const std::u32string& text, const std::vector<ShapedGlyph>& shaped);

// `text` with `count` tatweels before character `at`.
std::u32string withTatweels(const std::u32string& text, std::size_t at, int count);

} // namespace mushafc
