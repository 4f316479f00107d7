#pragma once
// What screen readers are told of the skin's tool buttons and picture
// links: a push button named by the widget's accessible name, whose press
// action does what a click does; a tool button that works as a toggle says
// whether it is on, and a menu button that it opens a menu.

namespace skins {

// Installs the interface factory; the first call does it, later calls nothing.
void installButtonAccessibility();

} // namespace skins
