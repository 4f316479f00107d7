#pragma once
// LiveState: what SaveSettings keeps at shutdown, gathered by the main frame
// from the page view, itself and the recitation library.

#include "BookmarkLists.h"

#include <cstdint>

namespace shell {

struct LiveState {
    // The page view.
    bool tajweedLegend = false;
    int marksBarMode = 0; // 0 never, 1 on hover, 2 always
    bool dimWhileReciting = false;
    std::uint32_t textColour = 0; // 0x00BBGGRR
    bool basmala = false;
    std::uint16_t tajweedMarksMask = 0;
    std::uint16_t diacriticsMask = 0;

    // The main frame.
    bool severalTafseerWindows = false;
    int readerId = 0; // 501 or 502
    bool stopAtAyaEnd = false;
    bool hideTextInUsersTurn = false;
    bool replayMutedAsUsersTurn = false;
    BookmarkLists bookmarks{};

    // The recitation library.
    std::uint16_t volume = 0;
};

} // namespace shell
