// The tafseer bookmarks: their values, the ring of eight and its commands.

#include "tafseer/TafseerBookmarks.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(TafseerBookmarks, ValuesHoldAyaSuraAndTafseer)
{
    // The numbers stand in the order tafseer, sura counted from 0, aya. Aya 0 is the mark on a
    // sura's header, and 1023 is the largest number that fits the ten bits below the sura.
    const TafseerPlace places[] = {{0, 0, 1}, {2, 1, 286}, {12, 113, 6}, {1, 5, 0}, {0, 0, 1023}};
    for (const TafseerPlace& p : places) {
        SCOPED_TRACE(p.aya);
        EXPECT_EQ(bookmarkPlace(bookmarkValue(p)), p);
    }
    // Fixes the layout itself, which a round trip alone would not: 524288 + 1024 + 286 = 525598.
    // Stored bookmarks depend on these shifts.
    EXPECT_EQ(bookmarkValue({2, 1, 286}), (2 << 18) | (1 << 10) | 286);
}

TEST(TafseerBookmarks, ANinthBookmarkDisplacesTheOldestAndTakesItsCommand)
{
    TafseerBookmarks marks;
    for (int i = 1; i <= 8; ++i)
        marks.add(i);
    // items() runs from newest to oldest, the reverse of oldestFirst().
    EXPECT_EQ(marks.items().front().value, 8);
    EXPECT_EQ(marks.items().back().value, 1);
    // Taken before the ninth is added, because that call drops the item it belongs to.
    const int oldestCommand = marks.items().back().command;
    const TafseerBookmarks::Item& ninth = marks.add(9);
    EXPECT_EQ(ninth.command, oldestCommand);
    ASSERT_EQ(marks.items().size(), 8u);
    EXPECT_EQ(marks.oldestFirst(), (std::vector<std::int32_t>{2, 3, 4, 5, 6, 7, 8, 9}));
    std::set<int> commands;
    for (const TafseerBookmarks::Item& item : marks.items()) {
        commands.insert(item.command);
        EXPECT_EQ(marks.valueOf(item.command), item.value);
    }
    // Eight different commands whose lowest is kFirstCommand and highest is seven above it must
    // fill the range without a gap.
    EXPECT_EQ(commands.size(), 8u);
    EXPECT_EQ(*commands.begin(), TafseerBookmarks::kFirstCommand);
    EXPECT_EQ(*commands.rbegin(), TafseerBookmarks::kFirstCommand + 7);
    EXPECT_FALSE(marks.valueOf(TafseerBookmarks::kFirstCommand + 8));
}

TEST(TafseerBookmarks, TheAgeOrderSurvivesStoringAndReading)
{
    TafseerBookmarks before;
    // Ten marks in a ring of eight push out 1 and 2, so 3 is the oldest left.
    for (int i = 1; i <= 10; ++i)
        before.add(i);
    // The constructor takes the list oldest first, as oldestFirst() gives it; the other order
    // would make the newest mark the next to go.
    TafseerBookmarks after(before.oldestFirst());
    EXPECT_EQ(after.oldestFirst(), before.oldestFirst());
    // The next bookmark displaces the oldest one, 3, not the newest.
    after.add(11);
    EXPECT_EQ(after.oldestFirst(), (std::vector<std::int32_t>{4, 5, 6, 7, 8, 9, 10, 11}));
}

} // namespace
