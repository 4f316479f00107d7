/*
 * Prepares text for searching, one byte a character in code page 1256. tokenise cuts a text into
 * words and single separators, asking isWordCharacter about each position, and filterWord reduces
 * a word to a form in which chosen differences of case, marks and letter shape are gone. Two words
 * match under a set of options only if both were filtered with that same set.
 */
#include "TextMatch.h"

#include "folio/Folio.h"

namespace folio {

namespace {

// 0xD7 and 0xF7 are left out because they are the multiplication and division signs. The Arabic
// marks do count as letters, so a vowelled word stays in one piece.
bool isLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6)
        || c >= 0xF8;
}

// The Arabic marks of code page 1256: tanween, fatha, damma, kasra, shadda, sukun.
bool isDiacritic(unsigned char c)
{
    return (c >= 0xF0 && c <= 0xF3) || c == 0xF5 || c == 0xF6 || c == 0xF8 || c == 0xFA;
}

constexpr unsigned char kAlef = 0xC7;
constexpr unsigned char kAlefMadda = 0xC2;
constexpr unsigned char kAlefHamzaAbove = 0xC3;
constexpr unsigned char kAlefHamzaBelow = 0xC5;
constexpr unsigned char kAlefMaqsura = 0xEC;
constexpr unsigned char kYa = 0xED;

} // namespace

// Needs i below text.size(). The apostrophe in "don't" belongs to the word, but one at the start
// or end of a text does not.
bool isWordCharacter(std::string_view text, std::size_t i)
{
    // char may be signed, and then bytes from 0x80 up would be negative and miss the letter
    // ranges.
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = at(i);
    if (c == 31 || (c >= 42 && c <= 63) || c == '$' || c == '^' || c == '`' || isLetter(c))
        return true;
    // The range above holds "." and the digits; an apostrophe belongs to
    // the word that it stands inside.
    return c == '\'' && i > 0 && i + 1 < text.size() && isLetter(at(i - 1)) && isLetter(at(i + 1));
}

// Nothing is dropped: "a, b" gives "a,", " " and "b", as the comma lies in the range 42 to 63.
// Text beyond kMaxTokens tokens is ignored.
std::vector<std::string> tokenise(std::string_view text)
{
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < text.size() && tokens.size() < kMaxTokens) {
        std::size_t end = i + 1;
        if (isWordCharacter(text, i))
            while (end < text.size() && isWordCharacter(text, end))
                ++end;
        tokens.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return tokens;
}

// May return an empty string, when a word consists of marks alone and they are ignored. Case is
// folded for A to Z only.
std::string filterWord(std::string_view word, unsigned short options)
{
    std::string out;
    out.reserve(word.size());
    for (char ch : word) {
        unsigned char c = static_cast<unsigned char>(ch);
        if ((options & Folio::kFoldCase) && c >= 'A' && c <= 'Z')
            c = static_cast<unsigned char>(c - 'A' + 'a');
        if ((options & Folio::kIgnoreDiacritics) && isDiacritic(c))
            continue;
        // Comes before the alef step on purpose of order: with both options set, 0xEC becomes 0xED
        // and stays so, while with kAlefForms alone it becomes 0xC7.
        if ((options & Folio::kMaqsuraAsYa) && c == kAlefMaqsura)
            c = kYa;
        if ((options & Folio::kAlefForms)
            && (c == kAlefMadda || c == kAlefHamzaAbove || c == kAlefHamzaBelow || c == kAlefMaqsura))
            c = kAlef;
        out.push_back(static_cast<char>(c));
    }
    return out;
}

} // namespace folio
