#pragma once
// The faces of the skin's buttons. Every tool button and caption button is
// one drawing (its icon or glyph, in one colour) set on a plate that the
// state chooses, so that all buttons share their plates, inks and focus ring:
// at rest a teal plate with an ivory icon, pressed or on a gold plate with a
// teal icon, under the pointer or with the focus a lighter plate in a ring,
// disabled a flat plate with its icon sunk in.

#include "SkinNames.h"

#include <QImage>

class QPainter;
class QSvgRenderer;

namespace skins {

// The colour of the icon, and of a caption written over a plate, in `state`.
QRgb inkOf(ButtonState state);

// The face of a tool button (design size 40 × 30, or 20 × 30 for a half
// button) or of a dialog's plate in `state`, drawn at `size` pixels.
QImage toolButtonFace(QSvgRenderer& icon, ButtonState state, QSize size);

// What a caption button keeps clear at each end of its caption when it
// chooses its plate.
inline constexpr int kPlateCaptionMargin = 16;

// Writes `caption` over the plate drawn in `plate`: centred on one line in
// the ink of `state`, in the painter's font, cut short with an ellipsis
// where it would reach the lozenges at the plate's ends.
void drawCaption(QPainter& p, const QRect& plate, const QString& caption, ButtonState state);

// The face of a caption button (design size 14 × 14) in `state`, Up or Down.
QImage captionButtonFace(QSvgRenderer& glyph, ButtonState state, QSize size);

} // namespace skins
