#pragma once
// The writer of the tafseer catalogue, "tafseer catalogue.txt": a UTF-8 text
// of one line a tafseer file, its fields separated by tabs:
//   slot  file  kind  direction  name  description
// slot: the tafseer's number in bookmarks (0 and 1 the two Arabic tafseers,
// 2 the English translation, then the others); file: its name in the data
// folder; kind: 0-2, the reader's kind (2 titles an aya by the file's own
// sura header); direction: "rtl" or "ltr"; name: what the tafseer list
// shows; description: where the text comes from. Lines starting with "#"
// are comments. The window offers the entries whose file is present.

#include <string>
#include <vector>

namespace writers {

struct TafseerCatalogueEntry {
    int slot = 0;
    std::string file;
    int kind = 0;
    bool leftToRight = false;
    std::string name;        // UTF-8
    std::string description; // UTF-8
};

inline constexpr const char* kTafseerCatalogueFile = "tafseer catalogue.txt";

// Throws std::invalid_argument when a field holds a tab or a line break.
std::string tafseerCatalogue(const std::vector<TafseerCatalogueEntry>& entries);

} // namespace writers
