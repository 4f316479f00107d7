/*
 * Packs small values into the bits of an option byte and maps text colours to their table index
 * and back. The view setters check a value first and leave the byte alone if it has no code.
 */
#include "OptionBits.h"

#include <algorithm>
#include <iterator>

namespace shell {

std::optional<int> textColourIndex(std::uint32_t colour)
{
    const auto* found = std::find(std::begin(kTextColours), std::end(kTextColours), colour);
    if (found == std::end(kTextColours))
        return std::nullopt;
    return static_cast<int>(found - std::begin(kTextColours));
}

void OptionByte::setField(int shift, int width, int value)
{
    // Width 2 at shift 3 gives mask 0x18: storing 2 in 0x03 makes 0x13.
    const int mask = ((1 << width) - 1) << shift;
    m_bits = static_cast<std::uint8_t>((m_bits & ~mask) | ((value << shift) & mask));
}

std::uint32_t ViewOptions::textColour() const
{
    const int index = textColourIndex();
    return index < static_cast<int>(std::size(kTextColours)) ? kTextColours[index] : kTextColours[0];
}

void ViewOptions::setMarksBarMode(int mode)
{
    if (mode >= 0 && mode <= 2)
        setField(1, 2, mode);
}

void ViewOptions::setTextColour(std::uint32_t colour)
{
    if (const auto index = shell::textColourIndex(colour))
        setField(3, 2, *index);
}

} // namespace shell
