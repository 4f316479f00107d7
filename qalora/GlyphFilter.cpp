#include "GlyphFilter.h"

namespace qalora {

namespace {

// The colour-mask bit of a sign class 11-31; 0 for the classes that take
// their format colour whenever tajweed mode is on.
std::uint16_t colourBit(std::uint8_t c)
{
    switch (c) {
    case 13: case 14: case 27: case 28: case 29: case 30: case 31: return 0x001;
    case 15: return 0x002;
    case 18: return 0x004;
    case 11: return 0x008;
    case 17: return 0x010;
    case 23: return 0x020;
    case 22: return 0x040;
    case 24: return 0x080;
    case 25: return 0x100;
    case 21: return 0x200;
    case 26: return 0x400;
    default: return 0; // 12, 16, 19, 20
    }
}

// The mark-mask bit of a tajweed mark class 41-60; 0 for 53-60, always shown.
std::uint16_t markBit(std::uint8_t c)
{
    switch (c) {
    case 41: case 44: return 0x001;
    case 42: case 43: return 0x002;
    case 45: return 0x004;
    case 46: return 0x008;
    case 47: return 0x010;
    case 48: return 0x020;
    case 49: return 0x040;
    case 50: return 0x080;
    case 51: return 0x100;
    case 52: return 0x200;
    default: return 0;
    }
}

} // namespace

GlyphPaint paintFor(std::uint8_t c, int level, std::uint16_t markFilter, std::uint16_t colourFilter)
{
    const bool tajweed = level > 0;
    if (c >= 1 && c <= 10)
        return {true, true};
    if (c >= 11 && c <= 31) {
        const std::uint16_t bit = colourBit(c);
        return {true, tajweed && (bit == 0 || (colourFilter & bit) != 0)};
    }
    if (c >= 41 && c <= 60) {
        const std::uint16_t bit = markBit(c);
        return {tajweed && (bit == 0 || (markFilter & bit) != 0), true};
    }
    // Plain text, the classes without a rule, and any other class.
    return {true, tajweed};
}

} // namespace qalora
