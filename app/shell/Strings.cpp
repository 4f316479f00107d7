/*
 * Looks a number up in the shell's own map first and then among the command names, so an entry in
 * the map overrides the command's name.
 */
#include "Strings.h"

#include "commands/CommandNames.h"
#include "commands/CommandTable.h"

#include <map>

namespace shell {

QString text(int id)
{
    static const std::map<int, const char*> texts = {
        {kProgramTitle, "المصحف قندار"},
        {kRecitationFailed, "تعذرت التلاوة: "},
        {cmd::About, "عن المصحف قندار"},
        {cmd::HelpManual, "دليل الاستخدام"},
        {cmd::TajweedOptions, "خيارات علامات التجويد..."},
        {cmd::ReaderOptions, "خيارات القراءة..."},
        {cmd::ViewOptions, "خيارات العرض..."},
    };
    // The buttons' tooltips are their commands' names.
    const auto found = texts.find(id);
    const char* t = found == texts.end() ? cmd::nameOf(id) : found->second;
    // The literals are read as UTF-8, and a null name becomes an empty string.
    return t ? QString::fromUtf8(t) : QString();
}

} // namespace shell
