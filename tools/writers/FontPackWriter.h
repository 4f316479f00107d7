#pragma once
// Writes "udf1" font packs: each font is coded as a stored block (by default
// of the font kind and prefix, storedkind::kFontKind and kFontPrefix) and
// listed in the entry table under its name. Throws std::invalid_argument on input no pack can hold.

#include "pixkit/ByteBlock.h"
#include "pixkit/StoredBlock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace writers {

struct FontPackEntry {
    std::string name; // kept to 31 bytes
    std::vector<std::uint8_t> font;
};

std::vector<std::uint8_t> writeFontPack(const std::vector<FontPackEntry>& fonts,
                                        std::uint8_t kind = storedkind::kFontKind,
                                        std::uint8_t prefixLength = storedkind::kFontPrefix);

} // namespace writers
