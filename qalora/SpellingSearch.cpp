#include "SpellingSearch.h"

#include "qalora/OrdinarySpelling.h"

namespace qalora {

namespace {

using Byte = unsigned char;
using spelling::kHamza;
using spelling::kOptional;

// One compiled letter: the letter (or kHamza) and whether a writer may
// leave it out.
struct Item {
    Byte letter;
    bool optional;
};

constexpr std::size_t kMaxItems = 64;

// A compiled word read into items; a longer word keeps its first items.
struct Word {
    Item items[kMaxItems];
    std::size_t size = 0;

    explicit Word(std::string_view text)
    {
        bool optional = false;
        for (char ch : text) {
            const auto c = static_cast<Byte>(ch);
            if (c == static_cast<Byte>(kOptional)) {
                optional = true;
                continue;
            }
            if (size < kMaxItems)
                items[size++] = {c, optional || c == static_cast<Byte>(kHamza)};
            optional = false;
        }
    }
};

bool letterMatches(Item item, Byte typed)
{
    if (typed == '?' || typed == '&')
        return true;
    if (item.letter == static_cast<Byte>(kHamza))
        return typed == 0xC1 || typed == 0xC7 || typed == 0xE6 || typed == 0xED;
    return item.letter == typed;
}

// Whether typed letters `t` from `j` match the word's items from `i`; with
// `toEnd` the items after the match must all be ones a writer may leave out.
bool matchFrom(const Word& w, std::size_t i, std::string_view t, std::size_t j, bool toEnd)
{
    for (;;) {
        if (j == t.size()) {
            while (toEnd && i < w.size && w.items[i].optional)
                ++i;
            return !toEnd || i == w.size;
        }
        if (i == w.size)
            return false;
        if (!w.items[i].optional) {
            if (!letterMatches(w.items[i], static_cast<Byte>(t[j])))
                return false;
            ++i;
            ++j;
            continue;
        }
        if (letterMatches(w.items[i], static_cast<Byte>(t[j])) && matchFrom(w, i + 1, t, j + 1, toEnd))
            return true;
        ++i; // the writer left the letter out
    }
}

bool isProclitic(Item item)
{
    // waw, feh, beh, kaf, lam
    return !item.optional && (item.letter == 0xE6 || item.letter == 0xDD || item.letter == 0xC8 || item.letter == 0xDF
                              || item.letter == 0xE1);
}

bool isLetter(const Word& w, std::size_t i, Byte letter)
{
    return i < w.size && !w.items[i].optional && w.items[i].letter == letter;
}

// A whole typed word as people look for it: the word may carry one
// proclitic letter and the article before it (بالكتاب for كتاب), and a typed
// article also finds the lam that contracts it after a lam (للصلاة for
// الصلاة).
bool wordAfterPrefixes(const Word& w, std::string_view typed)
{
    constexpr Byte kAlef = 0xC7;
    constexpr Byte kLam = 0xE1;
    for (std::size_t start = 0; start <= 1; ++start) {
        if (start == 1 && !(w.size > 0 && isProclitic(w.items[0])))
            break;
        if (matchFrom(w, start, typed, 0, true))
            return true;
        if (isLetter(w, start, kAlef) && isLetter(w, start + 1, kLam) && matchFrom(w, start + 2, typed, 0, true))
            return true;
    }
    const bool typedArticle = typed.size() > 2 && static_cast<Byte>(typed[0]) == kAlef && static_cast<Byte>(typed[1]) == kLam;
    return typedArticle && isLetter(w, 0, kLam) && isLetter(w, 1, kLam) && matchFrom(w, 1, typed.substr(1), 0, true);
}

// How a typed word may sit in a compiled one: the whole word, the whole
// word after its prefixes, its end, its start, or anywhere in it.
enum class Place { Whole, AfterProclitic, End, Start, Anywhere };

bool wordMatches(const Word& w, std::string_view typed, Place place)
{
    switch (place) {
    case Place::Whole:
        return matchFrom(w, 0, typed, 0, true);
    case Place::AfterProclitic:
        return wordAfterPrefixes(w, typed);
    case Place::Start:
        return matchFrom(w, 0, typed, 0, false);
    case Place::End:
    case Place::Anywhere:
        for (std::size_t i = 0; i < w.size; ++i)
            if (matchFrom(w, i, typed, 0, place == Place::End))
                return true;
        return false;
    }
    return false;
}

// Where typed word `k` of `n` must sit: whole words (the first after a
// proclitic or not), or a phrase that may begin inside a word and end
// inside one.
Place placeOf(std::size_t k, std::size_t n, bool wholeWords)
{
    if (wholeWords)
        return k == 0 ? Place::AfterProclitic : Place::Whole;
    if (n == 1)
        return Place::Anywhere;
    return k == 0 ? Place::End : k + 1 == n ? Place::Start : Place::Whole;
}

std::vector<std::string_view> splitWords(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i)
        if (i == line.size() || line[i] == ' ') {
            words.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    return words;
}

} // namespace

TextMatch findSpelled(std::string_view ayaWords, const std::vector<std::string>& typed, std::string_view letters,
                      unsigned options)
{
    TextMatch result;
    if (typed.empty() || ayaWords.empty())
        return result;
    for (char c : letters)
        if (ayaWords.find(c) == std::string_view::npos)
            return result;
    const std::vector<std::string_view> aya = splitWords(ayaWords);
    const std::size_t n = typed.size();
    const bool whole = options & kWholeWord;
    for (std::size_t first = 0; first + n <= aya.size(); ++first) {
        bool all = true;
        for (std::size_t k = 0; k < n && all; ++k)
            all = wordMatches(Word(aya[first + k]), typed[k], placeOf(k, n, whole));
        if (all) {
            result.found = true;
            result.wordIndex = static_cast<short>(first);
            result.wordCount = static_cast<short>(n);
            return result;
        }
    }
    return result;
}

} // namespace qalora
