#pragma once
// The text box's scroll thumb drawn at any height from its one drawing
// "MSKSCROLLTHUMB": the rounded ends as drawn, the plain band between them
// stretched, and the grip set in the middle when there is room for it.

#include <QRect>

class QPainter;
class SkinLibrary;

namespace skins {

// Paints the thumb into `at` on `p`, whose device has `pixelRatio` pixels
// to a unit.
void paintThumb(QPainter& p, const SkinLibrary& skins, const QRect& at, double pixelRatio);

} // namespace skins
