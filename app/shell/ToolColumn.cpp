/*
 * Computes where the tool and caption buttons go and how the focus moves between the tool buttons.
 * In toolButtonRect most positions come from the command number by arithmetic, through rowOf and
 * gapBefore, while bookColumn stacks the buttons that inBookSet admits with a running row count
 * and gap. Both ways, like focusTarget, rely on the order of the command numbers, so renumbering
 * commands moves buttons and changes the focus order. Horizontal positions are measured from the
 * right edge passed in.
 */
#include "ToolColumn.h"

#include "commands/CommandTable.h"

#include <span>

namespace shell {

namespace {

constexpr int kColumnTop = 20;
constexpr int kRowHeight = 30;
constexpr int kGroupGap = 4;

// The rows of the column: PLAY and STOP share a row, and so do NEXTAYA and
// PREVAYA, with an empty row between; the last three follow.
int rowOf(int id)
{
    if (id <= cmd::Play)
        return id - cmd::Index;
    if (id == cmd::Stop)
        return 13;
    if (id == cmd::NextAya || id == cmd::PreviousAya)
        return 15;
    return id - cmd::Memorise + 16;
}

// The column opens a gap before the layout, marks, reading and printing groups.
int gapBefore(int id)
{
    int gap = 0;
    // The gaps add up: a button at or past two of these starts moves down 8 pixels, and one past
    // all five moves 20.
    for (int groupStart : {cmd::WidePage, cmd::TajweedMarks, cmd::Tafseer, cmd::Play, cmd::Print})
        if (id >= groupStart)
            gap += kGroupGap;
    return gap;
}

} // namespace

const std::vector<ToolButton>& toolButtons()
{
    // The book modes' buttons are made hidden.
    static const std::vector<ToolButton> buttons = [] {
        // The list is built once and keeps the order of the command table; the last value is false
        // from Quran on.
        std::vector<ToolButton> column;
        for (const cmd::CommandInfo& c : cmd::commands())
            if (c.id >= cmd::Index && c.id <= cmd::BookStop)
                column.push_back({c.id, c.skin, c.id < cmd::Quran});
        return column;
    }();
    return buttons;
}

QRect toolButtonRect(int id, int right)
{
    const int left = right - 44;
    const int middle = right - 24;
    const int end = right - 4;
    // The book modes' buttons wait hidden below the column.
    if (id >= cmd::Quran && id <= cmd::Return)
        return QRect(QPoint(left, 590), QPoint(end - 1, 619));
    if (id == cmd::BookPlay)
        return QRect(QPoint(left, 620), QPoint(middle - 1, 649));
    if (id == cmd::BookStop)
        return QRect(QPoint(middle, 620), QPoint(end - 1, 649));
    const int top = kColumnTop + gapBefore(id) + kRowHeight * rowOf(id);
    const bool leftHalf = id == cmd::Play || id == cmd::NextAya;
    const bool rightHalf = id == cmd::Stop || id == cmd::PreviousAya;
    const int x0 = rightHalf ? middle : left;
    const int x1 = leftHalf ? middle : end;
    // A QRect made from two points includes both corners, hence the -1. With right at 1000, a left
    // half runs from 956 to 975, which is 20 pixels wide.
    return QRect(QPoint(x0, top), QPoint(x1 - 1, top + kRowHeight - 1));
}

bool inBookSet(int id)
{
    switch (id) {
    case cmd::Index:
    case cmd::Search:
    case cmd::Browse:
    case cmd::WidePage:
    case cmd::FullPage:
    case cmd::Tafseer:
    case cmd::MemorisationBook:
    case cmd::TajweedBook:
    case cmd::MinistryBooks:
    case cmd::Curriculum:
    case cmd::Print:
        return true;
    default:
        return false;
    }
}

int focusTarget(int mode, int id, bool down)
{
    // In this mode the focus goes round the numbers from Index to Options. Going down from Options
    // or beyond leads to Index, and going up from Index or from outside the range leads to
    // Options.
    if (mode == cmd::kQuranMode) {
        if (down)
            return id >= cmd::Options ? cmd::Index : id + 1;
        return id > cmd::Index && id <= cmd::Options ? id - 1 : cmd::Options;
    }
    struct Step {
        int from;
        int to;
    };
    // These pairs are the jumps over numbers left out of the book modes' focus order; a number not
    // listed as a start moves by one.
    static constexpr Step kDown[] = {{cmd::FullPage, cmd::MemorisationBook}, {cmd::MinistryBooks, cmd::Quran},
                                     {cmd::Quran, cmd::Print},              {cmd::Print, cmd::BookNextPage},
                                     {cmd::BookPreviousPage, cmd::Index}};
    static constexpr Step kUp[] = {{cmd::MemorisationBook, cmd::FullPage}, {cmd::Quran, cmd::MinistryBooks},
                                   {cmd::Print, cmd::Quran},               {cmd::BookNextPage, cmd::Print}};
    // Going up from Index wraps to the end of the column here, so kUp has no row for it.
    if (!down && id <= cmd::Index)
        return cmd::BookPreviousPage;
    // The two arrays differ in length and so in type; turning both into spans gives the
    // conditional one common type.
    for (const Step& s : down ? std::span<const Step>(kDown) : std::span<const Step>(kUp))
        if (s.from == id)
            return s.to;
    return down ? id + 1 : id - 1;
}

BookColumn bookColumn(int mode, bool readButtons, int right)
{
    constexpr int kChooserMode = 5;
    constexpr int kCatalogueMode = 6;
    BookColumn column;
    const int left = right - 44;
    const int middle = right - 24;
    column.buttons[cmd::Quran] = QRect(left, 24, 40, kRowHeight);
    int n = 0;
    int g = kGroupGap;
    // The lambda reads g and n by reference, so each must be updated before the call that places
    // the next row. The first row is at 50 + 4 + 0 = 54, right where the Quran button (24 + 30)
    // ends.
    auto top = [&] { return 50 + g + kRowHeight * n; };
    for (int id = cmd::Index; id <= cmd::Options; ++id) {
        if (!inBookSet(id))
            continue;
        if (id == cmd::WidePage || id == cmd::MemorisationBook || id == cmd::Print)
            g += kGroupGap;
        column.buttons[id] = QRect(left, top(), 40, kRowHeight);
        ++n;
    }
    g += kGroupGap;
    column.buttons[cmd::BookNextPage] = QRect(left, top(), 20, kRowHeight);
    column.buttons[cmd::BookPreviousPage] = QRect(middle, top(), 20, kRowHeight);
    ++n;
    // The selector takes a row of its own below the page buttons, so whatever follows must raise n
    // first.
    column.selector = QRect(right - 46, top(), 44, 20);
    if (mode == kChooserMode || mode == kCatalogueMode) {
        ++n;
        column.buttons[cmd::Return] = QRect(left, top(), 40, kRowHeight);
    }
    // Without a Return button n has not moved on, so these two take the row directly below the
    // selector.
    if (readButtons) {
        ++n;
        g += kGroupGap;
        column.buttons[cmd::BookPlay] = QRect(left, top(), 20, kRowHeight);
        column.buttons[cmd::BookStop] = QRect(middle, top(), 20, kRowHeight);
    }
    return column;
}

std::vector<CaptionButton> captionButtons(int right)
{
    // Both corners count, so each button is 14 pixels square (right - 46 to right - 33) and the
    // three touch without a gap.
    return {
        {cmd::HelpMenu, cmd::skinOf(cmd::HelpMenu), QRect(QPoint(right - 46, 8), QPoint(right - 33, 21))},
        {cmd::Minimise, cmd::skinOf(cmd::Minimise), QRect(QPoint(right - 32, 8), QPoint(right - 19, 21))},
        {cmd::Close, cmd::skinOf(cmd::Close), QRect(QPoint(right - 18, 8), QPoint(right - 5, 21))},
    };
}

} // namespace shell
