/*
 * Turns aya text into search lines of folded letters in which a letter that may be left out
 * carries a mark. Each aya is converted to code page 1256 and cut at its spaces, and each word
 * then goes through one left-to-right pass. In that pass a mark can add a letter, change the
 * letter before it or do nothing, so the order of the bytes matters.
 */
#include "OrdinarySpelling.h"

#include "qalora/CodePage1256.h"
#include "qalora/OrdinarySpelling.h"

namespace mushafc {

namespace {

using Byte = unsigned char;
namespace sp = qalora::spelling;

constexpr Byte kAlef = 0xC7;
constexpr Byte kWaw = 0xE6;
constexpr Byte kYeh = 0xED;
constexpr Byte kNoon = 0xE4;
constexpr Byte kHamzaLetter = 0xC1;

struct Letter {
    Byte letter;
    // Written out as sp::kOptional before the letter, except for a hamza, which goes out bare.
    bool optional;
};

// Whether glossary byte `c` gives a letter of the spelling.
bool givesLetter(Byte c)
{
    // A zero from foldLetter means the byte is no letter; the marks named here yield letters
    // through spellWord's own cases.
    return sp::foldLetter(c) != 0 || c == 'W' || c == '\\' || c == 'C' || c == 'K' || c == 'E';
}

std::vector<Letter> spellWord(std::string_view word)
{
    std::vector<Letter> out;
    bool afterTatweel = false; // a hamza drawn on a tatweel has a seat of its own
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto c = static_cast<Byte>(word[i]);
        // Looks past bytes that give no letter, so vowel signs after a dagger alef don't hide that
        // it ends the word.
        const bool last = [&] {
            for (std::size_t k = i + 1; k < word.size(); ++k)
                if (givesLetter(static_cast<Byte>(word[k])))
                    return false;
            return true;
        }();
        switch (c) {
        case '%': // the letter before is written but not read
            if (!out.empty())
                out.back().optional = true;
            break;
        case '^': // the dagger alef
            if (!out.empty() && out.back().letter == kYeh && last)
                break; // على، موسى: an alef maqsura at the end keeps its form
            // Both letters end up optional: the written waw or yeh, then the alef that is read.
            if (!out.empty() && (out.back().letter == kWaw || out.back().letter == kYeh))
                out.back().optional = true; // الصلوة is الصلاة, التورىة is التوراة
            out.push_back({kAlef, true});
            break;
        case 'W':
            out.push_back({kWaw, true});
            break;
        case '\\':
        case 'C':
            out.push_back({kYeh, true});
            break;
        case 'K':
            out.push_back({kNoon, true});
            break;
        case 0xDC:
            afterTatweel = true;
            // Goes straight to the next byte, past the reset below, so the flag outlives the
            // tatweel itself.
            continue;
        case 'E': // a hamza above or below: on a seat it is the seat
            // Waw then 'E' stays a lone waw; waw, tatweel, 'E' gives the waw and a separate hamza.
            if (afterTatweel || out.empty()
                || (out.back().letter != kAlef && out.back().letter != kWaw && out.back().letter != kYeh))
                out.push_back({static_cast<Byte>(sp::kHamza), true});
            break;
        case kHamzaLetter:
            // Stored as sp::kHamza, the same byte the 'E' mark gives, so both ways of writing a
            // hamza come out alike.
            out.push_back({static_cast<Byte>(sp::kHamza), true});
            break;
        default:
            if (const Byte f = sp::foldLetter(c))
                out.push_back({f, false});
        }
        // Signs that give no letter may stand between the tatweel and its hamza without clearing
        // the flag.
        if (givesLetter(c))
            afterTatweel = false;
    }
    return out;
}

} // namespace

std::string ordinarySpelling(std::string_view glossaryAya)
{
    std::string line;
    std::size_t start = 0;
    // Runs one step past the end, so that the end closes the last word just as a space would.
    for (std::size_t i = 0; i <= glossaryAya.size(); ++i) {
        if (i < glossaryAya.size() && glossaryAya[i] != ' ')
            continue;
        // Spaces in a row, or at either end, make no empty word.
        if (i > start) {
            if (!line.empty())
                line.push_back(' ');
            for (const Letter& l : spellWord(glossaryAya.substr(start, i - start))) {
                if (l.optional && l.letter != static_cast<Byte>(sp::kHamza))
                    line.push_back(sp::kOptional);
                line.push_back(static_cast<char>(l.letter));
            }
        }
        start = i + 1;
    }
    return line;
}

std::vector<std::vector<std::string>> ordinarySpellings(const std::vector<SourceSura>& source)
{
    std::vector<std::vector<std::string>> suras;
    for (const SourceSura& sura : source) {
        std::vector<std::string> ayas;
        for (const std::u32string& aya : sura.ayas)
            ayas.push_back(ordinarySpelling(toCodePage1256(aya)));
        suras.push_back(std::move(ayas));
    }
    return suras;
}

} // namespace mushafc
