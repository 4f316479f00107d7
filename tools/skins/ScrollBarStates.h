#pragma once
// Both skinned scroll bars side by side in their states, as real widgets:
// the list bar at the top, half-way, at the end, with a short thumb and with
// its down arrow held; the view bar at the top, half-way, over content that
// fits and with its up arrow held. The contact sheet draws them, and the
// controls' screenshot shows them.

#include <QWidget>

#include <memory>

class SkinLibrary;

namespace skins {

inline constexpr int kStatesHeight = 224;
inline constexpr int kStatesPitch = 24;
inline constexpr int kStatesCount = 9;

// The row, 16-pixel bars kStatesPitch apart, kStatesHeight high.
std::unique_ptr<QWidget> scrollBarStates(const SkinLibrary& skins);

} // namespace skins
