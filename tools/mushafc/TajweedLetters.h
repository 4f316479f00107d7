#pragma once
// The letters of one word of the mushaf text as the tajweed rules read them:
// each letter with the positions of the marks written on it, and the word's
// neighbours in the aya. Positions are code-point indices into the word's
// normalised text (the compiler's MushafWord::text).

#include <cstddef>
#include <string>
#include <vector>

namespace mushafc {

inline constexpr std::size_t kNoMark = std::u32string::npos;

using Positions = std::vector<std::size_t>; // code points of a word, ascending

struct Letter {
    std::size_t at = 0;  // the letter's own character
    std::size_t end = 0; // one past its last mark
    char32_t base = 0;   // U+0654 for a hamza on a tatweel seat
    char32_t vowel = 0;  // fatha, damma or kasra
    std::size_t vowelAt = kNoMark;
    std::size_t tanweenAt = kNoMark; // U+064B-U+064D or the open forms U+08F0-U+08F2
    bool openTanween = false;
    std::size_t sukunAt = kNoMark;      // U+06E1
    std::size_t shaddaAt = kNoMark;     // U+0651
    std::size_t maddAt = kNoMark;       // U+06E4 (U+0653 in the source)
    std::size_t smallMeemAt = kNoMark;  // U+06E2, U+06ED
    std::size_t zeroAt = kNoMark;       // U+06DF: never read
    std::size_t uprightZeroAt = kNoMark; // U+06E0: read only at a pause
    bool hamzaSeat = false;  // carries U+0654 or U+0655
    bool imala = false;      // U+065C under a ra (11:41)
    bool ownReading = false; // U+06EC: the eased hamza of 41:44, the rounded lips of 12:11
};

struct WordText {
    std::u32string text;
    std::vector<Letter> letters;
    bool pauseSign = false; // carries one of U+06D6-U+06DB
};

WordText readWord(const std::u32string& text);

// A word in its aya: previous is null on the aya's first word, next on its
// last (an aya end is a stop).
struct WordContext {
    const WordText* previous = nullptr;
    const WordText& word;
    const WordText* next = nullptr;

    const Letter& operator[](std::size_t k) const { return word.letters[k]; }
    std::size_t size() const { return word.letters.size(); }
    // The word may be paused on: an aya end or a pause sign.
    bool pause() const { return next == nullptr || word.pauseSign; }
};

// A letter that is followed by another one read after it.
struct LetterRef {
    const WordText* word = nullptr; // null: nothing follows
    std::size_t k = 0;
    const Letter* get() const { return word ? &word->letters[k] : nullptr; }
};

bool isHamza(const Letter& l);
// A tanween, or the vowel with the small meem that is the tanween before ب.
bool carriesTanween(const Letter& l);
bool hasVowel(const Letter& l);      // a short vowel or tanween
bool isBare(const Letter& l);        // no vowel, tanween, sukun, shadda or zero
bool isHeavyLetter(char32_t c);      // خ ص ض غ ط ق ظ
// A word of the disjoined letters that open some suras (الٓمٓ, طه): no vowels.
bool isDisjoinedLetters(const WordText& w);
// The letter heard at the end of the name of disjoined letter `base`: ن for
// س ع ن (سين، عين، نون), م for ل م (لام، ميم), د for ص (صاد); 0 for the others.
char32_t disjoinedNameEnd(char32_t base);
// The alef or alef maksura that only carries the tanween of the letter before.
bool isTanweenSeat(const WordText& w, std::size_t k);
// ا after fatha, و after damma, ي or ى after kasra, ى after fatha, the small
// letters U+0670 and U+06E5-U+06E7, and آ; not a seat nor a letter not read.
bool isMaddLetter(const WordContext& c, std::size_t k);
// A madd letter at the end of its word that is dropped when continuing: before
// the alef wasla of the next word, or the small waw or yeh after the pronoun
// ه at an aya end.
bool isDroppedMaddLetter(const WordContext& c, std::size_t k);
// The letter and the sign on it that shows a rule, when written.
Positions letterWithSign(const Letter& l, std::size_t sign);
// The letter read next when continuing: skips letters not read, tanween
// seats and the alef wasla of the next word.
LetterRef nextRead(const WordContext& c, std::size_t k);
// The word's last letter, ignoring letters with the zero; npos when none.
std::size_t lastRead(const WordText& w);
// The letter after k inside the word, ignoring letters with the zero.
std::size_t nextInWord(const WordText& w, std::size_t k);

} // namespace mushafc
