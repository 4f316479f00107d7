/*
 * Holds the command table and answers questions about it. The lookup find is a binary search by
 * number, and both enabled and skinOf start from it, so one row decides a command's images, owner
 * and rule. The rules depend only on the State passed in; nothing here changes at run time.
 */
#include "CommandTable.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace cmd {

namespace {

using enum When;
constexpr Owner F = Owner::Frame;
constexpr Owner V = Owner::PageView;

// Rows must follow the numeric order of the ids. A null skin marks a command without a button, for
// which skinOf throws.
constexpr CommandInfo kCommands[] = {
    {Index, "INDEX", F, QuranOrBookPage},
    {Search, "SEARCH", F, QuranOrBookPage},
    {Browse, "BROWSE", F, Always},
    {WidePage, "WIDEPAGE", F, QuranOrBookPage},
    {FullPage, "FULLPAGE", F, QuranOrBookPage},
    {OneAya, "ONEAYA", F, InQuran},
    {TajweedMarks, "TAJMARK", F, InQuran},
    {Hints, "HINTS", F, InQuran},
    {Tafseer, "TAFSEER", F, InQuran},
    {MemorisationBook, "TAHFEEDHBOOK", F, Always},
    {TajweedBook, "TAJBOOK", F, Always},
    {MinistryBooks, "MINISTRYBOOK", F, Always},
    {Curriculum, "MANHAJBOOK", F, Always},
    {Play, "PLAY", F, InQuran},
    {Stop, "STOP", F, InQuran},
    {NextAya, "NEXTAYA", F, InQuran},
    {PreviousAya, "PREVAYA", F, InQuran},
    {Memorise, "TAHFEEDH", F, InQuran},
    {Print, "PRINT", F, InQuran},
    {Options, "OPTIONS", F, Always},
    {Quran, "QINDAR", F, InBooks},
    {BookNextPage, "BOOKSNEXTPAGE", F, OnBookPage},
    {BookPreviousPage, "BOOKSPREVPAGE", F, OnBookPage},
    {Return, "RETURN", F, InBooks},
    {BookPlay, "BOOKPLAY", F, OnBookPage},
    {BookStop, "BOOKSTOP", F, OnBookPage},
    {Close, "CLOSE", F, Always},
    {Minimise, "MINIMIZE", F, Always},
    {HelpMenu, "ABOUT", F, Always},
    // The navigation bar's buttons share two pairs of arrows.
    {NextPage, "NEXTSURA", V, InQuran},
    {PreviousPage, "PREVJUSU", V, InQuran},
    {GoToPage, nullptr, F, InQuran},
    {StartOfSura, nullptr, V, InQuran},
    {NextSura, "NEXTSURA", V, InQuran},
    {PreviousSura, "PREVSURA", V, InQuran},
    {StartOfJuz, nullptr, V, InQuran},
    {NextJuz, "NEXTJUSU", V, InQuran},
    {PreviousJuz, "PREVJUSU", V, InQuran},
    {GoToJuzHizb, nullptr, F, InQuran},
    {StartOfHizb, nullptr, V, InQuran},
    {NextHizb, nullptr, V, InQuran},
    {PreviousHizb, nullptr, V, InQuran},
    {StartOfQuarter, nullptr, V, InQuran},
    {AddBookmark, nullptr, F, InQuran},
    {GoToSuraAya, nullptr, F, InQuran},
    {About, nullptr, F, Always},
    {NextQuarter, nullptr, V, InQuran},
    {PreviousQuarter, nullptr, V, InQuran},
    {BookMenuNextPage, nullptr, F, OnBookPage},
    {BookMenuPreviousPage, nullptr, F, OnBookPage},
    {GoToPageOfBook, nullptr, F, OnBookPage},
    {AddTajweedBookmark, nullptr, F, OnBookPage},
    {AddMemorisationBookmark, nullptr, F, OnBookPage},
    {AddMinistryBookmark, nullptr, F, OnBookPage},
    {TajweedOptions, nullptr, F, InQuran},
    {ReaderOptions, nullptr, F, Always},
    {ViewOptions, nullptr, F, Always},
    {LastBookPage, nullptr, F, OnBookPage},
    {HelpManual, nullptr, F, Always},
    {SaveAsPdf, nullptr, F, InQuran},
};

// Checked while compiling, because an unsorted row would make the binary search miss commands that
// are present.
static_assert(std::ranges::is_sorted(kCommands, {}, &CommandInfo::id), "find() searches the table by number");

} // namespace

std::span<const CommandInfo> commands()
{
    return kCommands;
}

const CommandInfo* find(int id)
{
    const auto at = std::ranges::lower_bound(kCommands, id, {}, &CommandInfo::id);
    // The nearest row may belong to another command: 2030 lands on Close, 2050, and gives null.
    return at != std::end(kCommands) && at->id == id ? &*at : nullptr;
}

bool enabled(int id, const State& state)
{
    const CommandInfo* c = find(id);
    // The open panel overrides the rows' own rules, so even the book commands marked Always are
    // disabled between 2006 and 2014. The test is on the numeric range: a command numbered inside
    // it is caught too, while Print, 2018, still follows its mode.
    if (!c || (state.memorisationOpen && id >= TajweedMarks && id <= Stop))
        return false;
    switch (c->enabledWhen) {
    case Always:
        return true;
    case InQuran:
        return state.mode == kQuranMode;
    case OnBookPage:
        // Any mode other than the Qur'an's counts as a book mode. In the chooser, with no book
        // open, this is false while InBooks is true.
        return state.mode != kQuranMode && state.bookOpen;
    case InBooks:
        return state.mode != kQuranMode;
    case QuranOrBookPage:
        return state.mode == kQuranMode || state.bookOpen;
    // Also the default of CommandInfo, so a row that names no rule stays disabled.
    case NotYet:
        break;
    }
    return false;
}

const char* skinOf(int id)
{
    const CommandInfo* c = find(id);
    // Unlike find, this treats an unknown number or a command without a button as a caller's
    // mistake: skinOf(GoToPage) throws.
    if (!c || !c->skin)
        throw std::invalid_argument("command " + std::to_string(id) + " has no button");
    return c->skin;
}

} // namespace cmd
