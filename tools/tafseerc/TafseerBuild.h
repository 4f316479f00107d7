#pragma once
// Compiles the tafseer files of the data folder from quran-json: the plain
// Qur'an text "Quran output.bin", one file a translation the package
// carries, the catalogue that names them and a notice of their sources and
// terms, read from the package itself. Throws mushafc::SourceError on a
// missing or malformed source, std::runtime_error when a file cannot be
// written.

#include "mushafc/QuranSource.h"
#include "writers/TafseerWriter.h"

#include <string>

namespace tafseerc {

// One translation of the package, and where it goes.
struct Translation {
    const char* language; // the package's code, or "transliteration"
    const char* file;
    const char* name;     // in the tafseer list
    bool leftToRight;
    const char* readmeLine; // how the package's README begins its attribution line
};

// The translations in catalogue order, English first (slot 2).
const std::vector<Translation>& translations();

// A file of one text an aya in code page 1256 when every text fits it,
// else in UTF-8 with the file's mark.
writers::TafseerOut oneTextAnAya(std::string introduction, const std::vector<std::string>& headers,
                                 const std::vector<mushafc::SourceSura>& suras);

// The line of the package's README that credits `readmeLine`, with its
// links written out as "text (address)".
std::string attribution(const std::string& readme, const std::string& readmeLine);

void buildTafseerFiles(const std::string& sourcesFolder, const std::string& outFolder);

inline constexpr const char* kQuranTextFile = "Quran output.bin";
inline constexpr const char* kNoticeFile = "tafseer NOTICE.txt";

} // namespace tafseerc
