/*
 * Parses a word's code points into letters with their signs, and answers the questions the tajweed
 * rules ask about them. readWord builds the list; the predicates below it look at one letter, and
 * the search functions step over letters that are not pronounced. Positions are indexes into the
 * word's text, with kNoMark for an absent sign or letter.
 */
#include "TajweedLetters.h"

namespace mushafc {

namespace {

constexpr char32_t kFatha = 0x064E, kDamma = 0x064F, kKasra = 0x0650;
constexpr char32_t kAlef = 0x0627, kAlefMaksura = 0x0649, kWaw = 0x0648, kYeh = 0x064A;
constexpr char32_t kDaggerAlef = 0x0670, kSmallWaw = 0x06E5, kSmallYeh = 0x06E6, kSmallHighYeh = 0x06E7;
constexpr char32_t kAlefWasla = 0x0671, kTatweel = 0x0640;

bool isLetterChar(char32_t c)
{
    // The small waw, yeh and noon and the dagger alef count as letters here because they are
    // pronounced, unlike in isBaseLetter. The tatweel is left out.
    return (c >= 0x0621 && c <= 0x063A) || (c >= 0x0641 && c <= 0x064A) || c == kAlefWasla || c == kDaggerAlef
        || (c >= kSmallWaw && c <= 0x06E8);
}

bool isPauseSign(char32_t c) { return c >= 0x06D6 && c <= 0x06DB; }

void addMark(Letter& l, char32_t c, std::size_t i)
{
    switch (c) {
    case kFatha: case kDamma: case kKasra: l.vowel = c; l.vowelAt = i; break;
    case 0x064B: case 0x064C: case 0x064D: l.tanweenAt = i; break;
    case 0x08F0: case 0x08F1: case 0x08F2: l.tanweenAt = i; l.openTanween = true; break;
    case 0x06E1: l.sukunAt = i; break;
    case 0x0651: l.shaddaAt = i; break;
    case 0x06E4: l.maddAt = i; break;
    case 0x06E2: case 0x06ED: l.smallMeemAt = i; break;
    case 0x06DF: l.zeroAt = i; break;
    case 0x06E0: l.uprightZeroAt = i; break;
    case 0x0654: case 0x0655: l.hamzaSeat = true; break;
    case 0x065C: l.imala = true; break;
    case 0x06EC: l.ownReading = true; break;
    default: break;
    }
    // Signs without a case above still extend the letter, so its range reaches past its last sign.
    l.end = i + 1;
}

} // namespace

WordText readWord(const std::u32string& text)
{
    WordText w;
    w.text = text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        // A hamza written over or under a tatweel has no letter of its own to sit on, so the pair
        // becomes a letter with base 0654, placed at the tatweel. The hamza itself then follows as
        // a mark and sets hamzaSeat.
        const bool hamzaOnTatweel = c == kTatweel && i + 1 < text.size() && (text[i + 1] == 0x0654 || text[i + 1] == 0x0655);
        if (isLetterChar(c) || hamzaOnTatweel) {
            Letter l;
            l.at = i;
            l.end = i + 1;
            l.base = hamzaOnTatweel ? char32_t{0x0654} : c;
            w.letters.push_back(l);
        } else if (isPauseSign(c)) {
            w.pauseSign = true;
        } else if (!w.letters.empty() && c != kTatweel) {
            addMark(w.letters.back(), c, i);
        }
    }
    return w;
}

bool isHamza(const Letter& l)
{
    return l.hamzaSeat || l.base == 0x0621 || l.base == 0x0623 || l.base == 0x0624 || l.base == 0x0625
        || l.base == 0x0626 || l.base == 0x0654;
}

bool carriesTanween(const Letter& l)
{
    // Before a beh, tanween is written as one vowel and a small meem, so that pair counts as well.
    // A small meem without a vowel belongs to a noon with sukun and does not.
    return l.tanweenAt != kNoMark || (l.smallMeemAt != kNoMark && l.vowel != 0);
}

bool hasVowel(const Letter& l) { return l.vowel != 0 || l.tanweenAt != kNoMark; }

bool isBare(const Letter& l)
{
    // A madd sign is not tested, so a letter that carries only that sign is still bare.
    return !hasVowel(l) && l.sukunAt == kNoMark && l.shaddaAt == kNoMark && l.zeroAt == kNoMark
        && l.uprightZeroAt == kNoMark && l.smallMeemAt == kNoMark;
}

bool isHeavyLetter(char32_t c)
{
    // The seven letters of isti'la, pronounced with a raised tongue: khah, sad, dad, ghain, tah,
    // qaf and zah.
    return c == 0x062E || c == 0x0635 || c == 0x0636 || c == 0x063A || c == 0x0637 || c == 0x0642 || c == 0x0638;
}

