#include "Strings.h"

#include "commands/CommandTable.h"

#include <map>

namespace shell {

QString text(int id)
{
    static const std::map<int, const char*> texts = {
        {kProgramTitle, "المصحف قندار"},
        {kRecitationFailed, "تعذرت التلاوة: "},
        {cmd::Index, "فهرس السور"},
        {cmd::Search, "البحث في القرآن"},
        {cmd::Browse, "التصفح والعلامات"},
        {cmd::WidePage, "الصفحة العريضة"},
        {cmd::FullPage, "الصفحة الكاملة"},
        {cmd::OneAya, "آية واحدة"},
        {cmd::TajweedMarks, "علامات التجويد"},
        {cmd::Hints, "الشروح"},
        {cmd::Tafseer, "التفسير"},
        {cmd::MemorisationBook, "كتاب التحفيظ"},
        {cmd::TajweedBook, "كتاب التجويد"},
        {cmd::MinistryBooks, "كتب الوزارة"},
        {cmd::Curriculum, "المنهج"},
        {cmd::Play, "تلاوة"},
        {cmd::Stop, "إيقاف"},
        {cmd::NextAya, "الآية التالية"},
        {cmd::PreviousAya, "الآية السابقة"},
        {cmd::Memorise, "التحفيظ"},
        {cmd::Print, "طباعة"},
        {cmd::Options, "الخيارات"},
        {cmd::Quran, "العودة إلى المصحف"},
        {cmd::BookNextPage, "الصفحة التالية"},
        {cmd::BookPreviousPage, "الصفحة السابقة"},
        {cmd::Return, "رجوع"},
        {cmd::BookPlay, "تلاوة المقطع"},
        {cmd::BookStop, "إيقاف التلاوة"},
        {cmd::Close, "إغلاق"},
        {cmd::Minimise, "تصغير"},
        {cmd::HelpMenu, "مساعدة"},
        {cmd::About, "عن المصحف قندار"},
        {cmd::HelpManual, "دليل الاستخدام"},
        {cmd::TajweedOptions, "خيارات علامات التجويد..."},
        {cmd::ReaderOptions, "خيارات القراءة..."},
        {cmd::ViewOptions, "خيارات العرض..."},
    };
    const auto found = texts.find(id);
    return found == texts.end() ? QString() : QString::fromUtf8(found->second);
}

} // namespace shell
