/*
 * Fills a byte block with zeros, by taking over a vector or by copying.
 */
#include "pixkit/ByteBlock.h"

#include <utility>

ByteBlock::ByteBlock(std::size_t size) : m_bytes(size, 0) {}

ByteBlock::ByteBlock(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}

ByteBlock::ByteBlock(std::span<const std::uint8_t> bytes) : m_bytes(bytes.begin(), bytes.end()) {}
