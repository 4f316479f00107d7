#pragma once
// The layout of a "udf1" font pack: a 10-byte header (the magic, 2 bytes not
// read, the int32 offset of the entry table), then an int16 entry count and
// entries of 40 bytes (32 bytes of name, not read; int32 stored size; int32
// offset of the stored block, 0 for none). Integers are little-endian; the
// stored blocks are fonts coded by CompressHandle.

#include <cstdint>

namespace fontpack {
inline constexpr char kMagic[4] = {'u', 'd', 'f', '1'};
inline constexpr int kHeaderSize = 10;
inline constexpr int kEntrySize = 40;
inline constexpr int kEntryNameSize = 32;
}
