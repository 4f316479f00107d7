#pragma once
// ByteBlock: an owning, move-only block of bytes. It stands where the data
// formats speak of a movable memory handle: stored blocks, fonts, pictures.

#include "pixkit/Export.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class PIXKIT_API ByteBlock {
public:
    ByteBlock() = default;
    // A block of `size` zero bytes.
    explicit ByteBlock(std::size_t size);
    explicit ByteBlock(std::vector<std::uint8_t> bytes);
    explicit ByteBlock(std::span<const std::uint8_t> bytes);

    ByteBlock(ByteBlock&&) noexcept = default;
    ByteBlock& operator=(ByteBlock&&) noexcept = default;
    ByteBlock(const ByteBlock&) = delete;
    ByteBlock& operator=(const ByteBlock&) = delete;

    std::size_t size() const { return m_bytes.size(); }
    bool empty() const { return m_bytes.empty(); }
    std::uint8_t* data() { return m_bytes.data(); }
    const std::uint8_t* data() const { return m_bytes.data(); }
    std::span<const std::uint8_t> bytes() const { return m_bytes; }
    std::span<std::uint8_t> bytes() { return m_bytes; }

    // An independent copy, for the rare caller that must keep the original.
    ByteBlock clone() const { return ByteBlock(bytes()); }

private:
    std::vector<std::uint8_t> m_bytes;
};
