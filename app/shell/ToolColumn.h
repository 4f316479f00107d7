#pragma once
// Where the main frame's buttons sit: the column of tool buttons at the
// right edge of the client area, the buttons of the book modes below it and
// the three caption buttons at the top right. Their skin names are the
// command table's.

#include <QRect>
#include <QString>

#include <map>
#include <vector>

namespace shell {

struct ToolButton {
    int id = 0;
    const char* name = ""; // the skin's base name
    bool shownAtStart = true;
};

// Every tool button, 2000-2025, in identifier order.
const std::vector<ToolButton>& toolButtons();

// The rectangle of tool button `id` for a client area whose right edge is `right`.
QRect toolButtonRect(int id, int right);

// The column of the book modes: the buttons shown and where (every other
// tool button is hidden) and the page selector. `readButtons` shows the read
// and stop buttons, for the catalogue books that recite their passages and
// while a passage is recited.
struct BookColumn {
    std::map<int, QRect> buttons;
    QRect selector;
};
BookColumn bookColumn(int mode, bool readButtons, int right);

// Whether tool button `id` stays in the column while a book is shown.
bool inBookSet(int id);

// The tool button that up (`down` false) or down on tool button `id` moves
// the focus to in `mode`: the Qur'an mode's column wraps from OPTIONS to
// INDEX, the book modes' runs INDEX … FULLPAGE, the three books, QINDAR,
// PRINT and the two page buttons.
int focusTarget(int mode, int id, bool down);

struct CaptionButton {
    int id = 0;
    const char* name = "";
    QRect rect;
};

// The help, minimise and close buttons at the top right.
std::vector<CaptionButton> captionButtons(int right);

} // namespace shell
