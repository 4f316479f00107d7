#pragma once
// The bookmark lists' rules: adding to a list of eight, the value that a
// Qur'an or book bookmark stores and the text of its menu item.

#include "BookmarkLists.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace shell {

// Makes `value` the newest entry; a full list gives up its oldest.
void addBookmark(BookmarkList& list, std::int32_t value);

// A Qur'an bookmark: sura index (0-113) × 65536 + aya (1-based).
std::int32_t quranBookmark(int suraIndex, int aya);
struct QuranPlace {
    int suraIndex = 0;
    int aya = 0;
};
QuranPlace quranPlace(std::int32_t value);

// A ministry book's bookmark: book index × 65536 + page; the other books
// store the page alone.
std::int32_t ministryBookmark(int bookIndex, int page);

// The text of an entry of list `list`: "سورة %s، اية - %d" of the Qur'an with
// the sura's name from `suraName`, "صفحة %d" of a book, "%s-صفحة %d" of a
// ministry book with its title from `bookTitle`.
struct BookmarkNames {
    std::function<QString(int suraIndex)> suraName;
    std::function<QString(int bookIndex)> bookTitle;
};
QString bookmarkText(BookmarkListId list, std::int32_t value, const BookmarkNames& names);

} // namespace shell
