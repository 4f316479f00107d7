#pragma once
// Colour arithmetic of the page engine, on 0x00BBGGRR values.

#include <cmath>
#include <cstdint>

namespace qalora {

inline std::uint32_t rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16;
}

// One channel 70 % of the way to white.
inline std::uint8_t tintChannel(std::uint8_t c)
{
    return static_cast<std::uint8_t>(255 - static_cast<int>(std::floor((255 - c) * 0.3 + 0.5)));
}

// A colour 70 % of the way to white: the dimmed twin of a colour.
inline std::uint32_t RGBTint(std::uint32_t colour)
{
    return rgb(tintChannel(colour & 0xFF), tintChannel((colour >> 8) & 0xFF), tintChannel((colour >> 16) & 0xFF));
}

} // namespace qalora
