#include "CodePage1256.h"

namespace mushafc {

namespace {

char encode(char32_t c)
{
    // Arabic letters U+0621-U+064A sit at fixed places in the code page.
    static const unsigned char letters[] = {
        0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF, 0xD0, // 0621-0630
        0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD8, 0xD9, 0xDA, 0xDB, 0,    0,    0,    0,    0,    0xDC, // 0631-0640
        0xDD, 0xDE, 0xDF, 0xE1, 0xE3, 0xE4, 0xE5, 0xE6, 0xEC, 0xED,                                     // 0641-064A
    };
    if (c >= 0x0621 && c <= 0x064A)
        return static_cast<char>(letters[c - 0x0621]);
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

std::string toCodePage1256(const std::u32string& source)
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

} // namespace mushafc
