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
        {cmd::Index, true, false, false},
        {cmd::Search, true, false, false}, // the book search is not built yet
        {cmd::WidePage, true, false, false},
        {cmd::Hints, true, false, false},
        {cmd::GoToPage, true, false, false},
        {cmd::GoToSuraAya, true, false, false},
        {cmd::NextPage, true, false, false},
        {cmd::PreviousQuarter, true, false, false},
        {cmd::Close, true, true, true},
        {cmd::Minimise, true, true, true},
        {cmd::HelpMenu, true, true, true},
        {cmd::About, true, true, true},
        // The recitation's commands act on the Qur'an.
        {cmd::Play, true, false, false},
        {cmd::Stop, true, false, false},
        {cmd::NextAya, true, false, false},
        {cmd::PreviousAya, true, false, false},
        // The book pages' commands wait for a book.
        {cmd::GoToPageOfBook, false, true, false},
        {cmd::BookNextPage, false, true, false},
        {cmd::BookPreviousPage, false, true, false},
        {cmd::BookMenuNextPage, false, true, false},
        {cmd::BookMenuPreviousPage, false, true, false},
        // Not built yet.
        {cmd::Memorise, false, false, false},
        {cmd::Quran, false, false, false},
        {cmd::ViewOptions, false, false, false},
        {cmd::AddBookmark, false, false, false},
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
