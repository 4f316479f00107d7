#pragma once
// Keeps the pause signs of a laid-out page clear of the line above: a sign
// sits a fixed gap above its word's ink (MushafText), and where the
// descenders of the line above come down to it, it is lowered, and if need
// be moved along its word, to keep kPauseSignClearance from them. Where
// no place along the word has room, it goes as low as kPauseSignLeastGap
// above its word allows.

#include "PageLayout.h"

namespace mushafc {

// How far a sign may move along its word to find room, font units.
inline constexpr std::int32_t kPauseSignShift = 640;

void clearPauseSigns(LaidPage& page);

} // namespace mushafc
