#pragma once
// The keys of the common commands, which work wherever the focus is in the
// main frame: for each the command it runs on a Qur'an page and on a book
// page (0: none there), and whether it waits for the focus to be on the
// page or the frame, for keys that a focused button, list or panel uses
// for itself (Space presses a button, Escape closes the panel).

#include <QKeyCombination>

#include <span>

namespace shell {

struct Shortcut {
    QKeyCombination keys;
    int quran = 0;
    int book = 0;
    bool onPageOnly = false;
};

std::span<const Shortcut> shortcuts();

} // namespace shell
