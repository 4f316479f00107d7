#pragma once
// The faces of the skin's buttons. Every tool button and caption button is
// one drawing (its icon or glyph, in one colour) set on a plate that the
// state chooses, so that all buttons share their plates, inks and focus ring:
// at rest a teal plate with an ivory icon, pressed or on a gold plate with a
// teal icon, under the pointer or with the focus a lighter plate in a ring.

#include "SkinNames.h"

#include <QImage>

class QSvgRenderer;

namespace skins {

// The face of a tool button (design size 40 × 30, or 20 × 30 for a half
// button) in `state`, drawn at `size` pixels.
QImage toolButtonFace(QSvgRenderer& icon, ButtonState state, QSize size);

// The face of a caption button (design size 14 × 14) in `state`, Up or Down.
QImage captionButtonFace(QSvgRenderer& glyph, ButtonState state, QSize size);

} // namespace skins
