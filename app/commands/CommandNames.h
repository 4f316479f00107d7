#pragma once
// The Arabic names of the commands that have a button: the tool column's,
// the caption buttons' and the page view bar's. A button shows its name as
// its tooltip and gives it to screen readers.

namespace cmd {

// The name of command `id`'s button, in UTF-8, or null for a command
// without one.
const char* nameOf(int id);

} // namespace cmd
