/*
 * Looks for a pattern in an aya by comparing leftwards from the pattern's last character, trying
 * starts from the aya's end, so the match found is the one nearest the end. SearchPattern prepares
 * a table of bytes that can begin a match; findInAya uses it to pass over starts cheaply and
 * leaves the full comparison to Matcher. Matcher carries one piece of state, the last long vowel
 * matched with a sukun, which each attempt clears.
 */
#include "TextSearch.h"

#include "qalora/OrdinarySpelling.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace qalora {

namespace {

using Byte = unsigned char;

// Character classes of the glossary's bytes, one bit each, in one table: a
// search asks them of every byte it passes.
enum : std::uint8_t { kDigit = 1, kDiacritic = 2, kSign = 4, kSeparator = 8, kAlefForm = 16, kProclitic = 32 };

constexpr std::array<std::uint8_t, 256> makeClasses()
{
    std::array<std::uint8_t, 256> t{};
    auto add = [&t](std::string_view members, std::uint8_t bit) {
        for (char c : members)
            t[static_cast<Byte>(c)] |= bit;
    };
    // Digits are signs and separators too, so a number bounds a whole word, is passed over with
    // the signs, and is not matched by "&".
    for (int c = '0'; c <= '9'; ++c)
        t[static_cast<std::size_t>(c)] |= kDigit | kSign | kSeparator;
    add("%FJRUVcd\xF0\xF1\xF2\xF3\xF5\xF6\xF8\xFA", kDiacritic);
    add("!#$<>PT|\xBA\xD7\xF7", kSign);
    // The explicit length keeps the final zero byte in the set. Matcher::at returns 0 outside the
    // aya, so both ends of the text count as word boundaries.
    add(std::string_view(" #*\x40\xBA\xD7\xF7\0", 8), kSeparator);
    add("e\xC2\xC3\xC5\xC7", kAlefForm);
    add("\xC1\xC3\xC8\xCA\xDD\xDF\xE1\xE6", kProclitic);
    return t;
}
constexpr std::array<std::uint8_t, 256> kClasses = makeClasses();

bool isDiacritic(Byte c)
{
    return kClasses[c] & kDiacritic;
}

bool isSign(Byte c)
{
    return kClasses[c] & kSign;
}

bool isSeparator(Byte c)
{
    return kClasses[c] & kSeparator;
}

bool isAlefForm(Byte c)
{
    return kClasses[c] & kAlefForm;
}

bool isProclitic(Byte c)
{
    return kClasses[c] & kProclitic;
}

bool isLongVowel(Byte c)
{
    return c == 0xC7 || c == 0xE6 || c == 0xED;
}

bool in(Byte c, std::initializer_list<Byte> set)
{
    for (Byte s : set)
        if (c == s)
            return true;
    return false;
}

class Matcher {
public:
    Matcher(std::string_view aya, unsigned options) : m_t(aya), m_options(options) {}

    Byte at(long i) const
    {
        if (i < 0 || i >= static_cast<long>(m_t.size()))
            return 0;
        const Byte c = static_cast<Byte>(m_t[static_cast<std::size_t>(i)]);
        return c == '#' && i + 1 == static_cast<long>(m_t.size()) ? ' ' : c;
    }

    // A "#" that ends the aya is seen here as a space, so it is not skipped as a sign.
    bool ignorable(long i) const
    {
        const Byte c = at(i);
        return ((m_options & kSkipDiacritics) && isDiacritic(c)) || ((m_options & kSkipSigns) && isSign(c));
    }

    void skipIgnorable(long& pos) const
    {
        while (pos >= 0 && ignorable(pos))
            --pos;
    }

    // True on either byte of the pair, whether `i` stands on the vowel or on the 0xFA after it.
    bool longVowelWithSukun(long i) const
    {
        return (isLongVowel(at(i)) && at(i + 1) == 0xFA) || (at(i) == 0xFA && isLongVowel(at(i - 1)));
    }

