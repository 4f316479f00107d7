#pragma once
// How many base letters (marks not counted) each section holds: the share of
// its aya that the recitation library expects the section to take.

#include "MushafText.h"
#include "Sections.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mushafc {

// Whether `c` is an Arabic letter rather than a mark, a digit or a sign.
bool isBaseLetter(char32_t c);

// One count per section, in section order.
std::vector<std::uint16_t> countSectionLetters(const std::vector<MushafAya>& ayas, const std::vector<Section>& sections);

void writeSectionLetters(const std::vector<std::uint16_t>& letters, const std::string& dir);

} // namespace mushafc
