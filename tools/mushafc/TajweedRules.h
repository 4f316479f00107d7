#pragma once
// The tajweed rules of Hafs 'an 'Asim over the mushaf text: for a word in
// its aya, every mark with its rule, the positions it marks (code points of
// the word's normalised text) and the glyph class of the mark.
//
// | Class | Rule                                   | Show-mask bit        |
// |-------|----------------------------------------|----------------------|
// | 41    | natural madd (2)                       | 0x001 MO_MADARED     |
// | 42    | connected madd, muttasil (4-5)         | 0x002 MO_MADMUTASIL  |
// | 43    | separated madd, munfasil (4-5)         | 0x002 MO_MADMUTASIL  |
// | 44    | madd for a pause, 'arid and lin (2-6)  | 0x001 MO_MADARED     |
// | 45    | necessary madd, lazim (6)              | 0x004 MO_MADLAZIM    |
// | 46    | idgham without ghunna                  | 0x008 MO_IDGHAM      |
// | 47    | ghunna of a doubled noon or meem       | 0x010 MO_GUNA        |
// | 48    | idgham with ghunna, and of meem in meem| 0x020 MO_IDGHAMGHUNA |
// | 49    | ikhfa, and ikhfa shafawi               | 0x040 MO_IKHFA       |
// | 50    | minor qalqala (sukun in the word)      | 0x080 MO_KALKALAH    |
// | 51    | major qalqala (at a pause)             | 0x100 MO_KALKALAL    |
// | 52    | tarqeeq of ra and of the lam of Allah  | 0x200 MO_TARKEEK     |
// | 53    | iqlab                                  | always drawn         |
// | 54    | letters written but not read           | always drawn         |

#include "TajweedLetters.h"

#include <cstdint>
#include <vector>

namespace mushafc {

enum class TajweedRule : std::uint8_t {
    NaturalMadd,
    ConnectedMadd,
    SeparatedMadd,
    PauseMadd,
    NecessaryMadd,
    IdghamWithoutGhunna,
    Ghunna,
    IdghamWithGhunna,
    Ikhfa,
    IkhfaShafawi,
    MinorQalqala,
    MajorQalqala,
    Tarqeeq,
    Iqlab,
    NotRead,
};

std::uint8_t markClass(TajweedRule rule);

// Each rule answers, for letter k of the word, the positions that it marks;
// none when it does not apply.

// Madd (TajweedMadd.cpp). A madd letter is lengthened by what follows it:
// a hamza in its word (connected), a hamza opening the next word (separated),
// a sukun or doubled letter (necessary), the last letter stopped on at a
// pause ('arid), or nothing (natural). Marks the letter and its madd sign.
Positions naturalMadd(const WordContext& c, std::size_t k);
Positions connectedMadd(const WordContext& c, std::size_t k);
Positions separatedMadd(const WordContext& c, std::size_t k);
Positions necessaryMadd(const WordContext& c, std::size_t k);
Positions pauseMadd(const WordContext& c, std::size_t k);

// Noon and meem (TajweedNoon.cpp). A noon without sukun and the open
// tanween are not pronounced plainly: the next letter read decides.
// Marks the noon, or the tanween sign.
Positions ghunna(const WordContext& c, std::size_t k);
Positions idghamWithGhunna(const WordContext& c, std::size_t k);
Positions idghamWithoutGhunna(const WordContext& c, std::size_t k);
Positions ikhfa(const WordContext& c, std::size_t k);
Positions ikhfaShafawi(const WordContext& c, std::size_t k);
Positions iqlab(const WordContext& c, std::size_t k);

// Qalqala, tarqeeq and letters not read (TajweedRules.cpp).
Positions minorQalqala(const WordContext& c, std::size_t k);
Positions majorQalqala(const WordContext& c, std::size_t k);
Positions tarqeeq(const WordContext& c, std::size_t k);
Positions notRead(const WordContext& c, std::size_t k);

struct TajweedMark {
    TajweedRule rule{};
    std::uint8_t cls = 0;
    std::size_t letter = 0; // index into the word's letters
    Positions positions;    // ascending
};

// Every mark of the word, letter by letter, in the order of the rules above.
std::vector<TajweedMark> tajweedMarks(const WordContext& c);

} // namespace mushafc
