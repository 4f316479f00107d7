// Qalqala, tarqeeq, the letters not read, and the rules together. The
// sukun (U+06E1) shows the minor qalqala; the major one, the tarqeeq and the
// lam of the article are read from the letters; the zeros (U+06DF, U+06E0)
// show the letters not read.

#include "TajweedRules.h"

#include <array>
#include <string_view>

namespace mushafc {

namespace {

constexpr char32_t kRa = 0x0631, kLam = 0x0644, kHeh = 0x0647, kMeem = 0x0645, kYeh = 0x064A, kAlefMaksura = 0x0649;
constexpr char32_t kKasra = 0x0650, kAlefWasla = 0x0671;

bool isQalqalaLetter(char32_t c)
{
    return std::u32string_view(U"\u0642\u0637\u0628\u062C\u062F").find(c) != std::u32string_view::npos;
}

bool hasKasra(const WordText& w, const Letter& l)
{
    return l.vowel == kKasra || (l.tanweenAt != kNoMark && (w.text[l.tanweenAt] == 0x064D || w.text[l.tanweenAt] == 0x08F2));
}

// The vowel heard before letter k: a madd letter sounds as the vowel before
// it; a tanween before the alef wasla is read with a kasra; the article's lam
// and the alef wasla are passed over, into the previous word. 0 at the start
// of the aya, where the reading begins.
char32_t vowelBefore(const WordContext& c, std::size_t k)
{
    std::size_t j = k;
    if (j > 0 && c[j - 1].base == kLam && isBare(c[j - 1]))
        --j;
    if (j > 0 && c[j - 1].base == kAlefWasla)
        --j;
    if (j > 0) {
        const std::size_t at = j - 1;
        return isMaddLetter(c, at) && at > 0 ? c[at - 1].vowel : (hasKasra(c.word, c[at]) ? kKasra : c[at].vowel);
    }
    if (c.previous == nullptr)
        return 0;
    const WordContext before{nullptr, *c.previous, &c.word};
    const std::size_t last = lastRead(*c.previous);
    if (last == kNoMark)
        return 0;
    if (carriesTanween(before[last]))
        return kKasra;
    return isMaddLetter(before, last) && last > 0 ? before[last - 1].vowel : before[last].vowel;
}

// The doubled lam of the name of Allah: ل with shadda, then ه with a vowel
// ending the word or before the doubled meem of ٱللَّهُمَّ.
bool isLamOfAllah(const WordContext& c, std::size_t k)
{
    if (c[k].base != kLam || c[k].shaddaAt == kNoMark || k + 1 >= c.size() || k == 0)
        return false;
    const Letter& h = c[k + 1];
    const bool ends = k + 2 == c.size() || (k + 3 == c.size() && c[k + 2].base == kMeem && c[k + 2].shaddaAt != kNoMark);
    return h.base == kHeh && h.vowel != 0 && ends && c[k - 1].base == kLam;
}

// A ra at an aya end, stopped with a sukun, after a kasra, a ي, or a light
// letter with sukun after a kasra (قَدِيرٌ، ٱلذِّكۡرُ).
bool isLightAtAyaEnd(const WordContext& c, std::size_t k)
{
    if (c.next != nullptr || k == 0 || lastRead(c.word) != k)
        return false;
    const Letter& b = c[k - 1];
    if ((b.base == kYeh || b.base == kAlefMaksura) && (b.sukunAt != kNoMark || isMaddLetter(c, k - 1)))
        return true;
    if (hasKasra(c.word, b))
        return true;
    return b.sukunAt != kNoMark && !isHeavyLetter(b.base) && k >= 2 && hasKasra(c.word, c[k - 2]);
}

} // namespace

// A qalqala letter (قطب جد) with sukun inside the reading (يَقۡطَعُونَ).
Positions minorQalqala(const WordContext& c, std::size_t k)
{
    const Letter& l = c[k];
    if (!isQalqalaLetter(l.base) || l.sukunAt == kNoMark || !majorQalqala(c, k).empty())
        return {};
    return letterWithSign(l, l.sukunAt);
}

// A qalqala letter stopped on at a pause: the last letter read of a word
// at an aya end or a pause sign (ٱلۡفَلَقِ، أَحَدٌ), unless a tanween alef
// follows it and the pause falls on the alef (أَحَدࣰا).
Positions majorQalqala(const WordContext& c, std::size_t k)
{
    const Letter& l = c[k];
    // The name صاد ends in a دال: stopped on at the end of the disjoined
    // letters (صٓۚ، الٓمٓصٓ، كٓهيعٓصٓ). قاف ends in ف: no qalqala on قٓ.
    if (isDisjoinedLetters(c.word))
        return c.pause() && k + 1 == c.size() && disjoinedNameEnd(l.base) == 0x062F ? Positions{l.at} : Positions{};
    if (!c.pause() || lastRead(c.word) != k || !isQalqalaLetter(l.base)
        || !(hasVowel(l) || l.sukunAt != kNoMark || l.shaddaAt != kNoMark))
        return {};
    return {l.at};
}

// A light ra: with kasra, or the imala of 11:41; with sukun after a kasra in
// its word, unless a heavy letter follows (فِرۡعَوۡنَ but قِرۡطَاسࣲ). Stopped on
// at an aya end its own vowel is not heard: light only after a kasra or a ي
// (ٱلذِّكۡرِ، قَدِيرࣱ, but وَٱلۡفَجۡرِ، وَنُذُرِ are heavy). The lam of Allah after
// a kasra (بِسۡمِ ٱللَّهِ).
Positions tarqeeq(const WordContext& c, std::size_t k)
{
    const Letter& l = c[k];
    if (isLamOfAllah(c, k))
        return vowelBefore(c, k) == kKasra ? Positions{l.at} : Positions{};
    if (l.base != kRa || isDisjoinedLetters(c.word))
        return {};
    const std::size_t after = nextInWord(c.word, k);
    const bool sukunAfterKasra = l.sukunAt != kNoMark && k > 0 && hasKasra(c.word, c[k - 1])
        && (after == kNoMark || !isHeavyLetter(c[after].base));
    const bool stoppedOn = c.next == nullptr && lastRead(c.word) == k;
    const bool light = l.imala || (stoppedOn ? isLightAtAyaEnd(c, k) : hasKasra(c.word, l) || sukunAfterKasra);
    return light ? Positions{l.at} : Positions{};
}

// Letters written but not read: with the rounded zero; with the upright zero
// when continuing (أَنَا۠); the lam of the article before a sun letter; the
// alef wasla inside the reading; a madd letter dropped when continuing
// (فِى ٱلۡأَرۡضِ) or at an aya end (the ۥ of بِهِۦ).
Positions notRead(const WordContext& c, std::size_t k)
{
    const Letter& l = c[k];
    if (l.zeroAt != kNoMark)
        return letterWithSign(l, l.zeroAt);
    if (l.uprightZeroAt != kNoMark && !c.pause())
        return letterWithSign(l, l.uprightZeroAt);
    const std::size_t after = nextInWord(c.word, k);
    const bool articleLam = l.base == kLam && isBare(l) && after != kNoMark && c[after].shaddaAt != kNoMark;
    const bool wasla = l.base == kAlefWasla && (k > 0 || c.previous != nullptr);
    if (articleLam || wasla)
        return {l.at};
    return isDroppedMaddLetter(c, k) ? letterWithSign(l, l.maddAt) : Positions{};
}

std::uint8_t markClass(TajweedRule rule)
{
    switch (rule) {
    case TajweedRule::NaturalMadd: return 41;
    case TajweedRule::ConnectedMadd: return 42;
    case TajweedRule::SeparatedMadd: return 43;
    case TajweedRule::PauseMadd: return 44;
    case TajweedRule::NecessaryMadd: return 45;
    case TajweedRule::IdghamWithoutGhunna: return 46;
    case TajweedRule::Ghunna: return 47;
    case TajweedRule::IdghamWithGhunna: return 48;
    case TajweedRule::Ikhfa: case TajweedRule::IkhfaShafawi: return 49;
    case TajweedRule::MinorQalqala: return 50;
    case TajweedRule::MajorQalqala: return 51;
    case TajweedRule::Tarqeeq: return 52;
    case TajweedRule::Iqlab: return 53;
    case TajweedRule::NotRead: return 54;
    }
    return 0;
}

std::vector<TajweedMark> tajweedMarks(const WordContext& c)
{
    using Rule = Positions (*)(const WordContext&, std::size_t);
    static const std::array<std::pair<TajweedRule, Rule>, 15> rules{{
        {TajweedRule::NaturalMadd, naturalMadd},
        {TajweedRule::ConnectedMadd, connectedMadd},
        {TajweedRule::SeparatedMadd, separatedMadd},
        {TajweedRule::PauseMadd, pauseMadd},
        {TajweedRule::NecessaryMadd, necessaryMadd},
        {TajweedRule::IdghamWithoutGhunna, idghamWithoutGhunna},
        {TajweedRule::Ghunna, ghunna},
        {TajweedRule::IdghamWithGhunna, idghamWithGhunna},
        {TajweedRule::Ikhfa, ikhfa},
        {TajweedRule::IkhfaShafawi, ikhfaShafawi},
        {TajweedRule::MinorQalqala, minorQalqala},
        {TajweedRule::MajorQalqala, majorQalqala},
        {TajweedRule::Tarqeeq, tarqeeq},
        {TajweedRule::Iqlab, iqlab},
        {TajweedRule::NotRead, notRead},
    }};
    std::vector<TajweedMark> marks;
    for (std::size_t k = 0; k < c.size(); ++k)
        for (const auto& [rule, apply] : rules) {
            Positions p = apply(c, k);
            if (!p.empty())
                marks.push_back({rule, markClass(rule), k, std::move(p)});
        }
    return marks;
}

} // namespace mushafc
