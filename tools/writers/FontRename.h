#pragma once
// Gives a TrueType or OpenType font a new family name: the family, full,
// PostScript and typographic family names of its 'name' table are replaced
// (for the Windows and Macintosh records alike), the table checksums and the
// whole-font checksum are made anew, and every other table is kept as it
// was. This is how an OFL font is renamed for the program, as its licence
// asks of a modified font. Throws std::invalid_argument on a file that is
// not such a font.

#include <cstdint>
#include <string>
#include <vector>

namespace writers {

// `family` is plain ASCII.
std::vector<std::uint8_t> renameFont(const std::vector<std::uint8_t>& font, const std::string& family);

} // namespace writers
