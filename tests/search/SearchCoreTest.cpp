// The search area's core: the ayas a scope visits, the typed text as the
// engine reads it, and the lines of the list, the saved file and the copy.

#include "search/SearchMemory.h"
#include "search/SearchScope.h"
#include "search/SearchTexts.h"

#include "navigation/QuranTables.h"

#include <gtest/gtest.h>

namespace {

using namespace search;

const QuranTables& tables()
{
    // Loaded on the first call and kept for the rest of the run, so the tests that need the tables
    // share one copy.
    static const QuranTables t(QStringLiteral(QINDAR_DATA_DIR));
    return t;
}

TEST(SearchScope, VisitsTheAyasOfTheScopeInOrder)
{
    SearchRequest whole;
    const auto all = ayasInScope(whole, tables());
    ASSERT_EQ(all.size(), 6236u);
    EXPECT_EQ(all.front(), std::make_pair(1, 1));
    EXPECT_EQ(all.back(), std::make_pair(114, 6));

    // The request holds list rows, which count from 0, while the result holds sura numbers from 1:
    // rows 2 and 1 give the 200 ayas of sura 3 and then the 286 of sura 2.
    SearchRequest suras{Scope::SelectedSuras, {2, 1}, 0, {}, 0, {}};
    const auto two = ayasInScope(suras, tables());
    ASSERT_EQ(two.size(), 200u + 286u);
    EXPECT_EQ(two.front(), std::make_pair(3, 1)); // in the order of the list's selection
    EXPECT_EQ(two[200], std::make_pair(2, 1));

    // Row 1 is sura 2; rows 254 and 255 become ayas 255 and 256, and row 400 is dropped because
    // the sura ends at 286.
    SearchRequest ayas{Scope::SelectedAyas, {}, 1, {254, 255, 400}, 0, {}};
    EXPECT_EQ(ayasInScope(ayas, tables()), (std::vector<std::pair<int, int>>{{2, 255}, {2, 256}}));
}

TEST(SearchScope, FlagsFollowTheTwoOptions)
{
    // The first option sets bit 0x01 and the second clears the whole-word bit 0x04; 0x02 is set in
    // all three results.
    EXPECT_EQ(searchFlags(true, false), 0x07u);
    EXPECT_EQ(searchFlags(true, true), 0x03u);
    EXPECT_EQ(searchFlags(false, false), 0x06u);
    EXPECT_EQ(SearchMemory().flags, 0x07u);
}

TEST(SearchScope, TheTypedTextKeepsTheSpecialCharacters)
{
    // The Latin x is dropped but the space before it stays, and the Arabic question mark of the
    // next check becomes the plain one.
    EXPECT_EQ(enginePattern(QStringLiteral("ال?حم&:ن x")), std::string("\xC7\xE1?\xCD\xE3&:\xE4 "));
    EXPECT_EQ(enginePattern(QStringLiteral("ال؟حمن")), std::string("\xC7\xE1?\xCD\xE3\xE4"));
    // Vowel marks are kept as bytes, for the search to skip or heed by its flags; the alef wasla
    // turns into e and the dagger alef into ^.
    EXPECT_EQ(enginePattern(QStringLiteral("ٱلصَّلَوٰةَ")), std::string("e\xE1\xD5\xF3\xF8\xE1\xF3\xE6^\xC9\xF3"));
}

TEST(SearchTexts, SnippetHasTwoWordsEachSide)
{
    const QString aya = QStringLiteral("w0 w1 w2 w3 w4 w5 w6");
    EXPECT_EQ(snippet(aya, 3, 1), QStringLiteral("w1 w2 w3 w4 w5 "));
    EXPECT_EQ(snippet(aya, 0, 1), QStringLiteral("w0 w1 w2 "));
    // The match covers words 5 and 6, so two words come before it and none after; the space that
    // the next call adds to the end of the aya makes no further word.
    EXPECT_EQ(snippet(aya, 5, 2), QStringLiteral("w3 w4 w5 w6 "));
    EXPECT_EQ(snippet(aya + QLatin1Char(' '), 5, 2), QStringLiteral("w3 w4 w5 w6 "));
    EXPECT_EQ(snippet(QString(), 0, 1), QString());
}

TEST(SearchTexts, ListSavedAndCopiedLines)
{
    EXPECT_EQ(resultLine(3, QStringLiteral("البقرة"), 2, 255, QStringLiteral("ا ب ")),
              QStringLiteral("3- البقرة (2) - الاية 255 (ا ب  )"));
    EXPECT_EQ(copiedHit(5, QStringLiteral("الفاتحة"), 1, 2, QStringLiteral("الحمد لله")),
              QStringLiteral("5- الفاتحة (1) - الاية 2 (الحمد لله) \r\n"));

    auto countLine = [](int n) {
        QStringList lines;
        for (int i = 0; i < n; ++i)
            lines << QStringLiteral("line %1").arg(i + 1);
        return savedList(QStringLiteral("الرحمن"), lines).split(QLatin1Char('\n'));
    };
    // Three heading lines, seven hits and the empty string after the last line break make the 11
    // pieces counted below.
    const QStringList seven = countLine(7);
    EXPECT_EQ(seven[0], QStringLiteral("نتائج البحث عن ( الرحمن ) "));
    EXPECT_EQ(seven[1], QStringLiteral("عدد التكرار :( 7 ) آيات"));
    EXPECT_EQ(seven[2], QString());
    EXPECT_EQ(seven[3], QStringLiteral("line 1"));
    EXPECT_EQ(seven[9], QStringLiteral("line 7"));
    EXPECT_EQ(seven.size(), 11); // the last line ends too
    // The noun is singular for 1 and 11 and plural for 3 and 7, so it can't be chosen by "more
    // than one".
    EXPECT_EQ(countLine(1)[1], QStringLiteral("عدد التكرار :( 1 ) آية"));
    EXPECT_EQ(countLine(11)[1], QStringLiteral("عدد التكرار :( 11 ) آية"));
    EXPECT_EQ(countLine(3)[1], QStringLiteral("عدد التكرار :( 3 ) آيات"));
}

TEST(SearchTexts, ANameWithoutExtensionBecomesText)
{
    EXPECT_EQ(withTextExtension(QStringLiteral("/tmp/hits")), QStringLiteral("/tmp/hits.txt"));
    EXPECT_EQ(withTextExtension(QStringLiteral("/tmp/hits.log")), QStringLiteral("/tmp/hits.log"));
}

} // namespace
