// The command table: which commands are enabled in which mode and state,
// who carries them out, and the skins of the commands with buttons.

#include "commands/CommandTable.h"

#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <string>

namespace {

TEST(CommandTable, EnabledRules)
{
    const cmd::State quran{};
    const cmd::State bookOpen{0, true};
    const cmd::State noBook{5, false};
    const struct {
        int id;
        bool inQuran;
        bool inOpenBook;
        bool inBookModeWithoutBook;
    } cases[] = {
        // The index and the page layouts act on the Qur'an and on book pages.
        {cmd::Index, true, true, false},
        {cmd::WidePage, true, true, false},
        {cmd::FullPage, true, true, false},
        {cmd::Hints, true, false, false},
        {cmd::GoToPage, true, false, false},
        {cmd::GoToSuraAya, true, false, false},
        {cmd::NextPage, true, false, false},
        {cmd::PreviousQuarter, true, false, false},
        {cmd::Close, true, true, true},
        {cmd::Minimise, true, true, true},
        {cmd::HelpMenu, true, true, true},
        {cmd::About, true, true, true},
        {cmd::Options, true, true, true},
        {cmd::ReaderOptions, true, true, true},
        {cmd::ViewOptions, true, true, true},
        // The marks options set the Qur'an page's masks.
        {cmd::TajweedOptions, true, false, false},
        // The recitation's commands act on the Qur'an.
        {cmd::Play, true, false, false},
        {cmd::Stop, true, false, false},
        {cmd::NextAya, true, false, false},
        {cmd::PreviousAya, true, false, false},
        {cmd::Memorise, true, false, false},
        // The Qur'an's bookmarks, printing and export.
        {cmd::AddBookmark, true, false, false},
        {cmd::Print, true, false, false},
        {cmd::SaveAsPdf, true, false, false},
        // The book pages' commands wait for a book.
        {cmd::GoToPageOfBook, false, true, false},
        {cmd::BookNextPage, false, true, false},
        {cmd::BookPreviousPage, false, true, false},
        {cmd::BookMenuNextPage, false, true, false},
        {cmd::BookMenuPreviousPage, false, true, false},
        {cmd::AddMemorisationBookmark, false, true, false},
        {cmd::AddTajweedBookmark, false, true, false},
        {cmd::AddMinistryBookmark, false, true, false},
        // SEARCH searches the Qur'an, or the book page shown.
        {cmd::Search, true, true, false},
        {cmd::BookPlay, false, true, false},
        {cmd::BookStop, false, true, false},
        // The books open from every mode; the way back is in the book modes.
        {cmd::TajweedBook, true, true, true},
        {cmd::MinistryBooks, true, true, true},
        {cmd::Quran, false, true, true},
        {cmd::Return, false, true, true},
        {cmd::HelpManual, true, true, true},
        // BROWSE opens each mode's menu (none in the curriculum).
        {cmd::Browse, true, true, true},
        // No command.
        {1234, false, false, false},
        {32791, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(cmd::enabled(c.id, quran), c.inQuran);
        EXPECT_EQ(cmd::enabled(c.id, bookOpen), c.inOpenBook);
        EXPECT_EQ(cmd::enabled(c.id, noBook), c.inBookModeWithoutBook);
    }
}

TEST(CommandTable, TheMemorisationPanelDisablesTheButtonsFromTheTajweedMarksToStop)
{
    const cmd::State open{cmd::kQuranMode, false, true};
    for (const cmd::CommandInfo& c : cmd::commands()) {
        SCOPED_TRACE(c.id);
        const bool held = c.id >= cmd::TajweedMarks && c.id <= cmd::Stop;
        EXPECT_EQ(cmd::enabled(c.id, open), !held && cmd::enabled(c.id, cmd::State{}));
    }
    EXPECT_TRUE(cmd::enabled(cmd::Memorise, open));
    EXPECT_TRUE(cmd::enabled(cmd::Index, open));
    EXPECT_FALSE(cmd::enabled(cmd::Play, open));
}

TEST(CommandTable, EveryCommandIsFoundByItsNumber)
{
    for (const cmd::CommandInfo& c : cmd::commands()) {
        const cmd::CommandInfo* found = cmd::find(c.id);
        ASSERT_TRUE(found) << c.id;
        EXPECT_EQ(found, &c);
    }
    EXPECT_EQ(cmd::find(1999), nullptr);
    EXPECT_EQ(cmd::find(32828), nullptr);
}

TEST(CommandTable, ThePageViewCarriesOutTheNavigationCommands)
{
    const int viewCommands[] = {cmd::NextPage,     cmd::PreviousPage,    cmd::StartOfSura,    cmd::NextSura,
                                cmd::PreviousSura, cmd::StartOfJuz,      cmd::NextJuz,        cmd::PreviousJuz,
                                cmd::StartOfHizb,  cmd::NextHizb,        cmd::PreviousHizb,   cmd::StartOfQuarter,
                                cmd::NextQuarter,  cmd::PreviousQuarter};
    int viewOwned = 0;
    for (const cmd::CommandInfo& c : cmd::commands())
        viewOwned += c.owner == cmd::Owner::PageView;
    EXPECT_EQ(viewOwned, static_cast<int>(std::size(viewCommands)));
    for (int id : viewCommands)
        EXPECT_EQ(cmd::find(id)->owner, cmd::Owner::PageView) << id;
    // The go-to dialogs in the same menus are the frame's.
    for (int id : {cmd::GoToPage, cmd::GoToJuzHizb, cmd::GoToSuraAya})
        EXPECT_EQ(cmd::find(id)->owner, cmd::Owner::Frame) << id;
}

TEST(CommandTable, ButtonsHaveTheirSkins)
{
    const struct {
        int id;
        const char* skin;
    } cases[] = {
        {cmd::Index, "INDEX"},           {cmd::MemorisationBook, "TAHFEEDHBOOK"}, {cmd::Curriculum, "MANHAJBOOK"},
        {cmd::Quran, "QINDAR"},          {cmd::BookStop, "BOOKSTOP"},             {cmd::HelpMenu, "ABOUT"},
        {cmd::Minimise, "MINIMIZE"},     {cmd::Close, "CLOSE"},                   {cmd::NextPage, "NEXTSURA"},
        {cmd::PreviousPage, "PREVJUSU"}, {cmd::NextJuz, "NEXTJUSU"},              {cmd::PreviousSura, "PREVSURA"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(cmd::skinOf(c.id)), c.skin) << c.id;
    for (int id = cmd::Index; id <= cmd::BookStop; ++id)
        EXPECT_NO_THROW(cmd::skinOf(id)) << "tool button " << id;
    EXPECT_THROW(cmd::skinOf(cmd::GoToPage), std::invalid_argument) << "a menu command has no button";
}

} // namespace
