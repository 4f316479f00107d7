#include "qalora/CodePage1256.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// The upper half of the code page, 0x80-0xFF: Arabic letters and vowel
// signs, the Persian and Urdu letters, punctuation and a few accented Latin
// letters. The lower half is ASCII.
constexpr char16_t kUpperHalf[128] = {
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0679, 0x2039, 0x0152, 0x0686, 0x0698, 0x0688, // 88-8F
    0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA, // 98-9F
    0x00A0, 0x060C, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, // A0-A7
    0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, // A8-AF
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0-B7
    0x00B8, 0x00B9, 0x061B, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x061F, // B8-BF
    0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627, // C0-C7
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F, // C8-CF
    0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x00D7, // D0-D7
    0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643, // D8-DF
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7, // E0-E7
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0649, 0x064A, 0x00EE, 0x00EF, // E8-EF
    0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7, // F0-F7
    0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2, // F8-FF
};
constexpr unsigned char kFirstUpper = 0x80;
constexpr char32_t kFirstCode = 0x0621;
constexpr char32_t kLastCode = 0x064A;

bool arabicLetter(char32_t c)
{
    return c >= kFirstCode && c <= kLastCode;
}

// The byte of each code point from U+0621 to U+064A, 0 where the code page
// has none.
constexpr std::array<unsigned char, kLastCode - kFirstCode + 1> kLetterBytes = [] {
    std::array<unsigned char, kLastCode - kFirstCode + 1> bytes{};
    for (std::size_t i = 0; i < std::size(kUpperHalf); ++i)
        if (kUpperHalf[i] >= kFirstCode && kUpperHalf[i] <= kLastCode)
            bytes[kUpperHalf[i] - kFirstCode] = static_cast<unsigned char>(kFirstUpper + i);
    return bytes;
}();

char16_t decode(unsigned char byte)
{
    if (byte >= 0x20 && byte < 0x7F)
        return byte;
    const char16_t c = byte >= kFirstUpper ? kUpperHalf[byte - kFirstUpper] : 0;
    return arabicLetter(c) ? c : 0;
}

char encode(char32_t c)
{
    if (arabicLetter(c))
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

std::u16string decodeCodePage1256(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        out.push_back(byte < kFirstUpper ? char16_t{byte} : kUpperHalf[byte - kFirstUpper]);
    }
    return out;
}

std::optional<std::string> encodeCodePage1256(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        if (c < kFirstUpper) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        const auto* found = std::find(std::begin(kUpperHalf), std::end(kUpperHalf), c);
        if (found == std::end(kUpperHalf))
            return std::nullopt;
        out.push_back(static_cast<char>(kFirstUpper + (found - std::begin(kUpperHalf))));
    }
    return out;
}
