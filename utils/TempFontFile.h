#pragma once
// The temporary files of one installed font, in the system's temporary
// folder: the font itself as "TMA<number in upper-case hex>.tmp", made with
// a number that no file there has yet, and beside it the font resource file
// "TMA<number>.TMB", which names the font file. A number is the owning
// process's id × 1024 plus a count of 1-1023 (process ids stay below 2^22,
// so numbers fit 32 bits), so that files that outlive their process are
// known as such.

#include <QString>

#include <cstdint>
#include <optional>

namespace pixkit::detail {

class TempFontFile {
public:
    // Creates a new, empty font file with a fresh number of this process;
    // none when the temporary folder cannot take one.
    static std::optional<std::uint32_t> create();

    static QString fontPath(std::uint32_t number);
    static QString resourcePath(std::uint32_t number);
    // The process that made the files of `number`.
    static std::uint32_t owner(std::uint32_t number) { return number / kPerProcess; }

    // Deletes the font files in the temporary folder whose process has
    // ended; the number of files deleted.
    static int removeStale();

private:
    static constexpr std::uint32_t kPerProcess = 1024;
};

} // namespace pixkit::detail
