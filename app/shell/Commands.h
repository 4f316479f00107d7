#pragma once
// The program's command numbers: the tool buttons, the caption buttons and
// the menu commands the main frame handles.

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
    About = 32807,
    GoToPage = 32780,
    GoToPageOfBook = 32816,
    GoToJuzHizb = 32787,
    GoToSuraAya = 32795,
    HelpManual = 32827,
    ReaderOptions = 32821,
    ViewOptions = 32822,
    TajweedOptions = 32820,
};

} // namespace cmd
