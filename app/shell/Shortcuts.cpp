/*
 * Keeps the key table in a function-local static, built on the first call and shared by later
 * ones, so the returned span stays valid while the program runs.
 */
#include "Shortcuts.h"

#include "commands/CommandTable.h"

namespace shell {

std::span<const Shortcut> shortcuts()
{
    // Rows without a fourth value leave onPageOnly false.
    static const Shortcut table[] = {
        {Qt::Key_PageDown, cmd::NextPage, cmd::BookNextPage},
        {Qt::Key_PageUp, cmd::PreviousPage, cmd::BookPreviousPage},
        {Qt::Key_Space, cmd::Play, cmd::BookPlay, true},
        {Qt::Key_Escape, cmd::Stop, cmd::BookStop, true},
        {Qt::CTRL | Qt::Key_F, cmd::Search, cmd::Search},
        {Qt::CTRL | Qt::Key_G, cmd::GoToPage, cmd::GoToPageOfBook},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_G, cmd::GoToSuraAya, 0},
        {Qt::CTRL | Qt::Key_J, cmd::GoToJuzHizb, 0},
        {Qt::CTRL | Qt::Key_I, cmd::Index, cmd::Index},
        {Qt::CTRL | Qt::Key_T, cmd::Tafseer, 0},
        {Qt::Key_F1, cmd::HelpManual, cmd::HelpManual},
    };
    return table;
}

} // namespace shell
