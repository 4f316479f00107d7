// The structure tables compiled into the library from the build's mushaf.

#include "QuarterChecks.h"

#include "navigation/QuranTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <functional>
#include <stdexcept>

namespace {

// Checks the compiled structure tables against known rows, then against rules that hold along a
// whole table, and last with indices just outside them. The tests share one const object, built on
// the first call here, so none can disturb another. Most look-ups take an index from zero, while
// the numbers inside the records, the hizb argument and page arguments count from one; the tests
// convert between the two.
const QuranTables& tables()
{
    static const QuranTables t;
    return t;
}

TEST(CompiledTables, KnownSuraRows)
{
    struct Row {
        int number, ayas, page, line, makki, juz, hizb, quarter;
    };
    // Juz and hizb count from one and quarter from zero. Two hizbs make a juz, so the columns must
    // agree: sura 4 is in hizb 8, which is juz 4, and sura 55 in hizb 54, which is juz 27.
    const Row rows[] = {
        {1, 7, 1, 0xFF, 1, 1, 1, 0},     {2, 286, 2, 0xFF, 0, 1, 1, 0}, {3, 200, 50, 1, 0, 3, 5, 3},
        {4, 176, 77, 1, 0, 4, 8, 2},     {55, 78, 531, 5, 0, 27, 54, 0}, {114, 6, 604, 10, 1, 30, 60, 3},
    };
    for (const Row& row : rows) {
        const SuraRecord r = tables().suraRecord(row.number - 1);
        // Copying the fields into int vectors compares the row in one check and prints the whole
        // row as numbers when it fails.
        EXPECT_EQ(std::vector<int>({r.number, r.ayas, r.page, r.line, r.makki, r.juz, r.hizb, r.quarter}),
                  std::vector<int>({row.number, row.ayas, row.page, row.line, row.makki, row.juz, row.hizb, row.quarter}))
            << "sura " << row.number;
    }
    // Sura 9 has no basmala and begins at the top of its page's text.
    EXPECT_EQ(tables().suraRecord(8).line, 1);
}

TEST(CompiledTables, EverySuraRecordIsNumberedAndNamedInOrder)
{
    const char16_t* const names[] = {
        u"الفاتحة", u"البقرة", u"ال عمران", u"النساء", u"المائدة", u"الأنعام", u"الأعراف", u"الأنفال", u"التوبة", u"يونس",
        u"هود", u"يوسف", u"الرعد", u"إبراهيم", u"الحجر", u"النحل", u"الإسراء", u"الكهف", u"مريم", u"طه", u"الأنبياء",
        u"الحج", u"المؤمنون", u"النور", u"الفرقان", u"الشعراء", u"النمل", u"القصص", u"العنكبوت", u"الروم", u"لقمان",
        u"السجدة", u"الأحزاب", u"سبإ", u"فاطر", u"يس", u"الصافات", u"ص", u"الزمر", u"غافر", u"فصلت", u"الشورى",
        u"الزخرف", u"الدخان", u"الجاثية", u"الأحقاف", u"محمد", u"الفتح", u"الحجرات", u"ق", u"الذاريات", u"الطور",
        u"النجم", u"القمر", u"الرحمن", u"الواقعة", u"الحديد", u"المجادلة", u"الحشر", u"الممتحنة", u"الصف", u"الجمعة",
        u"المنافقون", u"التغابن", u"الطلاق", u"التحريم", u"الملك", u"القلم", u"الحاقة", u"المعارج", u"نوح", u"الجن",
        u"المزمل", u"المدثر", u"القيامة", u"الإنسان", u"المرسلات", u"النبإ", u"النازعات", u"عبس", u"التكوير",
        u"الانفطار", u"المطففين", u"الانشقاق", u"البروج", u"الطارق", u"الأعلى", u"الغاشية", u"الفجر", u"البلد",
        u"الشمس", u"الليل", u"الضحى", u"الشرح", u"التين", u"العلق", u"القدر", u"البينة", u"الزلزلة", u"العاديات",
        u"القارعة", u"التكاثر", u"العصر", u"الهمزة", u"الفيل", u"قريش", u"الماعون", u"الكوثر", u"الكافرون", u"النصر",
        u"المسد", u"الإخلاص", u"الفلق", u"الناس",
    };
    // A name left out or added stops the build here, before the loop could read past the array or
    // compare shifted names.
    static_assert(std::size(names) == QuranTables::kSuras);
    for (int i = 0; i < QuranTables::kSuras; ++i) {
        const SuraRecord r = tables().suraRecord(i);
        EXPECT_EQ(r.number, i + 1);
        EXPECT_EQ(tables().suraName(i), QString::fromUtf16(names[i])) << "sura " << i + 1;
        // One byte a letter, padded with zero bytes.
        const std::size_t length = strnlen(r.name, sizeof r.name);
        EXPECT_EQ(length, static_cast<std::size_t>(tables().suraName(i).size())) << "sura " << i + 1;
        EXPECT_TRUE(std::all_of(r.name + length, std::end(r.name), [](char c) { return c == 0; })) << "sura " << i + 1;
    }
}

TEST(CompiledTables, MadaniSurasAreTheOnlyOnesNotMarkedMakki)
{
    const int madani[] = {2, 3, 4, 5, 8, 9, 13, 22, 24, 33, 47, 48, 49, 55, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 76, 98, 99, 110};
    for (int sura = 1; sura <= QuranTables::kSuras; ++sura) {
        // Suras on the list must hold 0 and the others 1, so a wrong mark is caught in either
        // direction.
        const bool isMadani = std::find(std::begin(madani), std::end(madani), sura) != std::end(madani);
        EXPECT_EQ(tables().suraRecord(sura - 1).makki, isMadani ? 0 : 1) << "sura " << sura;
    }
}

TEST(CompiledTables, KnownPageRows)
{
    struct Row {
        int page;
        PageRecord record;
    };
    // The fields are the page's first sura, up to two more, and the juz. 0xFF fills a place with
    // no sura: page 591 has 86 and 87 and one filler, while page 604 uses all three places. Pages
    // 21 and 22 stand on either side of the start of juz 2.
    const Row rows[] = {
        {1, {1, 0xFF, 0xFF, 1}},    {21, {2, 0xFF, 0xFF, 1}},    {22, {2, 0xFF, 0xFF, 2}},     {106, {5, 0xFF, 0xFF, 6}},
        {121, {5, 0xFF, 0xFF, 6}},  {591, {86, 87, 0xFF, 30}},   {601, {103, 104, 105, 30}},  {604, {112, 113, 114, 30}},
    };
    for (const Row& row : rows) {
        const PageRecord r = tables().pageRecord(row.page - 1);
        EXPECT_EQ(std::vector<int>({r.sura, r.second, r.third, r.juz}),
                  std::vector<int>({row.record.sura, row.record.second, row.record.third, row.record.juz}))
            << "page " << row.page;
    }
}

TEST(CompiledTables, KnownJuzRows)
{
    // The fields run juz, page, sura, aya: juz 2 starts on page 22 at 2:142.
    const JuzRecord rows[] = {{1, 1, 1, 1}, {2, 22, 2, 142}, {3, 42, 2, 253}, {4, 62, 3, 93}, {30, 582, 78, 1}};
    for (const JuzRecord& row : rows)
        EXPECT_EQ(tables().juzRecord(row.juz - 1), row) << "juz " << row.juz;
    for (int j = 0; j < QuranTables::kJuz; ++j)
        EXPECT_EQ(tables().juzRecord(j).juz, j + 1);
}

TEST(CompiledTables, KnownQuarterRowsByHizbAndByIndex)
{
    // Here the aya comes before the sura, the reverse of the juz rows: hizb 1 quarter 1 starts on
    // page 5 at 2:26. Swapping the last two values would still compile.
    const QuarterRecord rows[] = {{1, 0, 1, 1, 1},  {1, 1, 5, 26, 2},  {1, 2, 7, 44, 2},
                                  {1, 3, 9, 60, 2}, {2, 0, 11, 75, 2}, {60, 3, 599, 9, 100}};
    for (const QuarterRecord& row : rows) {
        EXPECT_EQ(tables().quarterRecord(row.hizb, row.quarter), row) << "hizb " << int(row.hizb) << " quarter " << int(row.quarter);
        // Both overloads must reach the same row. Hizb counts from one and quarter from zero, so
        // hizb 60 quarter 3 is index 59 * 4 + 3 = 239, the last.
        EXPECT_EQ(tables().quarterRecord((row.hizb - 1) * 4 + row.quarter), row);
    }
}

TEST(CompiledTables, QuarterOfPage)
{
    EXPECT_EQ(tables().quarterOfPage(1), 0);
    EXPECT_EQ(tables().hizbQuarterOfPage(1), (HizbQuarter{1, 0}));
    EXPECT_EQ(tables().quarterOfPage(4), 0);
    EXPECT_EQ(tables().hizbQuarterOfPage(5), (HizbQuarter{1, 1}));
    // No quarter starts on page 6. It keeps the one begun on page 5, since the next starts on page
    // 7.
    EXPECT_EQ(tables().hizbQuarterOfPage(6), (HizbQuarter{1, 1}));
    EXPECT_EQ(tables().quarterOfPage(604), 239);
    EXPECT_EQ(tables().hizbQuarterOfPage(604), (HizbQuarter{60, 3}));
    expectQuarterOfEveryPage(tables());
}

TEST(CompiledTables, IndicesOutsideTheTablesAreRefused)
{
    // Each look-up is wrapped so that it runs inside EXPECT_THROW. The values lie just past an end
    // of their range. Hizb 1 with quarter 4 matters most: it works out to index 4, a valid row
    // belonging to hizb 2, so the two parts have to be checked before they are combined.
    const std::function<void()> lookUps[] = {
        [] { tables().suraRecord(-1); },         [] { tables().suraRecord(114); },
        [] { tables().suraName(114); },           [] { tables().pageRecord(604); },
        [] { tables().juzRecord(30); },           [] { tables().quarterRecord(240); },
        [] { tables().quarterRecord(0, 0); },     [] { tables().quarterRecord(61, 0); },
        [] { tables().quarterRecord(1, 4); },     [] { tables().quarterOfPage(0); },
        [] { tables().hizbQuarterOfPage(605); },
    };
    for (std::size_t i = 0; i < std::size(lookUps); ++i)
        EXPECT_THROW(lookUps[i](), std::out_of_range) << "look-up " << i;
}

} // namespace
