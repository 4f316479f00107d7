/*
 * Builds the strings a hit is shown, saved and copied as, and completes the file name for saving.
 * One private heading serves both the list line and the copied hit, so both number and name a hit
 * alike.
 */
#include "SearchTexts.h"

#include <QFileInfo>

#include <algorithm>

namespace search {

namespace {

QString heading(int number, const QString& suraName, int sura, int aya)
{
    return QStringLiteral("%1- %2 (%3) - الاية %4").arg(number).arg(suraName).arg(sura).arg(aya);
}

} // namespace

QString snippet(const QString& ayaText, int firstWord, int wordCount)
{
    // The words between single spaces; a space that ends the text ends its
    // last word and makes no word of its own.
    QStringList words = ayaText.split(QLatin1Char(' '));
    if (!words.isEmpty() && words.back().isEmpty())
        words.removeLast();
    // The range is half open and clipped to the text: firstWord 5 and wordCount 2 give words 3 to
    // 8, counted from 0, and firstWord 1 starts at word 0.
    const int from = std::max(0, firstWord - 2);
    const int to = std::min(static_cast<int>(words.size()), firstWord + wordCount + 2);
    QString out;
    for (int i = from; i < to; ++i)
        out += words[i] + QLatin1Char(' ');
    return out;
}

QString resultLine(int number, const QString& suraName, int sura, int aya, const QString& context)
{
    return heading(number, suraName, sura, aya) + QStringLiteral(" (") + context + QStringLiteral(" )");
}

QString savedList(const QString& searchText, const QStringList& lines)
{
    const int n = static_cast<int>(lines.size());
    QString out = QStringLiteral("نتائج البحث عن ( %1 ) \n").arg(searchText);
    // Counts 3 to 10 take the plural noun and the rest the singular, so 10 and 11 differ.
    out += (n >= 3 && n <= 10 ? QStringLiteral("عدد التكرار :( %1 ) آيات\n\n") : QStringLiteral("عدد التكرار :( %1 ) آية\n\n")).arg(n);
    for (const QString& line : lines)
        out += line + QLatin1Char('\n');
    return out;
}

QString copiedHit(int number, const QString& suraName, int sura, int aya, const QString& ayaText)
{
    return heading(number, suraName, sura, aya) + QStringLiteral(" (") + ayaText + QStringLiteral(") \r\n");
}

QString withTextExtension(const QString& path)
{
    // The part after the last dot counts as the extension, so list.v2 stays as it is.
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".txt") : path;
}

} // namespace search
