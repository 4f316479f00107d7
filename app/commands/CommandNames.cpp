/*
 * Maps command numbers to Arabic button names by binary search in a constant table. The names are
 * string literals, so callers may keep the pointers.
 */
#include "CommandNames.h"

#include "CommandTable.h"

#include <algorithm>
#include <iterator>

namespace cmd {

namespace {

struct Name {
    int id;
    const char* text;
};

constexpr Name kNames[] = {
    {Index, "فهرس السور"},
    {Search, "البحث في القرآن"},
    {Browse, "التصفح والعلامات"},
    {WidePage, "الصفحة العريضة"},
    {FullPage, "الصفحة الكاملة"},
    {OneAya, "آية واحدة"},
    {TajweedMarks, "علامات التجويد"},
    {Hints, "الشروح"},
    {Tafseer, "التفسير"},
    {MemorisationBook, "كتاب التحفيظ"},
    {TajweedBook, "كتاب التجويد"},
    {MinistryBooks, "كتب الوزارة"},
    {Curriculum, "المنهج"},
    {Play, "تلاوة"},
    {Stop, "إيقاف"},
    {NextAya, "الآية التالية"},
    {PreviousAya, "الآية السابقة"},
    {Memorise, "التحفيظ"},
    {Print, "طباعة"},
    {Options, "الخيارات"},
    {Quran, "العودة إلى المصحف"},
    {BookNextPage, "الصفحة التالية"},
    {BookPreviousPage, "الصفحة السابقة"},
    {Return, "رجوع"},
    {BookPlay, "تلاوة المقطع"},
    {BookStop, "إيقاف التلاوة"},
    {Close, "إغلاق"},
    {Minimise, "تصغير"},
    {HelpMenu, "مساعدة"},
    {NextPage, "الصفحة التالية"},
    {PreviousPage, "الصفحة السابقة"},
    {NextSura, "السورة التالية"},
    {PreviousSura, "السورة السابقة"},
    {NextJuz, "الجزء التالي"},
    {PreviousJuz, "الجزء السابق"},
};

// A row added out of number order stops the build here; at run time it would make some lookups
// miss.
static_assert(std::ranges::is_sorted(kNames, {}, &Name::id), "nameOf() searches the names by number");

} // namespace

const char* nameOf(int id)
{
    // lower_bound gives the first number not below id, so equality must be checked: 32780 lands on
    // NextSura, 32782, and yields null. The end test comes first because a number past the last
    // row has nothing to read.
    const auto at = std::ranges::lower_bound(kNames, id, {}, &Name::id);
    return at != std::end(kNames) && at->id == id ? at->text : nullptr;
}

} // namespace cmd
