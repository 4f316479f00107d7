#pragma once
// The mushaf text as words ready for layout: each aya's words normalised
// for the mushaf font, shaped, and followed by the aya's end marker; each
// glyph carries the class and format of the character it was shaped from.

#include "QuranSource.h"
#include "Shaper.h"

#include <cstdint>
#include <vector>

namespace mushafc {

// Page formats of the compiled mushaf; each names a colour of the same number.
enum PageFormat : std::uint8_t {
    kTextFormat = 0,
    kNotReadFormat,
    kSukunFormat,
    kTanweenFormat,
    kIqlabFormat,
    kWaqfFormat,
    kAyaMarkFormat,
    // The tajweed marks, classes 41-54, one format each.
    kTajweedFirstFormat,
    kPageFormatCount = kTajweedFirstFormat + 14
};

struct WordGlyph {
    std::uint32_t id = 0;
    std::int32_t x = 0; // font units from the word's left edge
    std::int32_t y = 0; // font units, downwards from the baseline
    std::uint8_t cls = 0;
    std::uint8_t format = kTextFormat;
    std::uint32_t cluster = 0; // the character of the word's text it was shaped from
};

struct MushafWord {
    int sura = 0;
    int aya = 0;
    int wordInAya = 0; // 1-based; 0 for the aya's end marker
    std::u32string text; // normalised
    std::vector<WordGlyph> glyphs;
    std::int32_t width = 0; // font units
    bool pause = false;      // ends at a pause sign: a place where a section may end
    bool ayaEnd() const { return wordInAya == 0; }
};

struct MushafAya {
    int sura = 0;
    int aya = 0;
    std::vector<MushafWord> words; // the last one is the end marker
};

// Every aya of the text in mushaf order.
std::vector<MushafAya> buildMushafText(const std::vector<SourceSura>& text, const Shaper& shaper);

// The basmala that heads suras 2-8 and 10-114, as one line of words.
std::vector<MushafWord> buildBasmala(const std::vector<SourceSura>& text, const Shaper& shaper);

// The title line of each sura, one word a sura.
std::vector<MushafWord> buildSuraHeaders(const std::vector<SourceSura>& text, const Shaper& shaper);

// A text shaped as one word: its glyphs classed by the characters they come
// from, or all of the aya marker's class when `marker`.
MushafWord shapeWord(const std::u32string& text, const Shaper& shaper, bool marker);

// A number in Arabic-Indic digits.
std::u32string arabicDigits(int n);

// The normalisation for the mushaf font, exposed for the tests.
std::u32string normaliseForFont(const std::u32string& source);

} // namespace mushafc