bool isDisjoinedLetters(const WordText& w)
{
    // Madd signs are allowed, as the opening letters of suras carry them. A word without letters
    // is not taken for such an opening.
    for (const Letter& l : w.letters)
        if (hasVowel(l) || l.sukunAt != kNoMark || l.shaddaAt != kNoMark)
            return false;
    return !w.letters.empty();
}

char32_t disjoinedNameEnd(char32_t base)
{
    // The last consonant of the letter's spoken name, which meets the letter after it: seen, ain
    // and noon end in noon, lam and meem in meem, sad in dal. Other letters give 0.
    switch (base) {
    case 0x0633: case 0x0639: case 0x0646: return 0x0646;
    case 0x0644: case 0x0645: return 0x0645;
    case 0x0635: return 0x062F;
    default: return 0;
    }
}

bool isTanweenSeat(const WordText& w, std::size_t k)
{
    const Letter& l = w.letters[k];
    // The alef written after a fathatan is silent when reading on, so nextRead skips it.
    return k > 0 && (l.base == kAlef || l.base == kAlefMaksura) && isBare(l)
        && carriesTanween(w.letters[k - 1]);
}

bool isMaddLetter(const WordContext& c, std::size_t k)
{
    const Letter& l = c[k];
    // These exclusions must come first, since the tests below accept some letters by their base
    // alone. An upright zero silences a letter only when reading on; at a pause it is read.
    if (l.zeroAt != kNoMark || (l.uprightZeroAt != kNoMark && !c.pause()) || l.ownReading || l.hamzaSeat)
        return false;
    if (l.base == 0x0623 && l.maddAt != kNoMark)
        return true; // آ: a hamza and the alef of its madd
    if (l.base == kDaggerAlef || l.base == kSmallWaw || l.base == kSmallYeh || l.base == kSmallHighYeh)
        return true;
    // The first letter has no vowel before it to lengthen, and the test also guards the k - 1
    // below.
    if (k == 0 || hasVowel(l) || l.sukunAt != kNoMark || l.shaddaAt != kNoMark)
        return false;
    // A waw or alef maksura before a dagger alef only carries it.
    if (k + 1 < c.size() && c[k + 1].base == kDaggerAlef)
        return false;
    // Tanween shown by a vowel and a small meem leaves `vowel` set, so it is cleared here;
    // otherwise the silent alef after it would pass as a madd.
    const char32_t before = carriesTanween(c[k - 1]) ? 0 : c[k - 1].vowel;
    switch (l.base) {
    case kAlef: return before == kFatha;
    case kWaw: return before == kDamma;
    case kYeh: return before == kKasra;
    // An alef maksura stands for a long yeh after kasra and for a long alef after fatha.
    case kAlefMaksura: return before == kKasra || before == kFatha;
    default: return false;
    }
}

bool isDroppedMaddLetter(const WordContext& c, std::size_t k)
{
    if (!isMaddLetter(c, k) || nextInWord(c.word, k) != kNoMark)
        return false;
    // With no word after it the reader stops, and the small waw or yeh that lengthens a final heh
    // is not read.
    if (c.next == nullptr)
        return (c[k].base == kSmallWaw || c[k].base == kSmallYeh) && k > 0 && c[k - 1].base == 0x0647;
    // When reading on, a long vowel at the end of a word is cut short before an alef wasla, as the
    // yeh of fi is before al-ard.
    return !c.pause() && !c.next->letters.empty() && c.next->letters.front().base == kAlefWasla;
}

Positions letterWithSign(const Letter& l, std::size_t sign)
{
    if (sign == kNoMark)
        return {l.at};
    return {l.at, sign};
}

std::size_t nextInWord(const WordText& w, std::size_t k)
{
    // Only the zero sign is skipped, so a letter with an upright zero still counts as following.
    for (std::size_t j = k + 1; j < w.letters.size(); ++j)
        if (w.letters[j].zeroAt == kNoMark)
            return j;
    return kNoMark;
}

std::size_t lastRead(const WordText& w)
{
    // The index is lowered within the test, so the unsigned loop ends after letter 0; an empty
    // word gives kNoMark.
    for (std::size_t j = w.letters.size(); j-- > 0;)
        if (w.letters[j].zeroAt == kNoMark)
            return j;
    return kNoMark;
}

LetterRef nextRead(const WordContext& c, std::size_t k)
{
    // Within the word this skips more than nextInWord does: upright zeros and tanween seats as
    // well. c.pause() is not consulted.
    for (std::size_t j = k + 1; j < c.size(); ++j)
        if (c[j].zeroAt == kNoMark && c[j].uprightZeroAt == kNoMark && !isTanweenSeat(c.word, j))
            return {&c.word, j};
    if (c.next == nullptr)
        return {};
    for (std::size_t j = 0; j < c.next->letters.size(); ++j)
        if (c.next->letters[j].base != kAlefWasla && c.next->letters[j].zeroAt == kNoMark)
            return {c.next, j};
    return {};
}

} // namespace mushafc
