#pragma once
// The mushaf read from its sources, shaped and laid out: what the compiler,
// its tests and the benchmarks work on. Held by pointer, since the layout
// input points into it.

#include "FurnitureWords.h"
#include "PageLayout.h"
#include "QuranSource.h"

#include <functional>
#include <memory>
#include <string>

namespace mushafc {

// The em of the text at its base size, in glyph units: the line pitch is
// 2534, and most pages fill their lines at this size.
inline constexpr int kBaseEm = 1200;

struct LaidMushaf {
    std::vector<SourceSura> text;
    DivisionStarts starts;
    std::unique_ptr<Shaper> shaper;
    std::vector<MushafAya> ayas;
    std::vector<MushafWord> basmala;
    std::vector<MushafWord> headers;
    FurnitureWords furniture;
    LayoutInput layout;
    std::vector<LaidPage> pages;
};

// Throws SourceError on a missing or malformed source. `progress` hears of
// each stage done.
std::unique_ptr<LaidMushaf> layOutMushaf(const std::string& sourcesFolder, const std::string& fontPath,
                                         const std::function<void(const std::string&)>& progress = {});

} // namespace mushafc
