#include "qalora/CodePage1256.h"

#include <array>
#include <iterator>

namespace {

// The Arabic letters of the code page from 0xC1 on; 0 where a byte is not one.
constexpr char16_t kLetters[] = {
    0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627, 0x0628, // C1-C8
    0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F, 0x0630, // C9-D0
    0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0,      0x0637, // D1-D8
    0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643, 0,      // D9-E0
    0x0644, 0,      0x0645, 0x0646, 0x0647, 0x0648, 0,      0,      // E1-E8
    0,      0,      0,      0x0649, 0x064A,                         // E9-ED
};
constexpr unsigned char kFirstLetter = 0xC1;
constexpr char32_t kFirstCode = 0x0621;
constexpr char32_t kLastCode = 0x064A;

// The same table the other way: the byte of each code point from U+0621 to
// U+064A, 0 where the code page has none.
constexpr std::array<unsigned char, kLastCode - kFirstCode + 1> kLetterBytes = [] {
    std::array<unsigned char, kLastCode - kFirstCode + 1> bytes{};
    for (std::size_t i = 0; i < std::size(kLetters); ++i)
        if (kLetters[i] != 0)
            bytes[kLetters[i] - kFirstCode] = static_cast<unsigned char>(kFirstLetter + i);
    return bytes;
}();

char16_t decode(unsigned char byte)
{
    if (byte >= 0x20 && byte < 0x7F)
        return byte;
    const unsigned index = static_cast<unsigned>(byte - kFirstLetter);
    return byte >= kFirstLetter && index < std::size(kLetters) ? kLetters[index] : 0;
}

char encode(char32_t c)
{
    if (c >= kFirstCode && c <= kLastCode)
        return static_cast<char>(kLetterBytes[c - kFirstCode]);
    switch (c) {
    case U' ': return ' ';
    case 0x064B: return static_cast<char>(0xF0); // fathatan
    case 0x064C: return static_cast<char>(0xF1); // dammatan
    case 0x064D: return static_cast<char>(0xF2); // kasratan
    case 0x064E: return static_cast<char>(0xF3); // fatha
    case 0x064F: return static_cast<char>(0xF5); // damma
    case 0x0650: return static_cast<char>(0xF6); // kasra
    case 0x0651: return static_cast<char>(0xF8); // shadda
    case 0x06E1: return static_cast<char>(0xFA); // sukun
    case 0x0652: return '%';  // the rounded zero over a letter not read
    case 0x0657: return 'F';  // open fathatan
    case 0x065E: return 'J';  // open dammatan
    case 0x0656: return 'R';  // open kasratan
    case 0x0653: return 'U';  // madd
    case 0x06E2: return 'V';  // small high meem
    case 0x06ED: return 'c';  // small low meem
    case 0x06E0: return 'd';  // upright zero: not read when continuing
    case 0x0654: return 'E';  // hamza above
    case 0x0655: return 'E';  // hamza below
    case 0x0670: return '^';  // dagger alef
    case 0x0671: return 'e';  // alef wasla
    case 0x06E5: return 'W';  // small waw
    case 0x06E6: return '\\'; // small yeh
    case 0x06E7: return 'C';  // small high yeh
    case 0x06E8: return 'K';  // small high noon
    case 0x06E4: return 'U';  // small high madda
    case 0x06D6: return '<';  // pause signs
    case 0x06D7: return '>';
    case 0x06D8: return 'P';
    case 0x06D9: return 'T';
    case 0x06DA: return 'T';
    case 0x06DB: return '|';
    case 0x06DC: return '!';
    case 0x06DE: return static_cast<char>(0xD7); // start of a hizb quarter
    case 0x06E9: return '$';                     // place of prostration
    case 0x06EC: return '!';
    default: return 0;
    }
}

} // namespace

std::optional<std::u16string> fromCodePage1256(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (const char c : text) {
        const char16_t u = decode(static_cast<unsigned char>(c));
        if (u == 0)
            return std::nullopt;
        out.push_back(u);
    }
    return out;
}

std::string toCodePage1256(std::u32string_view source)
{
    std::string out;
    for (std::size_t i = 0; i < source.size(); ++i) {
        // The small high seen inside a word (52:37) marks a reading of its
        // letter, not a pause: the search must not trip over it.
        if (source[i] == 0x06DC && i + 1 < source.size() && source[i + 1] != U' ')
            continue;
        if (const char e = encode(source[i]))
            out.push_back(e);
    }
    return out;
}
