#pragma once
// The open sources of the mushaf: the Uthmani text of the quran-json
// package (114 suras of ayas, UTF-8) and the Hafs division starts of the
// quran-meta package (pages, juz and hizb quarters as flat aya numbers).
// Readers throw SourceError naming the file and what is wrong with it.

#include <stdexcept>
#include <string>
#include <vector>

namespace mushafc {

struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SourceSura {
    std::u32string name;
    std::u32string transliteration; // the name in Latin letters
    std::u32string translation;     // the name translated, in a translation's file
    std::vector<std::u32string> ayas;
};

// Division starts: entry n (0-based) is the 0-based flat aya number where
// page, juz or quarter n + 1 begins.
struct DivisionStarts {
    std::vector<int> pages;    // 604
    std::vector<int> juz;      // 30
    std::vector<int> quarters; // 240
};

// The sources folder holds node_modules/quran-json and node_modules/quran-meta.
std::vector<SourceSura> readQuranText(const std::string& sourcesFolder);
DivisionStarts readDivisionStarts(const std::string& sourcesFolder);

// A translation of quran-json (`language` "en", "fr", …, or
// "transliteration"), one text an aya, with the suras' names.
std::vector<SourceSura> readTranslation(const std::string& sourcesFolder, const std::string& language);

// The quran-json package's folder under the sources folder.
std::string quranJsonFolder(const std::string& sourcesFolder);

std::u32string fromUtf8(const std::string& text);
std::string toUtf8(const std::u32string& text);

} // namespace mushafc
