#pragma once
// The position side bar beside each page: a block (sub-kind 3) with the
// name of the sura at the top of the page and its juz, and for every
// quarter-hizb that starts on the page a block (sub-kind 4) at the height of
// its line, naming the hizb and the part of it that starts there.

#include "FurnitureWords.h"

#include "writers/TreeWriter.h"

#include <functional>
#include <vector>

namespace mushafc {

// Where a page stands: the sura at its top and its juz, and the quarters
// (0-239) that start on it with the 0-based line where each starts.
struct PagePosition {
    int sura = 1;
    int juz = 1;
    std::vector<std::pair<int, int>> quarters;
};

// The page formats the side bar's words are set in, and their ems in glyph units.
struct SideBarFormats {
    std::uint8_t name = 0;
    std::uint8_t part = 0;
    int unitsPerEm = 1000;
};

inline constexpr int kSideBarNameEm = 600;
inline constexpr int kSideBarPartEm = 480;

// A bar line of one word set at `em` glyph units to the em, in `format`,
// its left edge where `place` puts it given the word's width.
writers::LineOut wordLine(const MushafWord& w, std::int32_t baseline, int em, std::uint8_t format, int unitsPerEm,
                          const std::function<std::int16_t(std::int16_t width)>& place);

std::vector<writers::BlockOut> sideBarBlocks(int page, const PagePosition& at, const FurnitureWords& words,
                                             const SideBarFormats& formats);

} // namespace mushafc
