#include "MushafText.h"

#include <algorithm>

namespace mushafc {

namespace {


// Pause signs after which a section may end; U+06DC is a short pause
// without breath, and U+06D9 forbids the stop.
bool isPauseChar(char32_t c)
{
    return c == 0x06D6 || c == 0x06D7 || c == 0x06D8 || c == 0x06DA || c == 0x06DB;
}

// The glyph class of a sign, by the character it was shaped from.
std::uint8_t signClass(char32_t c, char32_t next)
{
    switch (c) {
    case 0x06E1: return 15;                                   // sukun
    case 0x064B: case 0x064C: case 0x064D:
    case 0x08F0: case 0x08F1: case 0x08F2: return 18;         // tanween
    case 0x06E2: case 0x06ED: return 11;                      // the small meem of iqlab
    case 0x06DF: return 13;                                   // the zero over a letter not read
    case 0x06E0: return 14;                                   // not read when continuing
    case 0x06DA: return 21;                                   // jeem
    case 0x06D9: return 22;                                   // la
    case 0x06D8: return 23;                                   // meem
    case 0x06D6: return 24;                                   // sala
    case 0x06D7: return 25;                                   // qala
    case 0x06DB: return 26;                                   // the paired three dots
    default: break;
    }
    // A letter that carries the zero is written but not read.
    return next == 0x06DF && c >= 0x0621 && c <= 0x064A ? 27 : 0;
}

std::uint8_t formatOf(std::uint8_t cls)
{
    switch (cls) {
    case 13: case 14: case 27: return kNotReadFormat;
    case 15: return kSukunFormat;
    case 18: return kTanweenFormat;
    case 11: return kIqlabFormat;
    case 21: case 22: case 23: case 24: case 25: case 26: return kWaqfFormat;
    default: return kTextFormat;
    }
}


// Sets each pause sign a fixed gap above the ink of the letters and marks
// under it, in place of the font's one height for every word.
void seatPauseSigns(std::vector<WordGlyph>& glyphs)
{
    for (WordGlyph& sign : glyphs)
        if (isPauseSign(sign) && sign.ink.top > sign.ink.bottom)
            sign.y = sign.ink.bottom - inkUnderSign(glyphs, sign) - kPauseSignGap;
}

std::vector<std::u32string> splitWords(const std::u32string& aya)
{
    std::vector<std::u32string> words;
    std::u32string current;
    for (char32_t c : aya) {
        if (c == U' ') {
            if (!current.empty())
                words.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty())
        words.push_back(current);
    return words;
}

} // namespace

std::int32_t inkUnderSign(const std::vector<WordGlyph>& glyphs, const WordGlyph& sign)
{
    const std::int32_t left = sign.x + sign.ink.left;
    const std::int32_t right = sign.x + sign.ink.right;
    std::int32_t under = 0;
    for (const WordGlyph& g : glyphs)
        if (!isPauseSign(g) && g.ink.top > g.ink.bottom && g.x + g.ink.right > left && g.x + g.ink.left < right)
            under = std::max(under, g.ink.top - g.y);
    return under;
}

MushafWord shapeWord(const std::u32string& text, const Shaper& shaper, bool marker)
{
    MushafWord word;
    word.text = text;
    const std::vector<ShapedGlyph> shaped = shaper.shape(text, !marker);
    std::int32_t pen = 0;
    for (const ShapedGlyph& g : shaped) {
        WordGlyph out;
        out.id = g.id;
        out.x = pen + g.xOffset;
        out.y = -g.yOffset;
        out.cluster = g.cluster;
        out.ink = shaper.ink(g.id);
        if (marker) {
            out.cls = 1; // the end marker is coloured in every mode
            out.format = kAyaMarkFormat;
        } else {
            const char32_t c = g.cluster < text.size() ? text[g.cluster] : 0;
            const char32_t next = g.cluster + 1 < text.size() ? text[g.cluster + 1] : 0;
            out.cls = signClass(c, next);
            out.format = formatOf(out.cls);
        }
        pen += g.advance;
        word.glyphs.push_back(out);
    }
    word.width = pen;
    word.inkLeft = pen;
    for (const WordGlyph& g : word.glyphs)
        if (g.ink.right > g.ink.left) {
            word.inkLeft = std::min(word.inkLeft, g.x + g.ink.left);
            word.inkRight = std::max(word.inkRight, g.x + g.ink.right);
        }
    if (!marker) {
        seatPauseSigns(word.glyphs);
        word.kashida = bestKashidaPlace(text, shaped);
    }
    return word;
}

MushafWord lengthenedWord(const MushafWord& w, int tatweels, const Shaper& shaper)
{
    const std::size_t at = w.kashida.at;
    MushafWord out = w;
    MushafWord longer = shapeWord(withTatweels(w.text, at, tatweels), shaper, false);
    const auto after = static_cast<std::uint32_t>(at + static_cast<std::size_t>(tatweels));
    // The font may join the tatweels and the letter after them into one
    // glyph (a long final alef); that glyph is the letter's.
    const bool joined = std::none_of(longer.glyphs.begin(), longer.glyphs.end(), [&](const WordGlyph& g) { return g.cluster == after; });
    for (WordGlyph& g : longer.glyphs) {
        if (g.cluster >= after)
            g.cluster -= static_cast<std::uint32_t>(tatweels);
        else if (g.cluster >= at)
            g.cluster = joined ? static_cast<std::uint32_t>(at) : kNoCluster;
    }
    out.glyphs = std::move(longer.glyphs);
    out.width = longer.width;
    out.tatweels = tatweels;
    return out;
}

std::u32string arabicDigits(int n)
{
    std::u32string digits;
    for (char c : std::to_string(n))
        digits.push_back(static_cast<char32_t>(0x0660 + (c - '0')));
    return digits;
}

std::u32string normaliseForFont(const std::u32string& source)
{
    std::u32string out;
    for (char32_t c : source) {
        switch (c) {
        case 0x0657: out.push_back(0x08F0); break; // open fathatan
        case 0x065E: out.push_back(0x08F1); break; // open dammatan
        case 0x0656: out.push_back(0x08F2); break; // open kasratan
        case 0x0652: out.push_back(0x06DF); break; // the rounded zero
        case 0x0653: out.push_back(0x06E4); break; // madd, a glyph of its own
        case 0x2009: break;                        // the thin space of 2:72
        default: out.push_back(c); break;
        }
    }
    return out;
}

std::vector<MushafAya> buildMushafText(const std::vector<SourceSura>& text, const Shaper& shaper)
{
    std::vector<MushafAya> ayas;
    for (std::size_t s = 0; s < text.size(); ++s) {
        for (std::size_t a = 0; a < text[s].ayas.size(); ++a) {
            MushafAya aya;
            aya.sura = static_cast<int>(s + 1);
            aya.aya = static_cast<int>(a + 1);
            const std::vector<std::u32string> words = splitWords(normaliseForFont(text[s].ayas[a]));
            for (std::size_t w = 0; w < words.size(); ++w) {
                MushafWord word = shapeWord(words[w], shaper, false);
                word.sura = aya.sura;
                word.aya = aya.aya;
                word.wordInAya = static_cast<int>(w + 1);
                word.pause = std::any_of(words[w].begin(), words[w].end(), isPauseChar);
                aya.words.push_back(std::move(word));
            }
            std::u32string markerText = U"\u06DD";
            markerText += arabicDigits(aya.aya);
            MushafWord marker = shapeWord(markerText, shaper, true);
            marker.sura = aya.sura;
            marker.aya = aya.aya;
            aya.words.push_back(std::move(marker));
            ayas.push_back(std::move(aya));
        }
    }
    return ayas;
}

std::vector<MushafWord> buildBasmala(const std::vector<SourceSura>& text, const Shaper& shaper)
{
    std::vector<MushafWord> words;
    for (const std::u32string& w : splitWords(normaliseForFont(text.at(0).ayas.at(0))))
        words.push_back(shapeWord(w, shaper, false));
    return words;
}

std::vector<MushafWord> buildSuraHeaders(const std::vector<SourceSura>& text, const Shaper& shaper)
{
    std::vector<MushafWord> headers;
    for (std::size_t s = 0; s < text.size(); ++s) {
        MushafWord header = shapeWord(U"\u0633\u064F\u0648\u0631\u064E\u0629\u064F " + text[s].name, shaper, false);
        header.sura = static_cast<int>(s + 1);
        headers.push_back(std::move(header));
    }
    return headers;
}

} // namespace mushafc
