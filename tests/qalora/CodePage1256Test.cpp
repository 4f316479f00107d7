// Code page 1256 both ways: what the tables' text decodes to, what the
// mushaf text encodes to, and that the letter table reads the same both ways.

#include "qalora/CodePage1256.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One bad byte refuses the whole string: C7 alone is a letter, but C7 D7 gives nullopt, not a
// shorter text. Empty input is valid and gives empty text.
TEST(CodePage1256, DecodesAsciiLettersAndTatweelOnly)
{
    const struct {
        const char* what;
        std::string bytes;
        std::optional<std::u16string> text;
    } cases[] = {
        {"empty", "", u""},
        {"ASCII", "Al-1 ~", u"Al-1 ~"},
        {"first and last letters", "\xC1\xED", u"\u0621\u064A"},
        {"letters around the gaps", "\xD6\xD8\xDF\xE1\xE3\xEC", u"\u0636\u0637\u0643\u0644\u0645\u0649"},
        {"tatweel", "\xDC", u"\u0640"},
        {"a name", "\xC7\xE1\xC8\xDE\xD1\xC9", u"\u0627\u0644\u0628\u0642\u0631\u0629"},
        {"multiplication sign", "\xC7\xD7", std::nullopt},
        {"gap at E0", "\xE0", std::nullopt},
        {"gap at E2", "\xE2", std::nullopt},
        {"gap at E7", "\xE7", std::nullopt},
        {"a diacritic", "\xC8\xF3", std::nullopt},
        {"control byte", "\x1F", std::nullopt},
        {"delete", "\x7F", std::nullopt},
        {"past the letters", "\xEE", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fromCodePage1256(c.bytes), c.text);
    }
}

// This encoder loses information. Characters without a place are dropped, so the last case gives
// an empty string, and some signs share a byte: U+06D9 and U+06DA both become T. U+06DC depends on
// what follows it: an exclamation mark before a space or the end, nothing before a letter.
TEST(CodePage1256, EncodesMushafTextAsTheGlossaryHoldsIt)
{
    // The byte FA differs from the whole-page encoder: here it stands for U+06E1 and U+0652
    // becomes a percent sign, whereas encodeCodePage1256 writes U+0652 as FA.
    const struct {
        const char* what;
        std::u32string text;
        std::string bytes;
    } cases[] = {
        {"letters and space", U"\u0628\u0633\u0645 \u0627\u0644\u0644\u0647", "\xC8\xD3\xE3 \xC7\xE1\xE1\xE5"},
        {"common diacritics", U"\u064B\u064C\u064D\u064E\u064F\u0650\u0651\u06E1", "\xF0\xF1\xF2\xF3\xF5\xF6\xF8\xFA"},
        {"forms the code page lacks", U"\u0652\u0657\u065E\u0656\u0653\u06E2\u06ED\u06E0", "%FJRUVcd"},
        {"letter forms", U"\u0654\u0655\u0670\u0671\u06E5\u06E6\u06E7\u06E8\u06E4", "EE^eW\\CKU"},
        {"pause signs", U"\u06D6\u06D7\u06D8\u06D9\u06DA\u06DB\u06EC", "<>PTT|!"},
        {"quarter and prostration", U"\u06DE\u06E9", "\xD7$"},
        {"small high seen before a space or at the end", U"\u0644\u06DC \u0644\u06DC", "\xE1! \xE1!"},
        {"small high seen inside a word", U"\u0635\u06DC\u0637", "\xD5\xD8"},
        {"no place: dot below, Latin, letters between the gaps", U"\u065C" U"a\u063B\u063F", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(toCodePage1256(c.text), c.bytes);
    }
}

TEST(CodePage1256, LetterTableReadsTheSameBothWays)
{
    // The count keeps the test from passing on a table that decodes too little. C1 to ED are 45
    // bytes and 8 of them are gaps, such as D7 and E0, so 37 must be letters.
    int letters = 0;
    for (int b = 0xC1; b <= 0xED; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::optional<std::u16string> text = fromCodePage1256(byte);
        SCOPED_TRACE(b);
        if (!text) {
            // A byte that is no letter is the code of no letter either.
            for (char32_t u = 0x0621; u <= 0x064A; ++u)
                EXPECT_NE(toCodePage1256(std::u32string(1, u)), byte);
            continue;
        }
        ASSERT_EQ(text->size(), 1u);
        EXPECT_EQ(toCodePage1256(std::u32string(1, (*text)[0])), byte);
        ++letters;
    }
    // U+0621-U+063A, U+0641-U+064A and the tatweel.
    EXPECT_EQ(letters, 26 + 10 + 1);
}

// The result is a plain string, not an optional, since each byte has a character here: E0, a gap
// for fromCodePage1256, becomes U+00E0.
TEST(CodePage1256, DecodesEveryByteOfTheWholePage)
{
    const struct {
        const char* what;
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"line ends and ASCII", "a\r\nZ~", u"a\r\nZ~"},
        {"letters", "\xC7\xE1\xE1\xE5", u"\u0627\u0644\u0644\u0647"},
        {"vowel signs", "\xF0\xF1\xF2\xF3\xF5\xF6\xF8\xFA", u"\u064B\u064C\u064D\u064E\u064F\u0650\u0651\u0652"},
        {"Arabic comma, semicolon, question mark", "\xA1\xBA\xBF", u"\u060C\u061B\u061F"},
        {"Latin letters between the Arabic ones", "\xE0\xE2\xE7\xE9\xF4\xFB", u"\u00E0\u00E2\u00E7\u00E9\u00F4\u00FB"},
        {"quotes and dashes", "\x91\x92\x93\x94\x96\x97\x85", u"\u2018\u2019\u201C\u201D\u2013\u2014\u2026"},
        {"Urdu letters", "\x81\x8A\x98\xC0\xFF", u"\u067E\u0679\u06A9\u06C1\u06D2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decodeCodePage1256(c.bytes), c.text);
    }
}

// One character outside the page refuses the whole text, so a caller does not get a shortened
// string. U+0671 shows the difference from toCodePage1256, which writes it as the letter e.
TEST(CodePage1256, EncodesExactlyOrNotAtAll)
{
    // The literal "\x93" "Allah" is split because a hex escape takes as many hex digits as follow
    // it; joined, the A would be read as part of the number.
    const struct {
        const char* what;
        std::u32string text;
        std::optional<std::string> bytes;
    } cases[] = {
        {"English with quotes", U"\u201CAllah\u201D \u2014 Lord", "\x93" "Allah\x94 \x97 Lord"},
        {"French accents", U"\u00E0 \u00E9t\u00E9 \u0153uvre", "\xE0 \xE9t\xE9 \x9Cuvre"},
        {"Arabic with vowels", U"\u0628\u0650\u0633\u0652\u0645\u0650", "\xC8\xF6\xD3\xFA\xE3\xF6"},
        {"Spanish acute a", U"est\u00E1", std::nullopt},
        {"Cyrillic", U"\u041E", std::nullopt},
        {"a Quranic form", U"\u0671", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(encodeCodePage1256(c.text), c.bytes);
    }
}

TEST(CodePage1256, TheWholePageReadsTheSameBothWays)
{
    // b is an int because an unsigned char would wrap from 255 to 0 and the loop would not end.
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::u16string text = decodeCodePage1256(byte);
        SCOPED_TRACE(b);
        ASSERT_EQ(text.size(), 1u);
        // Getting each byte back also proves that no two bytes decode to the same character.
        EXPECT_EQ(encodeCodePage1256(std::u32string(1, text[0])), byte);
    }
}

} // namespace
