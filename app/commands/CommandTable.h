#pragma once
// The program's commands in one table: for each its number (the tool
// buttons, the caption buttons, the menu and navigation commands), the base
// name of its button's skin images, who carries it out and in which mode and
// state it is enabled. The main frame and the page view both read it; it
// depends on nothing of theirs.

#include <cstdint>
#include <span>

namespace cmd {

enum Command : int {
    Index = 2000,
    Search = 2001,
    Browse = 2002,
    WidePage = 2003,
    FullPage = 2004,
    OneAya = 2005,
    TajweedMarks = 2006,
    Hints = 2007,
    Tafseer = 2008,
    MemorisationBook = 2009,
    TajweedBook = 2010,
    MinistryBooks = 2011,
    Curriculum = 2012,
    Play = 2013,
    Stop = 2014,
    NextAya = 2015,
    PreviousAya = 2016,
    Memorise = 2017,
    Print = 2018,
    Options = 2019,
    Quran = 2020,
    BookNextPage = 2021,
    BookPreviousPage = 2022,
    Return = 2023,
    BookPlay = 2024,
    BookStop = 2025,
    Close = 2050,
    Minimise = 22020,
    HelpMenu = 22021,
    NextPage = 32778,
    PreviousPage = 32779,
    GoToPage = 32780,
    StartOfSura = 32781,
    NextSura = 32782,
    PreviousSura = 32783,
    StartOfJuz = 32784,
    NextJuz = 32785,
    PreviousJuz = 32786,
    GoToJuzHizb = 32787,
    StartOfHizb = 32788,
    NextHizb = 32789,
    PreviousHizb = 32790,
    StartOfQuarter = 32792,
    AddBookmark = 32793,
    GoToSuraAya = 32795,
    About = 32807,
    NextQuarter = 32808,
    PreviousQuarter = 32809,
    BookMenuNextPage = 32814,
    BookMenuPreviousPage = 32815,
    GoToPageOfBook = 32816,
    AddTajweedBookmark = 32817,
    AddMemorisationBookmark = 32818,
    AddMinistryBookmark = 32819,
    TajweedOptions = 32820,
    ReaderOptions = 32821,
    ViewOptions = 32822,
    LastBookPage = 32823, // Ctrl+Alt+Shift+D: the book file's last page
    HelpManual = 32827,
    // The program's own, past the numbers of the menus it keeps.
    SaveAsPdf = 32840,
};

// Who carries a command out.
enum class Owner : std::uint8_t { Frame, PageView };

// When a command is enabled.
enum class When : std::uint8_t {
    NotYet,     // its work is not built yet: there, and disabled
    Always,     // in every mode
    InQuran,    // in the Qur'an mode
    OnBookPage, // in a book mode, while a book is open
    InBooks,    // in a book mode or the chooser of the catalogue
    QuranOrBookPage, // in the Qur'an mode, or on a book page
};

// The main frame's mode numbers.
inline constexpr int kQuranMode = 3;

// What the enabled rules look at.
struct State {
    int mode = kQuranMode;
    bool bookOpen = false;
    // While the memorisation panel is open, the tool buttons from the
    // tajweed marks to STOP are disabled.
    bool memorisationOpen = false;
};

struct CommandInfo {
    int id = 0;
    const char* skin = nullptr; // the base name of its button's images; null without a button
    Owner owner = Owner::Frame;
    When enabledWhen = When::NotYet;
};

// Every command, in number order.
std::span<const CommandInfo> commands();

// The command numbered `id`, or null for a number that is no command.
const CommandInfo* find(int id);

// Whether command `id` is enabled in `state`; false for an unknown number.
bool enabled(int id, const State& state);

// The skin base name of command `id`'s button.
const char* skinOf(int id);

} // namespace cmd
