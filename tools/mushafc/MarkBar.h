#pragma once
// The tajweed bar beside each page from 3 on: for every line, the names of
// the tajweed marks on that line (up to three, in the order they first come,
// each on a bar line of its own at the line's height, in the mark's colour);
// the bar's records of them, and the mark of each word that carries one.

#include "PageLayout.h"
#include "TajweedGlyphs.h"

#include "writers/TableWriters.h"
#include "writers/TreeWriter.h"

#include "qalora/QdfRecords.h"

#include <map>
#include <vector>

namespace mushafc {

struct PageMarks {
    writers::BlockOut bar;
    std::vector<MarkRecord_> records; // by mark number
    std::vector<writers::WordMark> wordMarks;
};

// The bar's names are set at this em (glyph units), in 14 page formats, one
// for each mark class 41-54 from `firstFormat` on.
inline constexpr int kMarkNameEm = 420;

// The marks of page `laid` (3-604): `overlays` gives each word's marked
// characters, `names` the marks' names (classes 41-54).
PageMarks pageMarks(const LaidPage& laid, const std::map<const MushafWord*, WordMarks>& overlays,
                    const std::vector<MushafWord>& names, std::uint8_t firstFormat, int unitsPerEm);

} // namespace mushafc
