#pragma once
// The stored-block coder: an adaptive splay-tree prefix code with several
// context states and a random prefix. Blocks carry a 3-byte header
// (kind byte, prefix length, state count; 0 stands for 256 states).
//
// Kinds in use (kind byte, prefix length):
//   108, 106  a font file image
//   104, 75   the Qur'an search glossary
//   70,  0    a tafseer text record
//
// Each call works in a work area of its own, so calls on several threads
// may overlap. Neither function throws except std::bad_alloc.

#include "pixkit/ByteBlock.h"
#include "pixkit/Export.h"

#include <cstdint>

namespace storedkind {
inline constexpr std::uint8_t kFontKind = 108;
inline constexpr std::uint8_t kFontPrefix = 106;
inline constexpr std::uint8_t kGlossaryKind = 104;
inline constexpr std::uint8_t kGlossaryPrefix = 75;
inline constexpr std::uint8_t kTafseerKind = 70;
inline constexpr std::uint8_t kTafseerPrefix = 0;
}

// Codes the whole of `block` with 32 states and `prefixLength` random bytes
// ahead of it, and replaces `block` by the stored block.
PIXKIT_API void CompressHandle(ByteBlock& block, std::uint8_t kind, std::uint8_t prefixLength);

// Replaces the stored block in `block` by its payload and returns 0. Returns
// 1 and leaves `block` untouched when the kind byte or the prefix length
// differ from the expected ones, or when the stream ends before its end
// symbol.
PIXKIT_API std::int16_t DecompressHandle(ByteBlock& block, std::uint8_t kind, std::uint8_t prefixLength);
