#include "CommandTable.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace cmd {

namespace {

using enum When;
constexpr Owner F = Owner::Frame;
constexpr Owner V = Owner::PageView;

constexpr CommandInfo kCommands[] = {
    {Index, "INDEX", F, InQuran},
    {Search, "SEARCH", F, InQuran},
    {Browse, "BROWSE", F, InQuran},
    {WidePage, "WIDEPAGE", F, InQuran},
    {FullPage, "FULLPAGE", F, InQuran},
    {OneAya, "ONEAYA", F, InQuran},
    {TajweedMarks, "TAJMARK", F, InQuran},
    {Hints, "HINTS", F, InQuran},
    {Tafseer, "TAFSEER", F, InQuran},
    {MemorisationBook, "TAHFEEDHBOOK", F, NotYet},
    {TajweedBook, "TAJBOOK", F, NotYet},
    {MinistryBooks, "MINISTRYBOOK", F, NotYet},
    {Curriculum, "MANHAJBOOK", F, NotYet},
    {Play, "PLAY", F, InQuran},
    {Stop, "STOP", F, InQuran},
    {NextAya, "NEXTAYA", F, InQuran},
    {PreviousAya, "PREVAYA", F, InQuran},
    {Memorise, "TAHFEEDH", F, NotYet},
    {Print, "PRINT", F, NotYet},
    {Options, "OPTIONS", F, NotYet},
    {Quran, "QINDAR", F, NotYet},
    {BookNextPage, "BOOKSNEXTPAGE", F, OnBookPage},
    {BookPreviousPage, "BOOKSPREVPAGE", F, OnBookPage},
    {Return, "RETURN", F, NotYet},
    {BookPlay, "BOOKPLAY", F, NotYet},
    {BookStop, "BOOKSTOP", F, NotYet},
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
    {AddBookmark, nullptr, F, NotYet},
    {GoToSuraAya, nullptr, F, InQuran},
    {About, nullptr, F, Always},
    {NextQuarter, nullptr, V, InQuran},
    {PreviousQuarter, nullptr, V, InQuran},
    {BookMenuNextPage, nullptr, F, OnBookPage},
    {BookMenuPreviousPage, nullptr, F, OnBookPage},
    {GoToPageOfBook, nullptr, F, OnBookPage},
    {TajweedOptions, nullptr, F, NotYet},
    {ReaderOptions, nullptr, F, NotYet},
    {ViewOptions, nullptr, F, NotYet},
    {HelpManual, nullptr, F, NotYet},
};

static_assert(std::ranges::is_sorted(kCommands, {}, &CommandInfo::id), "find() searches the table by number");

} // namespace

std::span<const CommandInfo> commands()
{
    return kCommands;
}

const CommandInfo* find(int id)
{
    const auto at = std::ranges::lower_bound(kCommands, id, {}, &CommandInfo::id);
    return at != std::end(kCommands) && at->id == id ? &*at : nullptr;
}

bool enabled(int id, const State& state)
{
    const CommandInfo* c = find(id);
    if (!c)
        return false;
    switch (c->enabledWhen) {
    case Always:
        return true;
    case InQuran:
        return state.mode == kQuranMode;
    case OnBookPage:
        return state.mode != kQuranMode && state.bookOpen;
    case NotYet:
        break;
    }
    return false;
}

const char* skinOf(int id)
{
    const CommandInfo* c = find(id);
    if (!c || !c->skin)
        throw std::invalid_argument("command " + std::to_string(id) + " has no button");
    return c->skin;
}

} // namespace cmd
