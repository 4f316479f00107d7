#pragma once
// The skin's colours, one palette for the program's windows, the skin's
// drawings and the pictures the mushaf compiler draws into the data: the
// cream of the page, a deep teal for the furniture's ink, a warm gold for
// ornament, and the page view's own colours. data/skins/README.md lists them.
//
// Each colour is an opaque 0xAARRGGBB value, the layout of Qt's QRgb, so
// that Qt code takes it as it is; bgr() gives the 0x00BBGGRR form that the
// page engine's calls take. The header needs nothing but the standard
// library, so that the data tools use it as well as the program.

#include <cstdint>

namespace skins::palette {

using Rgb = std::uint32_t;

constexpr Rgb rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return 0xFF000000u | (red & 0xFFu) << 16 | (green & 0xFFu) << 8 | (blue & 0xFFu);
}

constexpr std::uint8_t red(Rgb c) { return static_cast<std::uint8_t>(c >> 16); }
constexpr std::uint8_t green(Rgb c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t blue(Rgb c) { return static_cast<std::uint8_t>(c); }

// `c` as 0x00BBGGRR.
constexpr std::uint32_t bgr(Rgb c)
{
    return static_cast<std::uint32_t>(blue(c)) << 16 | static_cast<std::uint32_t>(green(c)) << 8 | red(c);
}

inline constexpr Rgb kPage = rgb(255, 255, 230);      // #FFFFE6, the page
inline constexpr Rgb kTeal = rgb(31, 92, 88);         // #1F5C58, the furniture
inline constexpr Rgb kTealDeep = rgb(18, 58, 55);     // #123A37, outlines and shadows
inline constexpr Rgb kTealLight = rgb(44, 112, 107);  // #2C706B, button plates
inline constexpr Rgb kTealBright = rgb(61, 134, 128); // #3D8680, a plate under the pointer
inline constexpr Rgb kGold = rgb(201, 161, 59);       // #C9A13B, ornament
inline constexpr Rgb kGoldLight = rgb(232, 203, 120); // #E8CB78, lit gold
inline constexpr Rgb kGoldDeep = rgb(142, 107, 30);   // #8E6B1E, gold's edges
inline constexpr Rgb kGoldInk = rgb(176, 132, 40);    // #B08428, gold as ink on the page: the side bar's quarters
inline constexpr Rgb kIvory = rgb(240, 234, 200);     // #F0EAC8, icons at rest
inline constexpr Rgb kNight = rgb(8, 26, 25);         // #081A19, the splash's ground
inline constexpr Rgb kFramePen = rgb(235, 125, 115);  // #EB7D73, the page view's plain frames
inline constexpr Rgb kAccent = rgb(235, 81, 81);      // #EB5151, the page view's scroll strip
inline constexpr Rgb kBarGround = rgb(235, 235, 230); // #EBEBE6, the ground of the page view's tajweed bar
inline constexpr Rgb kScrollThumb = rgb(181, 154, 82); // #B59A52, the scroll bars' thumbs and the view bar's frame

} // namespace skins::palette
