/*
 * Folds typed Arabic text to a reduced alphabet for searching, and holds a table of aya texts read
 * from one block of bytes. A query is split into folded words, from which the letters that are not
 * hamza seats can be collected. The table checks its whole layout while loading, so that a lookup
 * by sura and aya needs only a range check and two index steps.
 */
#include "qalora/OrdinarySpelling.h"

#include "qalora/QdfRecords.h"

#include <algorithm>

namespace qalora::spelling {

namespace {

bool isArabicLetter(unsigned char c)
{
    // The code page's letters: hamza to dad, tah to ghain, feh to kaf, lam,
    // meem to waw, alef maqsura and yeh (the gaps hold the multiplication
    // sign, the tatweel and Latin letters).
    return (c >= 0xC1 && c <= 0xD6) || (c >= 0xD8 && c <= 0xDB) || (c >= 0xDD && c <= 0xDF) || c == 0xE1
        || (c >= 0xE3 && c <= 0xE6) || c == 0xEC || c == 0xED;
}

} // namespace

// Returns 0 for a character to be dropped. Folding a folded letter again changes nothing, since
// each result maps to itself.
unsigned char foldLetter(unsigned char c)
{
    switch (c) {
    case 0xC2: // alef with madda
    case 0xC3: // alef with hamza above
    case 0xC5: // alef with hamza below
    case 'e':  // alef wasla
    case '^':  // dagger alef
        return 0xC7;
    case 0xC9: // teh marbuta
        return 0xE5;
    case 0xEC: // alef maqsura
    case 0xC6: // yeh with hamza
        return 0xED;
    case 0xC4: // waw with hamza
        return 0xE6;
    case '?':
    case '&':
        return c;
    default:
        return isArabicLetter(c) ? c : 0;
    }
}

std::vector<std::string> foldQuery(std::string_view typed)
{
    // The list starts with one empty word, so back() is valid throughout. A new word is added only
    // after a filled one, which keeps leading and repeated spaces from making empty words.
    std::vector<std::string> words(1);
    for (char ch : typed) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == ' ') {
            if (!words.back().empty())
                words.emplace_back();
        } else if (const unsigned char f = foldLetter(c)) {
            words.back().push_back(static_cast<char>(f));
        }
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

// Expects folded words, and gives each letter once, in order of first appearance.
std::string requiredLetters(const std::vector<std::string>& words)
{
    std::string letters;
    for (const std::string& w : words)
        for (char ch : w) {
            const auto c = static_cast<unsigned char>(ch);
            const bool hamzaSeat = c == 0xC1 || c == 0xC7 || c == 0xE6 || c == 0xED;
            if (c != '?' && c != '&' && !hamzaSeat && letters.find(ch) == std::string::npos)
                letters.push_back(ch);
        }
    return letters;
}

} // namespace qalora::spelling

std::unique_ptr<QuranSpelling> QuranSpelling::fromBytes(std::vector<std::uint8_t> bytes)
{
    constexpr std::size_t kHeader = 4 + 2 * qdf::kSuras;
    if (bytes.size() < kHeader || !std::equal(bytes.begin(), bytes.begin() + 4, qalora::spelling::kFileMagic))
        return nullptr;
    std::unique_ptr<QuranSpelling> table(new QuranSpelling);
    std::size_t ayas = 0;
    for (int s = 0; s < qdf::kSuras; ++s) {
        const int count = bytes[4 + 2 * s] | bytes[5 + 2 * s] << 8;
        table->m_suraFirstAya.push_back(ayas);
        table->m_ayaCounts.push_back(count);
        ayas += static_cast<std::size_t>(count);
    }
    std::size_t start = kHeader;
    for (std::size_t i = kHeader; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            table->m_lines.emplace_back(start, i - start);
            start = i + 1;
        }
    // There must be one line for each aya counted in the header, and the last byte must be a
    // newline; otherwise the table is refused.
    if (table->m_lines.size() != ayas || start != bytes.size())
        return nullptr;
    table->m_bytes = std::move(bytes);
    return table;
}

// The view points into the table's own bytes, so it is valid only as long as the table. Numbers
// out of range give an empty view.
std::string_view QuranSpelling::ayaWords(int sura, int aya) const
{
    if (sura < 1 || sura > qdf::kSuras || aya < 1 || aya > m_ayaCounts[static_cast<std::size_t>(sura - 1)])
        return {};
    const auto [start, length] = m_lines[m_suraFirstAya[static_cast<std::size_t>(sura - 1)] + static_cast<std::size_t>(aya - 1)];
    return {reinterpret_cast<const char*>(m_bytes.data()) + start, length};
}
