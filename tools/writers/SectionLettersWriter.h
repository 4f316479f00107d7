#pragma once
// Writer of the section letter counts (kSectionLettersFile): one
// little-endian uint16 per section, by recitation id − 1, nothing after.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace writers {

inline constexpr std::size_t kLetteredSections = 10595;

// Throws std::invalid_argument unless there is one count per section.
std::vector<std::uint8_t> writeSectionLetters(const std::vector<std::uint16_t>& letters);

} // namespace writers
