#pragma once
// The roles that assistive technology is told for the program's own
// drawn windows (the page view with its text, the book page, the panels),
// by an interface factory that start-up installs once, and tests too.

namespace shell {

// Installs the factory; a second call does nothing.
void installAccessibility();

} // namespace shell
