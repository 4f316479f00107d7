#pragma once
// Writes "Quran.srh", the search glossary: a 16-byte header pointing at the
// sura table and the text area, one 10-byte entry per sura, and the texts of
// the ayas, the whole coded as one stored block (kind 104, prefix 75).

#include <cstdint>
#include <string>
#include <vector>

namespace writers {

struct GlossaryAya {
    std::string text;   // code page 1256 bytes
    std::string marker; // written after the "#" that ends the aya
};

// Exactly 114 suras. Throws std::invalid_argument on input that the file
// cannot hold, including a text or marker that would end its aya early.
std::vector<std::uint8_t> writeGlossary(const std::vector<std::vector<GlossaryAya>>& suras);

} // namespace writers
