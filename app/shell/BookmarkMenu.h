#pragma once
// BookmarkMenu: one bookmark list as the submenu "دلائل" of a browse menu:
// "تحديد" adds the current place, a separator, then the entries, newest
// first. It is filled anew each time it opens, from the list as it stands.

#include "Bookmarks.h"

#include <QMenu>

#include <functional>

namespace shell {

struct BookmarkMenuHooks {
    std::function<const BookmarkList&()> entries;
    std::function<bool()> canAdd;
    std::function<void()> add;
    // Whether an entry can be opened now, and opening it; without them the
    // entries are shown disabled (a book's, until the book view opens them).
    std::function<bool(std::int32_t value)> canOpen;
    std::function<void(std::int32_t value)> open;
};

class BookmarkMenu : public QMenu {
public:
    BookmarkMenu(BookmarkListId list, BookmarkNames names, BookmarkMenuHooks hooks, QWidget* parent);

    // Fills the menu from the list; it does so itself before it shows.
    void refill();

private:
    BookmarkListId m_list;
    BookmarkNames m_names;
    BookmarkMenuHooks m_hooks;
};

} // namespace shell
