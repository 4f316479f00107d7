// The madd rules. The text writes the madd sign (U+06E4) on a madd letter
// lengthened beyond two counts; the rules decide by the letters that follow,
// since the same sign also draws the line over the words of a prostration
// (13:15, 17:107 ...) and is left out at the end of some ayas.

#include "TajweedRules.h"

namespace mushafc {

namespace {

enum class After { Hamza, Silent, Vowelled, WordEnd };

// What follows madd letter k inside its word, ignoring letters not read. A
// bare letter is a silent one merged into the next (ءَآلذَّكَرَيۡنِ, 6:143).
After afterMadd(const WordContext& c, std::size_t k)
{
    const std::size_t j = nextInWord(c.word, k);
    if (j == kNoMark)
        return After::WordEnd;
    const Letter& n = c[j];
    if (isHamza(n))
        return After::Hamza;
    if (n.sukunAt != kNoMark || n.shaddaAt != kNoMark || (isBare(n) && !isMaddLetter(c, j)))
        return After::Silent;
    return After::Vowelled;
}

// The call يَٰٓ and the ه of attention هَٰٓ written joined to the word that
// follows (يَٰٓأَيُّهَا, هَٰٓؤُلَآءِ): a madd separated from its hamza, though
// in one written word.
bool isJoinedCall(const WordContext& c, std::size_t k)
{
    const std::size_t prefix = k >= 2 && (c[0].base == 0x0648 || c[0].base == 0x0641) ? 1 : 0;
    return c[k].base == 0x0670 && k == prefix + 1 && (c[prefix].base == 0x064A || c[prefix].base == 0x0647)
        && afterMadd(c, k) == After::Hamza;
}

// The two-letter names (حا يا طا ها را) among the disjoined letters.
bool isShortLetterName(char32_t b)
{
    return b == 0x062D || b == 0x064A || b == 0x0637 || b == 0x0647 || b == 0x0631;
}

} // namespace

// Two counts: a madd letter before a vowelled letter, or ending its word
// before one that does not start with a hamza; a short letter name (طه).
Positions naturalMadd(const WordContext& c, std::size_t k)
{
    if (isDisjoinedLetters(c.word))
        return c[k].maddAt == kNoMark && isShortLetterName(c[k].base) ? Positions{c[k].at} : Positions{};
    if (!isMaddLetter(c, k) || isJoinedCall(c, k) || isDroppedMaddLetter(c, k))
        return {};
    const After after = afterMadd(c, k);
    const bool natural = (after == After::Vowelled && pauseMadd(c, k).empty())
        || (after == After::WordEnd && separatedMadd(c, k).empty());
    return natural ? letterWithSign(c[k], c[k].maddAt) : Positions{};
}

// Four or five counts: a hamza follows in the same word (جَآءَ).
Positions connectedMadd(const WordContext& c, std::size_t k)
{
    if (isDisjoinedLetters(c.word) || !isMaddLetter(c, k) || isJoinedCall(c, k) || afterMadd(c, k) != After::Hamza)
        return {};
    return letterWithSign(c[k], c[k].maddAt);
}

// Four or five counts when continuing: the madd letter ends its word and the
// next word opens with a hamza (بِمَآ أُنزِلَ).
Positions separatedMadd(const WordContext& c, std::size_t k)
{
    if (isDisjoinedLetters(c.word) || !isMaddLetter(c, k))
        return {};
    const bool beforeHamza = afterMadd(c, k) == After::WordEnd && c.next != nullptr
        && !c.next->letters.empty() && isHamza(c.next->letters.front());
    return beforeHamza || isJoinedCall(c, k) ? letterWithSign(c[k], c[k].maddAt) : Positions{};
}

// Six counts: a sukun or a doubled letter follows in the word (ٱلضَّآلِّينَ),
// or a disjoined letter whose name ends in one (the ل and م of الٓمٓ). Where
// the end of the name is merged, hidden or stopped on with qalqala, that
// rule takes the letter and the madd keeps its sign.
Positions necessaryMadd(const WordContext& c, std::size_t k)
{
    if (isDisjoinedLetters(c.word)) {
        if (c[k].maddAt == kNoMark)
            return {};
        const bool nameEndRule = !idghamWithGhunna(c, k).empty() || !ikhfa(c, k).empty() || !majorQalqala(c, k).empty();
        return nameEndRule ? Positions{c[k].maddAt} : letterWithSign(c[k], c[k].maddAt);
    }
    if (!isMaddLetter(c, k) || afterMadd(c, k) != After::Silent)
        return {};
    return letterWithSign(c[k], c[k].maddAt);
}

// Two, four or six counts at a pause: a madd letter, or a lin letter (و or ي
// with sukun after fatha), just before the last letter, which the pause
// stops with a sukun (نَسۡتَعِينُ، خَوۡفٍ).
Positions pauseMadd(const WordContext& c, std::size_t k)
{
    if (!c.pause() || isDisjoinedLetters(c.word))
        return {};
    const std::size_t last = lastRead(c.word);
    if (last == kNoMark || nextInWord(c.word, k) != last || isMaddLetter(c, last) || isTanweenSeat(c.word, last))
        return {};
    const Letter& l = c[k];
    const bool lin = (l.base == 0x0648 || l.base == 0x064A) && l.sukunAt != kNoMark && k > 0
        && c[k - 1].vowel == 0x064E;
    if (lin)
        return hasVowel(c[last]) ? Positions{l.at} : Positions{};
    if (!isMaddLetter(c, k) || afterMadd(c, k) != After::Vowelled)
        return {};
    return letterWithSign(l, l.maddAt);
}

} // namespace mushafc