    // How many aya characters pattern character `c` consumes at `pos`: a
    // positive count on a match, a negative one for characters to skip
    // before trying `c` again, 0 when it does not match.
    int match(Byte c, long pos, long patternLeft)
    {
        const Byte t = at(pos);
        const bool exact = m_options & kExact;
        // Literal matches and wildcards come first, so a character that could also be skipped is
        // consumed when the pattern asks for it.
        if (t == c || c == '?' || c == 0xBF || (c == ':' && isDiacritic(t))
            || (c == '&' && !isSeparator(t) && !isDiacritic(t) && !isSign(t)))
            return consumed(pos, 1);
        // One pattern character stands for three aya characters here, and only while at least two
        // more pattern characters remain to its left.
        if (c == 0xC2 && patternLeft > 2 && t == 0xC7 && at(pos - 1) == 0xF3 && in(at(pos - 2), {'E', 0xC1, 0xC6}))
            return 3;
        // This stands before the exact test because exact searches also use it, though there only
        // a plain 0xC7 in the pattern matches the other alef forms.
        if ((m_options & kSkipDiacritics) && isAlefForm(t) && (exact ? c == 0xC7 : isAlefForm(c)))
            return 1;
        if (exact)
            return 0;
        // Must precede the next rule, which would consume the "^" alone and leave the 0xE6 to be
        // matched separately.
        if (c == 0xC7 && t == '^' && at(pos - 1) == 0xE6)
            return 2;
        if (in(t, {'^', 0xC7, 0xEC}) && in(c, {'^', 0xC7, 0xEC}))
            return 1;
        if (in(c, {0xC1, 0xC3, 0xC5}) && in(t, {'E', 0xC1, 0xC3, 0xC4, 0xC5, 0xC6}))
            return 1;
        if (in(c, {'S', 0xED}) && in(t, {'\\', 'C'}))
            return 1;
        if ((c == 0xC6 && in(t, {0xC1, 'E'})) || (c == 0xC9 && t == 0xCA) || (c == 0xE4 && t == 'K')
            || (c == 0xE6 && in(t, {'W', '/'})))
            return 1;
        // When diacritics are skipped, the 0xFA has already been passed and only the vowel is
        // left; otherwise -2 steps from the 0xFA over both.
        if (longVowelWithSukun(pos))
            return (m_options & kSkipDiacritics) ? -1 : -2;
        if ((m_options & kSkipDiacritics) && t == '^')
            return -1;
        const Byte next = at(pos + 1);
        if ((m_options & kSkipDiacritics) && in(t, {'/', 'W', '\\'}) && (isSeparator(next) || isSign(next) || next == 'd'))
            return -1;
        // In 0xE6 0xE6 0xFA with diacritics skipped, a pattern 0xE6 consumes the right vowel, and
        // the left one is then passed over if the next pattern character does not match it.
        if (m_lastLongVowel != 0 && t == m_lastLongVowel)
            return -1;
        return 0;
    }

    // The whole pattern matched leftwards from `start`; the index just left
    // of the match goes to `before`.
    bool matchAt(std::string_view pattern, long start, long& before)
    {
        // A failed attempt may have left a vowel here, which would let this one skip letters
        // wrongly.
        m_lastLongVowel = 0;
        long pos = start;
        skipIgnorable(pos);
        // `j` moves only on a match, while `pos` moves left on every step, so the loop ends even
        // when characters are skipped.
        for (long j = static_cast<long>(pattern.size()) - 1; j >= 0;) {
            if (pos < 0)
                return false;
            const int r = match(static_cast<Byte>(pattern[static_cast<std::size_t>(j)]), pos, j + 1);
            if (r == 0)
                return false;
            if (r > 0) {
                pos -= r;
                --j;
            } else {
                pos += r;
            }
            skipIgnorable(pos);
        }
        // Ignorable characters left of the match are already passed; -1 means that the match
        // reaches the aya's start.
        before = pos;
        return true;
    }

    bool standsAlone(long before) const
    {
        if (before < 0 || isSeparator(at(before)))
            return true;
        if (m_options & kExact)
            return false;
        // Diacritics between the proclitic and the match are still in the way unless matchAt has
        // skipped them. The proclitic must itself begin a word.
        long p = before;
        if (!(m_options & kSkipDiacritics))
            while (p >= 0 && isDiacritic(at(p)))
                --p;
        return p >= 0 && isProclitic(at(p)) && (p - 1 < 0 || isSeparator(at(p - 1)));
    }

private:
    int consumed(long pos, int count)
    {
        if (longVowelWithSukun(pos))
            m_lastLongVowel = at(pos);
        return count;
    }

