#pragma once
// Justifies a line by kashidas before its spaces: words are lengthened at
// their kashida places, the best places first, each word at most once and
// by at most kMaxTatweels tatweels, until the line's slack is taken: first
// many words by a modest kashida, then the same words further where slack
// is left, so that long kashidas come only on the loosest lines.

#include "MushafText.h"

#include <memory>
#include <vector>

namespace mushafc {

inline constexpr int kModestTatweels = 3;
inline constexpr int kMaxTatweels = 6;

struct Lengthening {
    std::vector<std::shared_ptr<const MushafWord>> shapes; // by word; null where a word keeps its shape
    double taken = 0; // glyph units the lengthened words add
};

// Lengthens words of a line whose spaces have `slack` glyph units to share
// (nothing when it is not positive); `k` is glyph units per font unit.
Lengthening lengthenLine(const std::vector<const MushafWord*>& words, double slack, double k, const Shaper& shaper);

} // namespace mushafc
