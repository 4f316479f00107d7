#pragma once
// The program's own texts by number: the tooltips of the buttons (numbered
// as the buttons) and the captions and messages of the shell.

#include <QString>

namespace shell {

// The text numbered `id`, or an empty string.
QString text(int id);

inline constexpr int kProgramTitle = 57344;
// The line that says why a recitation could not start, before the player's reason.
inline constexpr int kRecitationFailed = 57345;

} // namespace shell
