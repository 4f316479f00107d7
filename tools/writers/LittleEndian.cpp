/*
 * Appends integers to ByteSink's buffer low byte first, whatever the byte order of the machine, by
 * shifting instead of copying memory; u32 builds on u16 and u16 on u8.
 */
#include "LittleEndian.h"

#include <algorithm>
#include <cstring>

namespace writers {

// Out of line: inlined into a writer, GCC 12 at -O3 warns falsely that the
// insertion overflows.
void ByteSink::bytes(std::span<const std::uint8_t> b)
{
    m_bytes.insert(m_bytes.end(), b.begin(), b.end());
}

void ByteSink::u16(std::uint16_t v)
{
    u8(static_cast<std::uint8_t>(v));
    u8(static_cast<std::uint8_t>(v >> 8));
}

void ByteSink::u32(std::uint32_t v)
{
    u16(static_cast<std::uint16_t>(v));
    u16(static_cast<std::uint16_t>(v >> 16));
}

void ByteSink::patchI32(std::size_t at, std::int32_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    // at() throws std::out_of_range when the field was not written beforehand, so a patch cannot
    // lengthen the buffer.
    for (std::size_t i = 0; i < 4; ++i)
        m_bytes.at(at + i) = static_cast<std::uint8_t>(u >> (8 * i));
}

void ByteSink::fixedText(const char* text, std::size_t count)
{
    const std::size_t length = std::min(std::strlen(text), count);
    m_bytes.insert(m_bytes.end(), text, text + length);
    m_bytes.insert(m_bytes.end(), count - length, 0);
}

} // namespace writers
