#pragma once
// How a re-flowed run of words is drawn: its width and text size, colours,
// level and masks, whether its lines are centred, whether it is drawn three
// times larger and shrunk (polling `cancel`), and whether it is the image of
// the one-aya layout, whose section spans the engine keeps.

#include "pixkit/Pixkit.h"

#include <cstdint>

namespace qalora {

struct RunStyle {
    int width = 0;
    int size = 0;
    std::uint32_t ink = 0;
    std::uint32_t background = 0;
    char level = 0;
    short markFilter = 0;
    short colourFilter = 0;
    bool centreLines = false;
    bool antiAlias = true;
    const CancelFlag* cancel = nullptr;
    bool oneAyaImage = false;
};

} // namespace qalora
