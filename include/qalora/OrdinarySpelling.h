#pragma once
// Search as people type it: the words of the mushaf in ordinary modern
// spelling, with the letters a writer may leave out marked, and the folding
// that brings a typed word and a compiled word to the same letters. The
// compiler writes the table "Spelling.srh" with these rules; the engine
// reads it and searches it when the written form gives no match.
//
// A compiled aya is a line of words separated by single spaces, one word
// for each word of the glossary's aya, in folded code page 1256 letters.
// `kOptional` before a letter says the letter may be missing from what is
// typed (the dagger alef, a small waw or yeh, a letter written but not
// read); `kHamza` is a hamza that a writer may put on any seat or leave out.

#include "qalora/Export.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qalora::spelling {

inline constexpr char kOptional = '~';
inline constexpr char kHamza = 'h';
inline constexpr char kFileMagic[4] = {'Q', 'S', 'P', '1'};

// The letter that code page byte `c` (or the glossary's dagger alef and
// alef wasla) counts as when spellings are compared: the alef forms as
// alef, alef maqsura and yeh with hamza as yeh, teh marbuta as heh, waw with
// hamza as waw; every other Arabic letter as itself, and the search's "?"
// and "&" as themselves. 0 for what is not compared (diacritics, tatweel,
// signs, the search's ":").
QALORA_API unsigned char foldLetter(unsigned char c);

// A typed search text as folded words, split at spaces.
QALORA_API std::vector<std::string> foldQuery(std::string_view typed);

// The distinct letters of folded words that a matching compiled line must
// hold as they are: all but the wildcards and the letters a hamza may
// stand for. A line without one of them cannot match, which spares the
// search most ayas.
QALORA_API std::string requiredLetters(const std::vector<std::string>& words);

} // namespace qalora::spelling

// The table "Spelling.srh", stored as it is: the magic "QSP1", the aya count of
// each of the 114 suras (16-bit, little-endian), then one line ending in
// "\n" for every aya in order.
class QALORA_API QuranSpelling {
public:
    // The table in `bytes`, or null when its header or its lines do not
    // agree with its aya counts.
    static std::unique_ptr<QuranSpelling> fromBytes(std::vector<std::uint8_t> bytes);

    // The compiled words of an aya; empty when the aya is not in the table.
    std::string_view ayaWords(int sura, int aya) const;

private:
    QuranSpelling() = default;

    std::vector<std::uint8_t> m_bytes;
    std::vector<std::size_t> m_suraFirstAya; // index into m_lines
    std::vector<int> m_ayaCounts;
    std::vector<std::pair<std::size_t, std::size_t>> m_lines;
};
