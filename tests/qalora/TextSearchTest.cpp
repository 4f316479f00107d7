/*
 * Checks how findInAya matches a pattern against a single aya, both given as raw bytes of the code
 * page. A table runs it with different option bits and compares whether there is a hit and in
 * which word; a second test looks at the number of words matched and at an empty pattern. The
 * cases share no state, so rows can be added or reordered freely.
 */
#include "TextSearch.h"

#include <gtest/gtest.h>

namespace {

using qalora::findInAya;

// Aya texts in the glossary's code page: "\xC7\xE1\xCD\xE3\xCF" is ALHMD,
// "\xE1\xE1\xE5" LLH, diacritics 0xF3 (fatha), 0xF5 (damma), 0xFA (sukun).
TEST(TextSearch, OptionsDecideWhatMatches)
{
    struct Case {
        const char* what;
        const char* aya;
        const char* pattern;
        unsigned options;
        bool found;
        short wordIndex;
    };
    // The bits combine: 0x01 skips diacritics, 0x02 signs, 0x04 wants whole words and 0x08 exact
    // letters, so 0x0C is whole and exact. A \x escape takes in as many hex digits as follow it,
    // so a letter from a to f must not come straight after one.
    const Case cases[] = {
        {"plain letters", "\xC7\xE1\xCD\xE3\xCF \xE1\xE1\xE5 ", "\xE1\xE1\xE5", 0, true, 1},
        {"diacritics block a plain search", "\xC7\xE1\xFA\xCD\xF3\xE3\xFA\xCF\xF5 ", "\xC7\xE1\xCD\xE3\xCF", 0, false, 0},
        {"diacritics skipped", "\xC7\xE1\xFA\xCD\xF3\xE3\xFA\xCF\xF5 ", "\xC7\xE1\xCD\xE3\xCF", 0x01, true, 0},
        {"alef wasla as alef", "e\xE1\xE1\xE5 ", "\xC7\xE1\xE1\xE5", 0x01, true, 0},
        {"exact: only a plain alef matches the forms", "e\xE1\xE1\xE5 ", "\xC3\xE1\xE1\xE5", 0x09, false, 0},
        {"signs block without 0x02", "\xE1\xE1\xE5< \xCF ", "\xE5\xCF", 0, false, 0},
        {"whole word refuses part of a word", "\xC7\xE1\xCD\xE3\xCF ", "\xCD\xE3\xCF", 0x04, false, 0},
        {"whole word finds the word", "\xC7 \xCD\xE3\xCF ", "\xCD\xE3\xCF", 0x04, true, 1},
        {"whole word after a proclitic", "\xC7 \xE6\xCD\xE3\xCF ", "\xCD\xE3\xCF", 0x04, true, 1},
        {"exact refuses the proclitic", "\xC7 \xE6\xCD\xE3\xCF ", "\xCD\xE3\xCF", 0x0C, false, 0},
        {"wildcard", "\xC7\xE1\xCD\xE3\xCF ", "\xCD?\xCF", 0, true, 0},
        {"any letter", "\xC7\xE1\xCD\xE3\xCF ", "\xCD&\xCF", 0, true, 0},
        {"ta marbuta typed for ta", "\xD5\xE1\xE6\xCA ", "\xD5\xE1\xE6\xC9", 0, true, 0},
        {"dagger alef typed as alef", "\xD5\xE1\xE6^\xC9 ", "\xD5\xE1\xC7\xC9", 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qalora::TextMatch m = findInAya(c.aya, c.pattern, c.options);
        EXPECT_EQ(m.found, c.found);
        if (c.found) {
            EXPECT_EQ(m.wordIndex, c.wordIndex);
        }
    }
}

TEST(TextSearch, CountsThePatternsWords)
{
    // The space before the pattern's first word is no word of its own: the match starts at word 1
    // and counts 2.
    const qalora::TextMatch m = findInAya("\xC7 \xC8 \xCA ", " \xC8 \xCA", 0);
    ASSERT_TRUE(m.found);
    EXPECT_EQ(m.wordCount, 2);
    EXPECT_EQ(m.wordIndex, 1);
    EXPECT_FALSE(findInAya("\xC7 ", "", 0).found);
}

} // namespace
