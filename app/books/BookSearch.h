#pragma once
// The book search as find-next: the options the reader chose (kept for the
// next opening of the dialog during the run), the engine's flags they make,
// and the position from which the next search starts, moved one word past
// each hit in the direction of the search.

#include <string>

namespace books {

struct SearchOptions {
    bool ignoreDiacritics = false;
    bool wholeWords = false;
    bool backwards = false;
    std::string text; // UTF-8, as typed

    // The remembered flag word: 4 ignore diacritics, 2 whole words, 32 backwards.
    int flagWord() const;
    static SearchOptions fromFlagWord(int word, std::string text);
    // The flags of Folio::find: both alef foldings always, never case.
    unsigned short engineFlags() const;
};

// A search position in the engine's terms.
struct SearchPosition {
    short page = 1;
    short block = 1;
    short line = 1;
    short word = 1;
    short endLine = 1;
    short endWord = 1;

    static SearchPosition atPage(short page) { return {page, 1, 1, 1, 1, 1}; }
    // After a hit at this position: the start word one step on.
    void stepPast(bool backwards) { word = static_cast<short>(word + (backwards ? -1 : 1)); }
    int lineCount() const { return endLine - line + 1; }
};

// The options of the run's last search.
SearchOptions& rememberedSearch();

} // namespace books
