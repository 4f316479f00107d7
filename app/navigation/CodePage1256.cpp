#include "CodePage1256.h"

#include <iterator>

namespace {

// The Arabic letters of the code page from 0xC1 on; 0 where a byte is not one.
const char16_t kLetters[] = {
    0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627, 0x0628, // C1-C8
    0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F, 0x0630, // C9-D0
    0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0,      0x0637, // D1-D8
    0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643, 0,      // D9-E0
    0x0644, 0,      0x0645, 0x0646, 0x0647, 0x0648, 0,      0,      // E1-E8
    0,      0,      0,      0x0649, 0x064A,                         // E9-ED
};
constexpr unsigned char kFirstLetter = 0xC1;

char16_t decode(unsigned char byte)
{
    if (byte >= 0x20 && byte < 0x7F)
        return byte;
    const unsigned index = static_cast<unsigned>(byte - kFirstLetter);
    return byte >= kFirstLetter && index < std::size(kLetters) ? kLetters[index] : 0;
}

} // namespace

std::optional<QString> fromCodePage1256(std::string_view text)
{
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (const char c : text) {
        const char16_t u = decode(static_cast<unsigned char>(c));
        if (u == 0)
            return std::nullopt;
        out.append(QChar(u));
    }
    return out;
}
