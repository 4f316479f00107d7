#pragma once
// The mushaf text as words ready for layout: each aya's words normalised
// for the mushaf font, shaped, and followed by the aya's end marker; each
// glyph carries the class and format of the character it was shaped from.

#include "Kashida.h"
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
    std::uint32_t cluster = 0; // the character of the word's text it was shaped from; kNoCluster for a kashida
    GlyphInk ink;              // font units from the glyph's origin, y upwards
};

// The cluster of a tatweel that lengthens a word: no character of its text.
inline constexpr std::uint32_t kNoCluster = 0xFFFFFFFF;

// The gap between a pause sign and the ink of the letters under it, font
// units: the sign sits just above its word, as in print. Where the line
// above comes down to it, the sign is lowered to keep kPauseSignClearance
// from that ink, but not closer to its word than kPauseSignLeastGap.
inline constexpr std::int32_t kPauseSignGap = 90;
inline constexpr std::int32_t kPauseSignLeastGap = 30;
inline constexpr std::int32_t kPauseSignClearance = 40;

// Whether a glyph is a pause sign (classes 21-26).
inline bool isPauseSign(const WordGlyph& g)
{
    return g.cls >= 21 && g.cls <= 26;
}

// The top of the ink under a pause sign of `glyphs` (its letters and
// marks that it spans), font units up from the baseline; 0 when none.
std::int32_t inkUnderSign(const std::vector<WordGlyph>& glyphs, const WordGlyph& sign);

struct MushafWord {
    int sura = 0;
    int aya = 0;
    int wordInAya = 0; // 1-based; 0 for the aya's end marker
    std::u32string text; // normalised
    std::vector<WordGlyph> glyphs;
    std::int32_t width = 0; // font units
    bool pause = false;      // ends at a pause sign: a place where a section may end
    std::int32_t inkLeft = 0;  // the leftmost ink, font units from the left edge
    std::int32_t inkRight = 0; // the rightmost ink, font units from the left edge
    KashidaPlace kashida;    // where the word may be lengthened (tier 0: nowhere)
    int tatweels = 0;        // the tatweels that lengthen this shape of the word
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

// Word `w` lengthened by `tatweels` tatweels at its kashida place: the text
// with the tatweels, reshaped whole, its glyphs' clusters those of `w`'s
// own text (the tatweels' kNoCluster), so that the word's text, marks and
// sections stay as they are. Where the font joins the tatweels with the
// letter after them into one glyph, that glyph is the letter's.
MushafWord lengthenedWord(const MushafWord& w, int tatweels, const Shaper& shaper);

// A number in Arabic-Indic digits.
std::u32string arabicDigits(int n);

// The normalisation for the mushaf font, exposed for the tests.
std::u32string normaliseForFont(const std::u32string& source);

} // namespace mushafc
