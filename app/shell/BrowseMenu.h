#pragma once
// The Qur'an's browse menu: by sura, juz, hizb, quarter-hizb and page —
// the start, the next and the previous one, and the go-to dialogs — the
// bookmarks and saving pages as PDF, on the menus' own ground colour; and
// the books' browse menus.

#include <QMenu>

#include <functional>

namespace shell {

// The menus' style sheet: their own ground colour, RGB(255, 231, 123).
QString menuStyle();

// A menu whose items send their command numbers to `command`; items for
// which `available` says no are there, disabled. `bookmarks` is its last
// submenu, and saving pages as PDF its last item.
QMenu* makeBrowseMenu(QWidget* parent, const std::function<void(int)>& command, const std::function<bool(int)>& available,
                      QMenu* bookmarks);

// A book's browse menu: the next and previous page, the book's `bookmarks`
// and the go-to page dialog.
QMenu* makeBookBrowseMenu(QWidget* parent, const std::function<void(int)>& command,
                          const std::function<bool(int)>& available, QMenu* bookmarks);

} // namespace shell
