#pragma once
// The skin's colours, one palette for every drawing: the cream of the page,
// a deep teal for the furniture's ink, a warm gold for ornament, and the
// page view's own reds. The drawings in data/skins use the same values
// (data/skins/README.md lists them).

#include <QRgb>

namespace skins::palette {

inline constexpr QRgb kPage = qRgb(255, 255, 230);      // #FFFFE6, the page
inline constexpr QRgb kTeal = qRgb(31, 92, 88);         // #1F5C58, the furniture
inline constexpr QRgb kTealDeep = qRgb(18, 58, 55);     // #123A37, outlines and shadows
inline constexpr QRgb kTealLight = qRgb(44, 112, 107);  // #2C706B, button plates
inline constexpr QRgb kTealBright = qRgb(61, 134, 128); // #3D8680, a plate under the pointer
inline constexpr QRgb kGold = qRgb(201, 161, 59);       // #C9A13B, ornament
inline constexpr QRgb kGoldLight = qRgb(232, 203, 120); // #E8CB78, lit gold
inline constexpr QRgb kGoldDeep = qRgb(142, 107, 30);   // #8E6B1E, gold's edges
inline constexpr QRgb kIvory = qRgb(240, 234, 200);     // #F0EAC8, icons at rest
inline constexpr QRgb kNight = qRgb(8, 26, 25);         // #081A19, the splash's ground
inline constexpr QRgb kFramePen = qRgb(235, 125, 115);  // #EB7D73, the page view's plain frames
inline constexpr QRgb kAccent = qRgb(235, 81, 81);      // #EB5151, the page view's scroll strip

} // namespace skins::palette
