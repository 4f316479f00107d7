#pragma once
// The five bookmark lists that the settings keep: up to eight stored values
// each, oldest first, as the bookmark menus collect them.

#include <array>
#include <cstddef>
#include <cstdint>

namespace shell {

struct BookmarkList {
    static constexpr int kCapacity = 8;

    std::array<std::int32_t, kCapacity> values{}; // values[0 .. count - 1] are the list
    int count = 0;                                 // 0-8

    bool operator==(const BookmarkList&) const = default;
};

enum BookmarkListId : std::size_t {
    kMemorisationBookmarks, // book pages, 16 bits
    kTajweedBookmarks,      // book pages, 16 bits
    kMinistryBookmarks,     // book index * 65536 + page
    kQuranBookmarks,        // sura index * 65536 + aya
    kTafseerBookmarks,      // kept by the tafseer window
    kBookmarkListCount
};

using BookmarkLists = std::array<BookmarkList, kBookmarkListCount>;

} // namespace shell
