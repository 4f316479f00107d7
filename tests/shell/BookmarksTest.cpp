// The bookmark lists' rules: eight entries, the oldest given up for a new
// one, the stored values and the menu texts.

#include "QtPrinting.h"

#include "shell/Bookmarks.h"

#include <gtest/gtest.h>

namespace {

using shell::BookmarkList;

TEST(Bookmarks, AListKeepsItsEightNewestEntriesOldestFirst)
{
    // The list starts empty, and eight additions fill it exactly without dropping anything.
    BookmarkList list;
    for (int i = 1; i <= 8; ++i)
        shell::addBookmark(list, i);
    EXPECT_EQ(list, (BookmarkList{{1, 2, 3, 4, 5, 6, 7, 8}, 8}));
    // Adding to a full list moves the entries down one place: 1 drops out, 2 becomes first and the
    // count stays 8.
    shell::addBookmark(list, 9);
    EXPECT_EQ(list, (BookmarkList{{2, 3, 4, 5, 6, 7, 8, 9}, 8})) << "the ninth gives up the oldest";
    // Twenty-one more additions replace the eight entries more than twice over, so only the last
    // eight values, 23 to 30, remain.
    for (int i = 10; i <= 30; ++i)
        shell::addBookmark(list, i);
    EXPECT_EQ(list, (BookmarkList{{23, 24, 25, 26, 27, 28, 29, 30}, 8}));
}

TEST(Bookmarks, ValuesAndTextsOfEachList)
{
    const shell::BookmarkNames names{[](int sura) { return sura == 1 ? QString::fromUtf8("البقرة") : QStringLiteral("?"); },
                                     [](int book) { return QStringLiteral("B%1").arg(book); }};
    // The sura index is stored above the low 16 bits and the aya within them: 1 * 65536 + 255 =
    // 65791. quranPlace has to split that back into the same pair.
    const std::int32_t quran = shell::quranBookmark(1, 255);
    EXPECT_EQ(quran, 65536 + 255);
    EXPECT_EQ(shell::quranPlace(quran).suraIndex, 1);
    EXPECT_EQ(shell::quranPlace(quran).aya, 255);
    // The memorisation and Tajweed values are plain page numbers, while the ministry value packs
    // book 16 with page 233.
    const struct {
        shell::BookmarkListId list;
        std::int32_t value;
        const char* text;
    } cases[] = {
        {shell::kQuranBookmarks, quran, "سورة البقرة، اية - 255"},
        {shell::kMemorisationBookmarks, 66, "صفحة 66"},
        {shell::kTajweedBookmarks, 1, "صفحة 1"},
        {shell::kMinistryBookmarks, shell::ministryBookmark(16, 233), "B16-صفحة 233"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::bookmarkText(c.list, c.value, names), QString::fromUtf8(c.text)) << c.value;
}

} // namespace
