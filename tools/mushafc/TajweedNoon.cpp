// The rules of noon and meem. The text shows them in its spelling: a noon
// or meem read plainly carries a sukun (U+06E1) and a tanween read plainly
// is the stacked form (U+064B-U+064D); a bare noon or meem and the open
// tanween (U+08F0-U+08F2) are merged or hidden, and the next letter says how;
// the small meem (U+06E2, U+06ED) writes the iqlab. A letter merged whole
// carries a shadda; ي and و after a merged noon do not.

#include "TajweedRules.h"

#include <algorithm>
#include <string_view>

namespace mushafc {

namespace {

constexpr char32_t kNoon = 0x0646, kSmallHighNoon = 0x06E8, kMeem = 0x0645, kBeh = 0x0628;

bool among(char32_t c, std::u32string_view letters) { return letters.find(c) != std::u32string_view::npos; }

// The position that stands for the noon: a bare noon, or an open tanween.
std::size_t noonSound(const WordContext& c, std::size_t k)
{
    const Letter& l = c[k];
    if (isDisjoinedLetters(c.word))
        return kNoMark;
    if ((l.base == kNoon || l.base == kSmallHighNoon) && isBare(l))
        return l.at;
    return l.openTanween ? l.tanweenAt : kNoMark;
}

bool isBareMeem(const Letter& l) { return l.base == kMeem && isBare(l); }

// The next letter of a word of disjoined letters after one whose name ends
// in `end`, whose name the next one's opens (the noon of سين before the قاف
// of عٓسٓقٓ); null otherwise. Only inside the word: نٓ وَٱلۡقَلَمِ is read plainly,
// and what follows an aya end is not read with it.
const Letter* nextDisjoined(const WordContext& c, std::size_t k, char32_t end)
{
    if (!isDisjoinedLetters(c.word) || k + 1 >= c.size() || disjoinedNameEnd(c[k].base) != end)
        return nullptr;
    return &c[k + 1];
}

constexpr std::u32string_view kIkhfaLetters = U"\u062A\u062B\u062C\u062F\u0630\u0632\u0633\u0634\u0635\u0636\u0637\u0638\u0641\u0642\u0643";

const Letter* nextLetter(const WordContext& c, std::size_t k) { return nextRead(c, k).get(); }

bool doubled(const Letter* l, std::u32string_view letters)
{
    return l != nullptr && l->shaddaAt != kNoMark && among(l->base, letters);
}

// The lam of the article merged into the letter after it (ٱلشَّمۡسِ): not
// read, so not an idgham of its own.
bool isArticleLam(const WordContext& c, std::size_t k)
{
    const std::size_t j = nextInWord(c.word, k);
    return c[k].base == 0x0644 && j != kNoMark && c[j].shaddaAt != kNoMark;
}

// A bare letter that is neither noon nor meem, nor a madd letter nor a seat.
bool isMergingLetter(const WordContext& c, std::size_t k)
{
    const Letter& l = c[k];
    return isBare(l) && !isDisjoinedLetters(c.word) && !among(l.base, U"\u0646\u06E8\u0645\u0627\u0671\u0649\u0670")
        && !isMaddLetter(c, k) && !isTanweenSeat(c.word, k) && !isArticleLam(c, k) && !isHamza(l)
        && !(k + 1 < c.size() && c[k + 1].base == 0x0670);
}

} // namespace

// Two counts of nasal sound in a doubled noon or meem (إِنَّ، ثُمَّ).
Positions ghunna(const WordContext& c, std::size_t k)
{
    const Letter& l = c[k];
    if ((l.base != kNoon && l.base != kMeem) || l.shaddaAt == kNoMark)
        return {};
    return letterWithSign(l, l.shaddaAt);
}

// The noon merged with ghunna into ي ن م و (مَن يَقُولُ، مِّن مَّآءٍ), and a
// bare meem into a doubled meem (لَهُم مَّا).
Positions idghamWithGhunna(const WordContext& c, std::size_t k)
{
    // Inside the disjoined letters: the noon of سين into ميم (طسٓمٓ), the meem
    // of لام into ميم (الٓمٓ). Marks the letter whose name it ends.
    for (const char32_t end : {kNoon, kMeem})
        if (const Letter* d = nextDisjoined(c, k, end); d != nullptr && d->base == kMeem)
            return {c[k].at};
    const Letter* n = nextLetter(c, k);
    if (n == nullptr)
        return {};
    const std::size_t noon = noonSound(c, k);
    if (noon != kNoMark && (among(n->base, U"\u064A\u0648") || doubled(n, U"\u0646\u0645")))
        return {noon};
    if (isBareMeem(c[k]) && doubled(n, U"\u0645"))
        return {c[k].at};
    return {};
}

// The noon merged without ghunna into ل ر (مِّن رَّبِّهِمۡ); a bare letter
// merged into a doubled one after it, of the same or a near articulation
// (قَد تَّبَيَّنَ، أَرَدتُّمۡ، قُل رَّبِّ); the ط of أَحَطتُ merged but for its
// heaviness (27:22).
Positions idghamWithoutGhunna(const WordContext& c, std::size_t k)
{
    const Letter* n = nextLetter(c, k);
    if (n == nullptr)
        return {};
    const std::size_t noon = noonSound(c, k);
    if (noon != kNoMark)
        return doubled(n, U"\u0644\u0631") ? Positions{noon} : Positions{};
    if (!isMergingLetter(c, k))
        return {};
    const bool merged = n->shaddaAt != kNoMark || (c[k].base == 0x0637 && n->base == 0x062A);
    return merged ? Positions{c[k].at} : Positions{};
}

// The noon hidden with ghunna before ت ث ج د ذ ز س ش ص ض ط ظ ف ق ك
// (أَنتُمۡ، مِن قَبۡلِكَ، 21:88 نُـۨجِي with its small noon).
Positions ikhfa(const WordContext& c, std::size_t k)
{
    // Inside the disjoined letters: the noon of عين and سين before س ق ص
    // (عٓسٓقٓ، كٓهيعٓصٓ). Marks the letter whose name it ends.
    if (const Letter* d = nextDisjoined(c, k, kNoon); d != nullptr && among(d->base, kIkhfaLetters))
        return {c[k].at};
    const Letter* n = nextLetter(c, k);
    const std::size_t noon = noonSound(c, k);
    if (noon == kNoMark || n == nullptr || n->shaddaAt != kNoMark || !among(n->base, kIkhfaLetters))
        return {};
    return {noon};
}

// A bare meem hidden with ghunna before ب (تَرۡمِيهِم بِحِجَارَةࣲ).
Positions ikhfaShafawi(const WordContext& c, std::size_t k)
{
    const Letter* n = nextLetter(c, k);
    if (!isBareMeem(c[k]) || n == nullptr || n->base != kBeh)
        return {};
    return {c[k].at};
}

// The noon or tanween read as a hidden meem before ب, written with the small
// meem: on the noon (مِنۢ بَعۡدِ) or on the vowel that stands for the tanween
// (سَمِيعُۢ بَصِيرࣱ). Marks the noon or the vowel, and the small meem.
Positions iqlab(const WordContext& c, std::size_t k)
{
    const Letter& l = c[k];
    const Letter* n = nextLetter(c, k);
    if (l.smallMeemAt == kNoMark || n == nullptr || n->base != kBeh)
        return {};
    Positions p{l.vowel != 0 ? l.vowelAt : l.at, l.smallMeemAt};
    std::sort(p.begin(), p.end());
    return p;
}

} // namespace mushafc
