#pragma once
// The footers' legend: fourteen entries, one footer block each, naming the
// tajweed marks, the iqlab, the letters not read and the pause signs in the
// colours the pages draw them in. The page kind chooses which of them a page
// shows beyond the first five: those whose marks the page has, and the
// page's own footer when it has notes of its own.

#include "PageLayout.h"
#include "TajweedGlyphs.h"

#include <bitset>
#include <map>

namespace mushafc {

inline constexpr int kLegendEntries = 14;

struct LegendEntry {
    const char32_t* name;
    const char32_t* says;
    std::uint8_t format;        // the page format of the colour it names
    std::uint8_t classes[7];    // glyph classes that show it on a page, 0-terminated
};

// In footer block order: blocks 0-4 are on every page, the rest by kind.
extern const LegendEntry kLegend[kLegendEntries];

using LegendSet = std::bitset<kLegendEntries>;

// The entries whose marks page `laid` shows.
LegendSet legendOnPage(const LaidPage& laid, const std::map<const MushafWord*, WordMarks>& overlays);

// The page kind (1-14) that shows most of `present` beyond the fixed five,
// among the kinds with a page footer when `ownFooter` and those without it
// otherwise.
int pageKind(const LegendSet& present, bool ownFooter);

} // namespace mushafc
