#pragma once
// The tajweed colouring of the compiled pages: each letter or sign that a
// tajweed rule marks gets a second glyph over it, of the rule's class and
// format, which the engine draws only in tajweed mode and under the mark
// mask. Letters not read and the small meem of iqlab are already coloured by
// their signs' classes, and the natural madd of two counts is left in ink as
// the taught mushafs leave it, so those three rules add nothing.

#include "MushafText.h"

#include <cstdint>
#include <map>
#include <vector>

namespace mushafc {

// The marked characters of a word: code point → mark class.
using WordMarks = std::map<std::size_t, std::uint8_t>;

// The marks of every word of the text, by the word.
std::map<const MushafWord*, WordMarks> tajweedOverlays(const std::vector<MushafAya>& ayas);

// The page format of a mark class (41-54).
inline std::uint8_t tajweedFormat(std::uint8_t cls)
{
    return static_cast<std::uint8_t>(kTajweedFirstFormat + cls - 41);
}

} // namespace mushafc
