#pragma once
// The example aya of a mark as the engine draws it in tajweed mode with
// only that mark's bits in its mask, so that the one rule stands out in the
// compiled mushaf's own colours.

#include "MarkPages.h"

#include <QImage>

class MTSQTEngine;

namespace marks {

// The aya `width` pixels wide, on the page colour, cut to its text's rows. `marked` false clears
// the mark's bits too (the same aya with no mark drawn). A null image when
// the engine cannot draw it; throws what the engine throws on damaged data.
QImage drawExample(MTSQTEngine& renderer, const MarkExample& example, int width, bool marked = true);

} // namespace marks
