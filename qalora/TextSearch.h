#pragma once
// Whether a pattern occurs in an aya's glossary text (code page 1256 with
// the glossary's ASCII letters), under the search options:
//   0x01 skip the aya's diacritics, any alef form matching any other;
//   0x02 skip the aya's signs;
//   0x04 whole words (a proclitic may stand before the match);
//   0x08 exact: no letter equivalences, skipped letters or proclitics.
// The pattern's "?" (or 0xBF) matches any character, ":" a diacritic and
// "&" any letter. The search runs from the end of the aya towards its start.
// A "#" that ends the aya text is read as the space it stands for.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qalora {

inline constexpr unsigned kSkipDiacritics = 0x01;
inline constexpr unsigned kSkipSigns = 0x02;
inline constexpr unsigned kWholeWord = 0x04;
inline constexpr unsigned kExact = 0x08;

struct TextMatch {
    bool found = false;
    short wordIndex = 0; // words of the aya before the match
    short wordCount = 0; // words of the pattern
};

// A pattern with its options, prepared once for many ayas.
class SearchPattern {
public:
    SearchPattern(std::string_view pattern, unsigned options);

    const std::string& text() const { return m_text; }
    unsigned options() const { return m_options; }
    // Whether an aya byte can begin a match (read leftwards: the pattern's
    // last character).
    bool canStartAt(unsigned char c) const { return m_canStart[c]; }
    // The pattern's folded words for the search in ordinary spelling; none
    // when the options ask for the written form only (no 0x01, or 0x08).
    const std::vector<std::string>& spelledWords() const { return m_spelled; }
    // The letters that every aya spelling holding those words must hold.
    const std::string& spelledLetters() const { return m_spelledLetters; }

private:
    std::string m_text;
    unsigned m_options;
    bool m_canStart[256] = {};
    std::vector<std::string> m_spelled;
    std::string m_spelledLetters;
};

TextMatch findInAya(std::string_view aya, const SearchPattern& pattern);

inline TextMatch findInAya(std::string_view aya, std::string_view pattern, unsigned options)
{
    return findInAya(aya, SearchPattern(pattern, options));
}

} // namespace qalora
