#pragma once
// The Qur'an's browse menu: by sura, juz, hizb, quarter-hizb and page —
// the start, the next and the previous one, and the go-to dialogs — and the
// bookmarks, on the menus' own ground colour.

#include <QMenu>

#include <functional>

namespace shell {

// A menu whose items send their command numbers to `command`; items for
// which `available` says no are there, disabled.
QMenu* makeBrowseMenu(QWidget* parent, const std::function<void(int)>& command, const std::function<bool(int)>& available);

} // namespace shell
