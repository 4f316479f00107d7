#pragma once
// The coder and decoder of stored blocks on plain byte strings, for any
// state count; CompressHandle and DecompressHandle wrap them.

#include <cstdint>
#include <span>
#include <vector>

namespace pixkit::detail {

// A stored block of `payload` with `states` code trees (1..256) and
// `prefixLength` random bytes drawn from a generator seeded with `seed`.
std::vector<std::uint8_t> encodeBlock(std::span<const std::uint8_t> payload, std::uint8_t kind,
                                      std::uint8_t prefixLength, int states, std::uint32_t seed);

// The payload of `block`, or false when its kind byte or prefix length
// differ from the expected ones or its stream ends before the end symbol.
bool decodeBlock(std::span<const std::uint8_t> block, std::uint8_t kind, std::uint8_t prefixLength,
                 std::vector<std::uint8_t>& payload);

} // namespace pixkit::detail
