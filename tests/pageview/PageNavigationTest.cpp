// Where the page view's navigation commands lead, on the compiled
// structure tables.

#include "pageview/PageNavigation.h"

#include <gtest/gtest.h>

namespace {

using pageview::Destination;

const QuranTables& tables()
{
    // Loaded on first use and then shared by the tests; it lives until the program ends, so a
    // PageNavigation built on it cannot outlast it.
    static const QuranTables t(QStringLiteral(QINDAR_DATA_DIR));
    return t;
}

TEST(PageNavigation, ThePageFieldCommitsAndSteps)
{
    struct Typed {
        const char* text;
        int page;
    };
    // Empty text, text that is no number and 0 all give page 1, a number past the end gives 604,
    // and spaces around a number are ignored.
    for (const Typed& t : {Typed{"", 1}, Typed{"abc", 1}, Typed{"0", 1}, Typed{"605", 604}, Typed{"5", 5}, Typed{" 77 ", 77}})
        EXPECT_EQ(pageview::committedPage(QString::fromLatin1(t.text)), t.page) << t.text;

    struct Step {
        int from;
        int delta;
        std::optional<int> to;
    };
    // Past page 604 the step leads to the page equal to delta, not to the remainder: 603 + 2 is
    // 605 and gives 2, not 1. Below page 1 there is no wrap and no destination.
    const Step steps[] = {
        {604, 1, 1}, {604, 2, 2}, {603, 2, 2}, {10, 1, 11}, {1, -1, std::nullopt}, {2, -2, std::nullopt}, {3, -2, 1},
    };
    for (const Step& s : steps)
        EXPECT_EQ(pageview::steppedPage(s.from, s.delta), s.to) << s.from << " " << s.delta;
    EXPECT_EQ(pageview::oddPageOf(6), 5);
    EXPECT_EQ(pageview::oddPageOf(5), 5);
}

TEST(PageNavigation, SurasStepAndScrollToWhereTheyStart)
{
    const pageview::PageNavigation nav(tables());
    EXPECT_EQ(nav.startOfSura(2), (Destination{2, 2, 1})) << "no scroll on the opening pages";
    const Destination d55 = nav.startOfSura(55);
    EXPECT_EQ(d55.page, 531);
    // This comes to about 0.257. The expected value is computed in double, hence the comparison
    // that allows for rounding.
    EXPECT_DOUBLE_EQ(d55.scrollFraction, (5 - 1.4) / 14);
    EXPECT_FALSE(nav.nextSura(114, false, 604));
    EXPECT_FALSE(nav.previousSura(1, false, 1));
    EXPECT_EQ(nav.nextSura(2, false, 2)->page, 50);
    // Over facing pages: past the last sura that begins on the pages shown,
    // and back only from the third sura.
    EXPECT_EQ(nav.nextSura(1, true, 2)->sura, 3);
    EXPECT_EQ(nav.nextSura(112, true, 604), std::nullopt);
    EXPECT_FALSE(nav.previousSura(1, true, 2));
    EXPECT_FALSE(nav.previousSura(2, true, 50));
    EXPECT_EQ(nav.previousSura(4, true, 78)->sura, 3);
}

TEST(PageNavigation, JuzHizbAndQuarterStopOrWrapAtTheEnds)
{
    const pageview::PageNavigation nav(tables());
    // Going forward, the juz wraps from 30 to 1, so nextJuz has a result here too. The juz going
    // back, and hizb and quarter both ways, stop at the ends with no destination.
    const Destination first = nav.nextJuz(30, 600);
    EXPECT_EQ(first.juz, 1);
    EXPECT_EQ(first.page, 1);
    EXPECT_EQ(first.scrollAya, 1);
    EXPECT_EQ(nav.nextJuz(1, 5).juz, 2);
    EXPECT_EQ(nav.nextJuz(1, 22).juz, 3) << "juz 2 starts on the current page";
    EXPECT_FALSE(nav.previousJuz(1));
    EXPECT_EQ(nav.previousJuz(2)->page, 1);
    EXPECT_FALSE(nav.nextHizb(604));
    EXPECT_FALSE(nav.previousHizb(1));
    EXPECT_FALSE(nav.nextQuarter(604));
    EXPECT_FALSE(nav.previousQuarter(1));
    EXPECT_EQ(nav.nextQuarter(1)->page, 5) << "hizb 1, quarter 1";
    // The argument is not a running count of hizbs: with two to a juz, the twelfth would lie in
    // juz 6, while this one starts in juz 1.
    EXPECT_EQ(nav.startOfHizb(12).page, 11);
    EXPECT_EQ(nav.startOfHizb(12).juz, 1);
    EXPECT_EQ(nav.previousQuarter(11)->page, 9) << "back over the hizb's start to quarter 3 of hizb 1";
}

} // namespace
