#pragma once
// Appends and patches little-endian integers in a growing byte buffer, the
// byte order of every data file the project writes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace writers {

class ByteSink {
public:
    void u8(std::uint8_t v) { m_bytes.push_back(v); }
    void u16(std::uint16_t v);
    void u32(std::uint32_t v);
    void i16(std::int16_t v) { u16(static_cast<std::uint16_t>(v)); }
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    void bytes(std::span<const std::uint8_t> b);
    // `count` bytes of `text`, cut or padded with zero bytes.
    void fixedText(const char* text, std::size_t count);
    // Overwrites four bytes already written, for a field whose value is
    // known only once what it points at has been laid out.
    void patchI32(std::size_t at, std::int32_t v);

    std::size_t size() const { return m_bytes.size(); }
    const std::vector<std::uint8_t>& data() const { return m_bytes; }
    std::vector<std::uint8_t> take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace writers
