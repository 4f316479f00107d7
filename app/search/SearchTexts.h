#pragma once
// The texts of the search results: the context of a hit, its line in the
// list, the saved list and the copied hits with their full aya text.

#include <QString>
#include <QStringList>

namespace search {

// The matched words with up to two words of context on each side, from the
// aya's plain text, each word followed by one space.
QString snippet(const QString& ayaText, int firstWord, int wordCount);

// "N- SURA (S) - الاية A" with the snippet after it in parentheses, as the
// list shows a hit.
QString resultLine(int number, const QString& suraName, int sura, int aya, const QString& context);

// The saved list: a heading with the search text (empty for previous
// results), the count of hits in its Arabic number form, then every line.
QString savedList(const QString& searchText, const QStringList& lines);

// A copied hit: its number, sura and aya, its whole plain text, and a
// carriage return and line feed.
QString copiedHit(int number, const QString& suraName, int sura, int aya, const QString& ayaText);

// A file name without an extension gets ".txt".
QString withTextExtension(const QString& path);

} // namespace search
