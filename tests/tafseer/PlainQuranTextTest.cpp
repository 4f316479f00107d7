// The plain Qur'an text of "Quran output.bin": how the Uthmani forms map
// into code page 1256, as a table; and that the writer refuses groups that
// do not cover a sura's ayas.

#include "tafseerc/PlainQuranText.h"
#include "writers/TafseerWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(PlainQuranText, MapsTheUthmaniFormsIntoTheCodePage)
{
    // Marks are judged together with the letter before them: alef and U+0653 join into the one
    // byte C2, while the same madda after a lam is dropped and leaves only E1. Signs that have no
    // place in the code page vanish, but a space between them stays, so a row of pause signs with
    // one space gives one space.
    const struct {
        const char* what;
        std::u32string uthmani;
        std::string bytes;
    } cases[] = {
        {"letters and vowel signs", U"\u0628\u0650\u0633\u0652\u0645\u0650", "\xC8\xF6\xD3\xE3\xF6"},
        {"Uthmani sukun", U"\u0633\u06E1", "\xD3\xFA"},
        {"alef wasla", U"\u0671\u0644", "\xC7\xE1"},
        {"tanween and shadda", U"\u064B\u064C\u064D\u0651\u064E\u064F", "\xF0\xF1\xF2\xF8\xF3\xF5"},
        {"open tanween", U"\u0657\u065E\u0656", "\xF0\xF1\xF2"},
        {"alef with madda", U"\u0627\u0653", "\xC2"},
        {"alef with hamza above and below", U"\u0627\u0654\u0627\u0655", "\xC3\xC5"},
        {"waw and yeh with hamza", U"\u0648\u0654\u064A\u0654\u0649\u0654", "\xC4\xC6\xC6"},
        {"a madda on no alef", U"\u0644\u0653", "\xE1"},
        {"dagger alef, small waw and yeh", U"\u0647\u0670\u06E5\u06E6", "\xE5"},
        {"small meem and noon, zeros", U"\u06E2\u06ED\u06E8\u06DF\u06E0", ""},
        {"pause, quarter and prostration signs", U"\u06D6 \u06D7\u06DA\u06DE\u06E9", " "},
        {"no-break space and tatweel", U"\u00A0\u0640", " \xDC"},
    };
    for (const auto& c : cases) {
        // Names the row in a failure, since the bytes alone would be hard to tell apart.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tafseerc::plainQuranText(c.uthmani), c.bytes);
    }
}

TEST(TafseerWriter, RefusesGroupsThatDoNotCoverTheAyas)
{
    // Builds a file of 114 suras with one aya each, then gives sura 2 (index 1) three ayas and the
    // groups under test. As the rest is well formed, a throw comes from those groups.
    auto file = [](std::vector<writers::TafseerGroup> groups) {
        writers::TafseerOut out;
        out.suras.resize(114, writers::TafseerSuraOut{"h", 1, {{1, 1, "t"}}});
        out.suras[1] = {"h", 3, std::move(groups)};
        return writers::tafseerFile(out);
    };
    // Groups 1-2 and 3-3 meet without gap or overlap and end at aya 3, so they are accepted.
    EXPECT_NO_THROW(file({{1, 2, "a"}, {3, 3, "b"}}));
    // Aya 2 is in no group; in the next case aya 3 is missing at the end, and in the one after it
    // aya 3 is in two groups.
    EXPECT_THROW(file({{1, 1, "a"}, {3, 3, "b"}}), std::invalid_argument);
    EXPECT_THROW(file({{1, 2, "a"}}), std::invalid_argument);
    EXPECT_THROW(file({{1, 3, "a"}, {3, 3, "b"}}), std::invalid_argument);
    writers::TafseerOut few;
    // One sura fewer than the 114 that the helper supplies.
    few.suras.resize(113);
    EXPECT_THROW(writers::tafseerFile(few), std::invalid_argument);
}

} // namespace
