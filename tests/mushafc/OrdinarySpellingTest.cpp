// The ordinary spelling that the compiler writes for the search, word by
// word, and the search as people type it over the whole compiled mushaf:
// words in modern spelling find the ayas that hold them, and only those.

#include "mushafc/OrdinarySpelling.h"

#include "qalora/CodePage1256.h"
#include "qalora/Qalora.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

namespace {

// The encoder may have no answer for a text, and value() then throws. A literal with a character
// outside the code page thus ends the test instead of searching for something else.
std::string cp(std::u32string_view text)
{
    return encodeCodePage1256(text).value();
}

TEST(OrdinarySpelling, WordsInTheirModernLetters)
{
    // Mushaf writing on the left, expected spelling on the right. A hamza without a seat comes out
    // as `h`, as in the rows of 2:189's verb and the word for the Quran, while one seated on waw
    // or ya leaves the plain letter. The last row shows that spaces between words are kept.
    const std::pair<const char32_t*, const char32_t*> cases[] = {
        {U"ٱلصَّلَوٰةَ", U"الصل~و~اه"},
        {U"ٱلرَّحۡمَٰنِ", U"الرحم~ان"},
        {U"نَجۡوَىٰٓ", U"نجوي"},
        {U"إِبۡرَٰهِـۧمَ", U"ابر~اه~يم"},
        {U"ٱلتَّوۡرَىٰةَ", U"التور~ي~اه"},
        {U"كَفَرُواْ", U"كفرو~ا"},
        {U"يَسۡـَٔلُونَكَ", U"يسhلونك"},
        {U"شَيۡـًٔا", U"شيhا"},
        {U"ٱلۡقُرۡءَانُ", U"القرhان"},
        {U"يُؤۡمِنُونَ", U"يومنون"},
        {U"بِهِۦ", U"به~ي"},
        {U"لَهُۥ", U"له~و"},
        {U"أُوْلَـٰٓئِكَ", U"ا~ول~ايك"},
        {U"ذَٰلِكَ ٱلۡكِتَٰبُ لَا رَيۡبَۛ فِيهِۛ", U"ذ~الك الكت~اب لا ريب فيه"},
    };
    // ordinarySpelling works on code page bytes, not on Unicode, so the input is encoded first and
    // the result is compared with encoded bytes.
    for (const auto& [mushaf, spelled] : cases)
        EXPECT_EQ(mushafc::ordinarySpelling(toCodePage1256(mushaf)), cp(spelled)) << toCodePage1256(mushaf);
}

// Loaded at first use and shared by the search tests. It also fills the static members of Qalora,
// so a test that reads those calls this first, even if it drops the result.
Qalora& engine()
{
    static std::unique_ptr<Qalora> e = std::make_unique<Qalora>(false, QINDAR_DATA_DIR);
    return *e;
}

// Asks the engine about each aya in turn and returns the matches as pairs of sura and aya, both
// counted from 1. This is one pass over the whole mushaf for each call.
std::set<std::pair<int, int>> ayasHolding(const std::u32string& typed, unsigned options)
{
    // The loop reads the glossary through a static call before it reaches the engine itself, so
    // the engine has to be there already.
    engine();
    const std::string pattern = cp(typed);
    std::set<std::pair<int, int>> found;
    for (int sura = 1; sura <= qdf::kSuras; ++sura) {
        const int ayas = Qalora::glossary()->suras()[static_cast<std::size_t>(sura - 1)].ayaCount;
        for (int aya = 1; aya <= ayas; ++aya) {
            short index = 0;
            short count = 0;
            // isTextInIya also reports where the match lies. That is not wanted here, but it needs
            // somewhere to write it.
            if (engine().isTextInIya(sura, static_cast<short>(aya), pattern.c_str(), static_cast<unsigned char>(options), &index, &count))
                found.insert({sura, aya});
        }
    }
    return found;
}

TEST(SearchAsTyped, ModernSpellingFindsTheAyasThatHoldTheWord)
{
    // `holding` and `without` are samples: an aya that is found but stands in neither list does
    // not fail the test.
    struct Case {
        const char32_t* typed;
        std::vector<std::pair<int, int>> holding;
        std::vector<std::pair<int, int>> without;
    };
    const Case cases[] = {
        {U"الصلاة", {{2, 3}, {2, 43}, {2, 238}, {62, 9}, {62, 10}}, {{1, 1}, {2, 2}, {62, 11}}},
        {U"الرحمن", {{1, 1}, {1, 3}, {19, 45}, {55, 1}, {67, 3}}, {{1, 2}, {2, 3}}},
        {U"نجوى", {{17, 47}, {58, 7}, {58, 8}, {20, 62}}, {{58, 9}, {1, 1}}},
        {U"ابراهيم", {{2, 124}, {2, 125}, {2, 258}, {87, 19}}, {{2, 123}, {2, 3}}},
        {U"الزكاة", {{2, 43}, {2, 110}}, {{2, 3}}},
        {U"الحياة الدنيا", {{2, 85}, {2, 86}}, {{2, 3}, {2, 87}}},
        {U"القرآن", {{2, 185}, {17, 9}}, {{2, 184}}},
        {U"يسألونك", {{2, 189}, {2, 215}}, {{2, 188}}},
        {U"التوراة", {{3, 3}, {3, 48}}, {{3, 2}}},
        {U"أولئك", {{2, 5}, {2, 16}}, {{2, 4}}},
        {U"هذا", {{2, 25}}, {{2, 24}}},
    };
    for (const Case& c : cases) {
        // The search runs once for each word, and the two lists are then looked up in its result.
        const auto found = ayasHolding(c.typed, 0x07);
        for (const auto& a : c.holding)
            EXPECT_TRUE(found.count(a)) << cp(c.typed) << " not found in " << a.first << ":" << a.second;
        for (const auto& a : c.without)
            EXPECT_FALSE(found.count(a)) << cp(c.typed) << " found in " << a.first << ":" << a.second;
    }
}

TEST(SearchAsTyped, TheMatchNamesTheWordsOfTheAya)
{
    const std::string typed = cp(U"الصلاة");
    // Starting from -1 shows that the call has written both values, since neither expected number
    // is -1.
    short index = -1;
    short count = -1;
    ASSERT_TRUE(engine().isTextInIya(2, 3, typed.c_str(), 0x07, &index, &count));
    // Words count from 0, so 4 is the fifth word of 2:3.
    EXPECT_EQ(index, 4);
    EXPECT_EQ(count, 1);
    const std::string phrase = cp(U"نجوى إذ يقول");
    ASSERT_TRUE(engine().isTextInIya(17, 47, phrase.c_str(), 0x07, &index, &count));
    // A phrase is counted by its words: three typed, three matched.
    EXPECT_EQ(count, 3);
}

TEST(SearchAsTyped, TheWrittenFormStaysExact)
{
    // Exact letters ask for the written form only: the modern spelling of a
    // word written otherwise in the mushaf is not found.
    EXPECT_TRUE(ayasHolding(U"نجوى", 0x0F).empty());
    // 0x0F is 0x07 with 0x08 added, so that one bit makes the difference between no aya at all and
    // some.
    EXPECT_FALSE(ayasHolding(U"نجوى", 0x07).empty());
    // Without 0x01 the diacritics count, as they always have.
    EXPECT_TRUE(ayasHolding(U"نجوى", 0x06).empty());
}

TEST(SearchAsTyped, EveryAyaHasAsManySpelledWordsAsWrittenWords)
{
    engine();
    const QuranGlossary* glossary = Qalora::glossary();
    ASSERT_NE(glossary, nullptr);
    std::string line;
    for (int sura = 1; sura <= qdf::kSuras; ++sura)
        for (int aya = 1; aya <= glossary->suras()[static_cast<std::size_t>(sura - 1)].ayaCount; ++aya) {
            std::string written = glossary->ayaText(sura, aya);
            // Counts the ends of words: a character that is not a space, with a space or the end
            // of the text after it. "ab  c" gives 2, at b and at c, so doubled spaces add nothing
            // and an empty text gives 0.
            const auto words = [](std::string_view t) {
                long n = 0;
                for (std::size_t i = 0; i < t.size(); ++i)
                    n += t[i] != ' ' && (i + 1 == t.size() || t[i + 1] == ' ');
                return n;
            };
            const std::string_view spelled = Qalora::sm_Spelling->ayaWords(sura, aya);
            // With equal counts, the number of a word in the spelled text is also its number in
            // the written text, which is what lets a match in one name the words of the other.
            ASSERT_EQ(words(spelled), words(written)) << sura << ":" << aya;
            // The count above passes over doubled spaces, so they are looked for separately.
            ASSERT_EQ(spelled.find("  "), std::string_view::npos) << sura << ":" << aya;
        }
}

} // namespace
