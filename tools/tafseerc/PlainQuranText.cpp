#include "PlainQuranText.h"

#include "qalora/CodePage1256.h"

#include <optional>

namespace tafseerc {

namespace {

constexpr char32_t kAlef = 0x0627;
constexpr char32_t kWaw = 0x0648;
constexpr char32_t kYeh = 0x064A;
constexpr char32_t kAlefMaqsura = 0x0649;
constexpr char32_t kMaddaAbove = 0x0653;
constexpr char32_t kHamzaAbove = 0x0654;
constexpr char32_t kHamzaBelow = 0x0655;

// The letter that `mark` makes of the letter before it, if any.
std::optional<char32_t> joined(char32_t letter, char32_t mark)
{
    if (letter == kAlef && mark == kMaddaAbove)
        return 0x0622;
    if (letter == kAlef && mark == kHamzaAbove)
        return 0x0623;
    if (letter == kAlef && mark == kHamzaBelow)
        return 0x0625;
    if (letter == kWaw && mark == kHamzaAbove)
        return 0x0624;
    if ((letter == kYeh || letter == kAlefMaqsura) && mark == kHamzaAbove)
        return 0x0626;
    return std::nullopt;
}

// The character of the code page that stands for `c`, or 0 to drop it.
char32_t mapped(char32_t c)
{
    switch (c) {
    case 0x0671: return kAlef;   // alef wasla
    case 0x06E1: return 0x0652;  // Uthmani sukun
    case 0x0657: return 0x064B;  // open fathatan
    case 0x065E: return 0x064C;  // open dammatan
    case 0x0656: return 0x064D;  // open kasratan
    case 0x00A0: return U' ';
    case 0x0652: return 0;       // the rounded zero over a letter not read
    default: return c;
    }
}

} // namespace

std::string plainQuranText(std::u32string_view uthmani)
{
    std::u32string text;
    for (const char32_t source : uthmani) {
        const char32_t c = mapped(source);
        if (!text.empty())
            if (const std::optional<char32_t> letter = joined(text.back(), c)) {
                text.back() = *letter;
                continue;
            }
        if (c != 0 && encodeCodePage1256(std::u32string_view(&c, 1)))
            text.push_back(c);
    }
    return *encodeCodePage1256(text);
}

} // namespace tafseerc
