/*
 * Turns Unicode text into the single-byte form used for book text, one character at a time.
 * Printable ASCII passes through, some Arabic characters get fixed bytes, and other Arabic letters
 * and marks go through the code page 1256 conversion. A character that no branch accepts is
 * dropped, so the result can be shorter than the input.
 */
#include "folio/BookText.h"

#include "qalora/CodePage1256.h"

namespace folio {

std::string toBookText(const std::u32string& text)
{
    std::string out;
    for (char32_t c : text) {
        if (c >= 0x20 && c < 0x7F)
            out.push_back(static_cast<char>(c));
        else if (c >= 0x0660 && c <= 0x0669)
            out.push_back(static_cast<char>('0' + (c - 0x0660)));
        else if (c == 0x060C)
            out.push_back(static_cast<char>(0xA1)); // comma
        else if (c == 0x061B)
            out.push_back(static_cast<char>(0xBA)); // semicolon
        else if (c == 0x061F)
            out.push_back(static_cast<char>(0xBF)); // question mark
        else if (c == 0x0671)
            out.push_back(static_cast<char>(0xC7)); // alef wasla
        else if (c == 0x0652)
            out.push_back(static_cast<char>(0xFA)); // sukun
        else if ((c >= 0x0621 && c <= 0x0651) || c == 0x06E1)
            out += toCodePage1256(std::u32string(1, c));
    }
    return out;
}

} // namespace folio
