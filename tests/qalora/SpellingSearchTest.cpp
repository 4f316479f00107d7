// The search in ordinary spelling over compiled aya lines written by hand
// in the table's notation ("~" before a letter a writer may leave out, "h"
// a hamza on any seat or none).

#include "SpellingSearch.h"

#include "qalora/CodePage1256.h"
#include "qalora/OrdinarySpelling.h"

#include <gtest/gtest.h>

namespace {

// value() is taken unchecked, so a string passed here must hold only characters that the code page
// has.
std::string cp(std::u32string_view text)
{
    return encodeCodePage1256(text).value();
}

// What a person types, as the search receives it: Arabic in the glossary's
// code page, the search's special characters as they are.
std::string typedText(std::u32string_view text)
{
    std::string out;
    // Goes one code point at a time: a value below 0x80 becomes its own byte, so a space, "?" or
    // "&" reaches foldQuery as typed, and the rest is converted through a view of length one.
    for (char32_t c : text)
        out += c < 0x80 ? std::string(1, static_cast<char>(c)) : toCodePage1256(std::u32string_view(&c, 1));
    return out;
}

TEST(SpellingSearch, TypedWordsFindTheirCompiledWords)
{
    struct Case {
        const char32_t* line;
        const char32_t* typed;
        unsigned options;
        bool found;
        short wordIndex;
    };
    // Five words, numbered from 0 as wordIndex counts them; the word for prayer that many cases
    // look for is number 4.
    const char32_t* aya = U"ال~ذين يhمنون بالغيب ويقيمون الصل~و~اه";
    // Bit 0x04 asks for whole words, though a prefix may stand before one: with 0x07 غيب is found
    // inside word 2 but لغيب, which cuts the article in two, is not. With 0x03 a phrase may begin
    // and end inside words, so لغيب ويقي matches the tail of word 2 and the head of word 3 and
    // reports 2.
    const Case cases[] = {
        {aya, U"الصلاة", 0x07, true, 4},
        {aya, U"الصلوة", 0x07, true, 4},
        {aya, U"ٱلصَّلَاةَ", 0x07, true, 4},
        {aya, U"صلاة", 0x07, true, 4},
        {aya, U"غيب", 0x07, true, 2},
        {aya, U"لاة", 0x07, false, 0},
        {aya, U"لغيب", 0x07, false, 0},
        {U"للصل~و~اه", U"الصلاة", 0x07, true, 0},
        {U"للصل~و~اه", U"لصلاة", 0x07, true, 0},
        {aya, U"صلاة", 0x03, true, 4},
        {aya, U"الصلاتي", 0x03, false, 0},
        {aya, U"يؤمنون", 0x07, true, 1},
        {aya, U"يومنون", 0x07, true, 1},
        {aya, U"يقيمون", 0x07, true, 3},
        {aya, U"قيمون", 0x07, false, 0},
        {aya, U"بالغيب ويقيمون", 0x07, true, 2},
        {aya, U"لغيب ويقي", 0x03, true, 2},
        {aya, U"لغيب ويقي", 0x07, false, 0},
        {aya, U"الذين يؤمنون بالغيب", 0x07, true, 0},
        {aya, U"ال?لاة", 0x07, true, 4},
        {aya, U"&&&&ون", 0x07, true, 1},
        {U"ال~رحم~ان ال~رحيم", U"الرحمن", 0x07, true, 0},
        {U"ال~رحم~ان ال~رحيم", U"الرحمان", 0x07, true, 0},
        {U"ال~رحم~ان ال~رحيم", U"الرحيمن", 0x07, false, 0},
        {U"و~اذ هم نجوي", U"نجوى", 0x07, true, 2},
        {U"و~اذ هم نجوي", U"نجو", 0x07, false, 0},
        {U"و~اذ هم نجوي", U"نجو", 0x03, true, 2},
        {U"و~اذ ابتلي ابر~اه~يم ربه~و", U"ابراهيم", 0x07, true, 2},
        {U"و~اذ ابتلي ابر~اه~يم ربه~و", U"إبرهيم", 0x07, true, 2},
        {U"و~اذ ابتلي ابر~اه~يم ربه~و", U"ربه", 0x07, true, 3},
        {U"و~اذ ابتلي ابر~اه~يم ربه~و", U"ابراهام", 0x07, false, 0},
        {U"يسhلونك عن شيhا", U"يسألونك", 0x07, true, 0},
        {U"يسhلونك عن شيhا", U"شيئا", 0x07, true, 2},
        {U"يسhلونك عن شيhا", U"شيا", 0x07, true, 2},
        {U"", U"الصلاة", 0x07, false, 0},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> words = qalora::spelling::foldQuery(typedText(c.typed));
        const qalora::TextMatch m =
            qalora::findSpelled(cp(c.line), words, qalora::spelling::requiredLetters(words), c.options);
        const std::string what = typedText(c.typed) + " in " + cp(c.line);
        EXPECT_EQ(m.found, c.found) << what;
        // The place is compared only for a hit that was expected and came; the wordIndex 0 in the
        // rows with false is a filler.
        if (c.found && m.found) {
            EXPECT_EQ(m.wordIndex, c.wordIndex) << what;
            EXPECT_EQ(m.wordCount, static_cast<short>(qalora::spelling::foldQuery(typedText(c.typed)).size())) << what;
        }
    }
}

TEST(SpellingSearch, FoldingDropsMarksAndBringsLetterFormsTogether)
{
    // Runs of spaces make no empty words, vowel marks and the lengthening stroke go, ة becomes ه,
    // أ becomes ا, ئ becomes ي, and the colon between ? and & is dropped.
    const std::vector<std::string> expected = {cp(U"الصلاه"), cp(U"اوليك"), cp(U"?&")};
    EXPECT_EQ(qalora::spelling::foldQuery(cp(U"  الصَّلَاةُ   أُولـَئِكَ ?:& ")), expected);
    EXPECT_TRUE(qalora::spelling::foldQuery(cp(U" :  ")).empty());
}

TEST(SpellingSearch, WrittenFormOnlyWhenAskedForExactLettersOrDiacritics)
{
    // 0x02 lacks the bit that ignores diacritics and 0x0B adds the exact bit 0x08; either way the
    // pattern has no spelled words, while 0x07 gives one for each of the two typed.
    EXPECT_TRUE(qalora::SearchPattern(cp(U"الصلاة"), 0x02).spelledWords().empty());
    EXPECT_TRUE(qalora::SearchPattern(cp(U"الصلاة"), 0x0B).spelledWords().empty());
    EXPECT_EQ(qalora::SearchPattern(cp(U"الصلاة الزكاة"), 0x07).spelledWords().size(), 2u);
}

} // namespace
