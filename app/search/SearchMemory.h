#pragma once
// What the search keeps for the rest of the run (never saved): the last
// search text and flags, and the hits of the last search that found any
// with the hit last looked at.

#include <QString>

#include <vector>

namespace search {

// One aya that holds the search text: where the match begins (the aya's
// words before it) and how many words it spans.
struct SearchHit {
    int sura = 0; // 1-114
    int aya = 0;  // 1-based
    int firstWord = 0;
    int wordCount = 0;

    bool operator==(const SearchHit&) const = default;
};

// The flags' low byte is the engine's options byte: 0x01 ignore diacritics
// (and let every alef form match), 0x02 skip the aya's signs (always set),
// 0x04 whole words only; 0x08 (exact letters) is never set from the dialog.
inline constexpr unsigned kIgnoreDiacritics = 0x01;
inline constexpr unsigned kSkipSigns = 0x02;
inline constexpr unsigned kWholeWords = 0x04;

struct SearchMemory {
    QString lastText;
    unsigned flags = kIgnoreDiacritics | kSkipSigns | kWholeWords;
    std::vector<SearchHit> previous; // of the last search that had hits
    int lastSelected = -1;
};

inline unsigned searchFlags(bool ignoreDiacritics, bool partOfWord)
{
    return (ignoreDiacritics ? kIgnoreDiacritics : 0) | kSkipSigns | (partOfWord ? 0 : kWholeWords);
}

} // namespace search