    std::string_view m_t;
    unsigned m_options;
    Byte m_lastLongVowel = 0;
};

// The words that end before `start`, where a match begins; a word right
// before it counts when the match begins with a space.
// Whether pattern character `c` could match, or skip, aya byte `t` in some
// context: a superset of what Matcher::match accepts, used to pass over
// start positions that cannot begin a match.
bool couldMatch(Byte c, Byte t, unsigned options)
{
    // Rules that depend on neighbours are loosened to the byte alone: 0xC2 accepts 0xC7 whatever
    // stands before it. A rule added to Matcher::match needs its counterpart here, or findInAya
    // silently passes over its matches.
    const bool exact = options & kExact;
    const bool diacritics = options & kSkipDiacritics;
    if (t == c || c == '?' || c == 0xBF || (c == ':' && isDiacritic(t)) || (c == '&' && !isSeparator(t) && !isDiacritic(t) && !isSign(t)))
        return true;
    if ((c == 0xC2 && t == 0xC7) || (diacritics && isAlefForm(t) && (exact ? c == 0xC7 : isAlefForm(c))))
        return true;
    if (exact)
        return false;
    return (c == 0xC7 && t == '^') || (in(t, {'^', 0xC7, 0xEC}) && in(c, {'^', 0xC7, 0xEC}))
        || (in(c, {0xC1, 0xC3, 0xC5}) && in(t, {'E', 0xC1, 0xC3, 0xC4, 0xC5, 0xC6}))
        || (in(c, {'S', 0xED}) && in(t, {'\\', 'C'})) || (c == 0xC6 && in(t, {0xC1, 'E'})) || (c == 0xC9 && t == 0xCA)
        || (c == 0xE4 && t == 'K') || (c == 0xE6 && in(t, {'W', '/'})) || isLongVowel(t) || t == 0xFA
        || (diacritics && in(t, {'^', '/', 'W', '\\'}));
}

short wordsBefore(std::string_view aya, long start)
{
    // A word is counted at its last byte, which is followed by a space or by the aya's final byte:
    // in "ab cd#" a match starting at index 3 has one word before it.
    short words = 0;
    for (long i = 0; i < start; ++i)
        if (aya[static_cast<std::size_t>(i)] != ' ' && i + 1 < static_cast<long>(aya.size())
            && (aya[static_cast<std::size_t>(i + 1)] == ' ' || i + 2 == static_cast<long>(aya.size())))
            ++words;
    return words;
}

short patternWords(std::string_view pattern)
{
    std::size_t i = 0;
    while (i < pattern.size() && pattern[i] == ' ')
        ++i;
    // Later words count where a space meets a non-space, so " ab  cd " gives 2, and a pattern of
    // spaces alone gives 1.
    short words = 1;
    for (; i < pattern.size(); ++i)
        if (pattern[i] == ' ' && i + 1 < pattern.size() && pattern[i + 1] != ' ')
            ++words;
    return words;
}

} // namespace

SearchPattern::SearchPattern(std::string_view pattern, unsigned options) : m_text(pattern), m_options(options)
{
    if (!m_text.empty())
        for (int t = 0; t < 256; ++t)
            m_canStart[t] = couldMatch(static_cast<Byte>(m_text.back()), static_cast<Byte>(t), options);
    if ((options & kSkipDiacritics) && !(options & kExact))
        m_spelled = spelling::foldQuery(m_text);
    m_spelledLetters = spelling::requiredLetters(m_spelled);
}

TextMatch findInAya(std::string_view aya, const SearchPattern& search)
{
    TextMatch result;
    const std::string_view pattern = search.text();
    const unsigned options = search.options();
    if (pattern.empty())
        return result;
    Matcher m(aya, options);
    const bool wholeWord = options & kWholeWord;
    for (long start = static_cast<long>(aya.size()) - 1; start >= 0; --start) {
        // Whole-word searches check the right edge here; standsAlone checks the left edge once the
        // match is complete.
        if (wholeWord ? !isSeparator(m.at(start + 1)) : m.ignorable(start))
            continue; // a start on an ignorable character repeats the one left of it
        long first = start;
        m.skipIgnorable(first);
        if (first < 0 || !search.canStartAt(m.at(first)))
            continue;
        long before = 0;
        if (!m.matchAt(pattern, start, before))
            continue;
        if ((options & kWholeWord) && !m.standsAlone(before))
            continue;
        result.found = true;
        result.wordIndex = wordsBefore(aya, before + 1);
        result.wordCount = patternWords(pattern);
        return result;
    }
    return result;
}

} // namespace qalora
