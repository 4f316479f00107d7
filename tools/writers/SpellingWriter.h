#pragma once
// Writes "Spelling.srh", the ordinary spelling of the mushaf's words for the
// search (its layout is in include/qalora/OrdinarySpelling.h): the magic,
// the aya count of each sura, one line for each aya.

#include <cstdint>
#include <string>
#include <vector>

namespace writers {

// Exactly 114 suras of aya lines (code page 1256, words separated by
// spaces). Throws std::invalid_argument on input that the file cannot hold:
// another sura count, more ayas than a count holds, a line with a line end.
std::vector<std::uint8_t> writeSpelling(const std::vector<std::vector<std::string>>& suras);

} // namespace writers
