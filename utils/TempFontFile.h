#pragma once
// The temporary files of one installed font, in the system's temporary
// folder: the font itself as "TMA<number in upper-case hex>.tmp", made with
// a number that no file there has yet, and beside it the font resource file
// "TMA<number>.TMB", which names the font file.

#include <QString>

#include <cstdint>
#include <optional>

namespace pixkit::detail {

class TempFontFile {
public:
    // Creates a new, empty font file with a fresh number; none when the
    // temporary folder cannot take one.
    static std::optional<std::uint32_t> create();

    static QString fontPath(std::uint32_t number);
    static QString resourcePath(std::uint32_t number);
};

} // namespace pixkit::detail
