/*
 * Keeps a bookmark list in age order, packs two numbers into one stored value and turns a stored
 * value into menu text. Packing multiplies the first number by 65536 and adds the second, so the
 * second must stay within 0 to 65535 for the split to give both back.
 */
#include "Bookmarks.h"

#include <algorithm>

namespace shell {

namespace {

constexpr std::int32_t kHalf = 65536;

} // namespace

void addBookmark(BookmarkList& list, std::int32_t value)
{
    if (list.count >= BookmarkList::kCapacity) {
        // Rotating left by one puts the oldest value last, where the new one replaces it: 1 to 8
        // with 9 added becomes 2 to 9.
        std::rotate(list.values.begin(), list.values.begin() + 1, list.values.end());
        list.values.back() = value;
        list.count = BookmarkList::kCapacity;
        return;
    }
    list.values[static_cast<std::size_t>(std::max(list.count, 0))] = value;
    list.count = std::max(list.count, 0) + 1;
}

std::int32_t quranBookmark(int suraIndex, int aya)
{
    // Index 1 and aya 255 give 65791, which quranPlace splits into 1 and 255 again.
    return suraIndex * kHalf + aya;
}

QuranPlace quranPlace(std::int32_t value)
{
    return {value / kHalf, value % kHalf};
}

std::int32_t ministryBookmark(int bookIndex, int page)
{
    return bookIndex * kHalf + page;
}

QString bookmarkText(BookmarkListId list, std::int32_t value, const BookmarkNames& names)
{
    switch (list) {
    case kQuranBookmarks: {
        const QuranPlace place = quranPlace(value);
        return QString::fromUtf8("سورة %1، اية - %2").arg(names.suraName(place.suraIndex)).arg(place.aya);
    }
    case kMinistryBookmarks:
        return QString::fromUtf8("%1-صفحة %2").arg(names.bookTitle(value / kHalf)).arg(value % kHalf);
    default:
        return QString::fromUtf8("صفحة %1").arg(value);
    }
}

} // namespace shell
