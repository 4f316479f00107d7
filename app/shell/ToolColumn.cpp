#include "ToolColumn.h"

#include "Commands.h"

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
    for (int groupStart : {cmd::WidePage, cmd::TajweedMarks, cmd::Tafseer, cmd::Play, cmd::Print})
        if (id >= groupStart)
            gap += kGroupGap;
    return gap;
}

} // namespace

const std::vector<ToolButton>& toolButtons()
{
    static const std::vector<ToolButton> buttons = {
        {cmd::Index, "INDEX"},
        {cmd::Search, "SEARCH"},
        {cmd::Browse, "BROWSE"},
        {cmd::WidePage, "WIDEPAGE", true},
        {cmd::FullPage, "FULLPAGE", true},
        {cmd::OneAya, "ONEAYA", true},
        {cmd::TajweedMarks, "TAJMARK", true},
        {cmd::Hints, "HINTS", true},
        {cmd::Tafseer, "TAFSEER"},
        {cmd::MemorisationBook, "TAHFEEDHBOOK"},
        {cmd::TajweedBook, "TAJBOOK"},
        {cmd::MinistryBooks, "MINISTRYBOOK"},
        {cmd::Curriculum, "MANHAJBOOK"},
        {cmd::Play, "PLAY"},
        {cmd::Stop, "STOP"},
        {cmd::NextAya, "NEXTAYA"},
        {cmd::PreviousAya, "PREVAYA"},
        {cmd::Memorise, "TAHFEEDH", true},
        {cmd::Print, "PRINT"},
        {cmd::Options, "OPTIONS"},
        {cmd::Quran, "QINDAR", false, false},
        {cmd::BookNextPage, "BOOKSNEXTPAGE", false, false},
        {cmd::BookPreviousPage, "BOOKSPREVPAGE", false, false},
        {cmd::Return, "RETURN", false, false},
        {cmd::BookPlay, "BOOKPLAY", false, false},
        {cmd::BookStop, "BOOKSTOP", false, false},
    };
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
    return QRect(QPoint(x0, top), QPoint(x1 - 1, top + kRowHeight - 1));
}

std::vector<CaptionButton> captionButtons(int right)
{
    return {
        {cmd::HelpMenu, "ABOUT", QRect(QPoint(right - 46, 8), QPoint(right - 33, 21))},
        {cmd::Minimise, "MINIMIZE", QRect(QPoint(right - 32, 8), QPoint(right - 19, 21))},
        {cmd::Close, "CLOSE", QRect(QPoint(right - 18, 8), QPoint(right - 5, 21))},
    };
}

} // namespace shell
