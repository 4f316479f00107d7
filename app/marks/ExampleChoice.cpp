/*
 * Tries the file first, then the aya, and otherwise explains the silence. It looks nothing up
 * itself: the caller brings both answers.
 */
#include "ExampleChoice.h"

namespace marks {

ExampleChoice chooseExample(const PageRow& row, bool fileThere, const std::function<bool(int, int)>& reciterHas)
{
    if (row.file && fileThere)
        return {ExampleSource::File, {}};
    if (!row.example)
        return {ExampleSource::None, QStringLiteral("لا يوجد ملف المثال %1 في مجلد Marks، وليس في المصحف آية بهذه العلامة")
                                         .arg(QString::fromUtf8(row.file ? row.file : ""))};
    // The row surely has an example from here on. The reciter is not asked when the file has
    // already settled the choice.
    if (reciterHas(row.example->sura, row.example->aya))
        return {ExampleSource::Recitation, {}};
    return {ExampleSource::None,
            QStringLiteral("لا يوجد ملف المثال %1 في مجلد Marks، والقارئ المختار ليس عنده الآية %2 من سورة %3")
                .arg(QString::fromUtf8(row.file ? row.file : ""))
                .arg(row.example->aya)
                .arg(row.example->sura)};
}

} // namespace marks
