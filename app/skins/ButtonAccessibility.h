#pragma once
// What screen readers are told of the skin's picture links: a push button,
// named by the widget's accessible name, whose press action sends its command.

namespace skins {

// Installs the interface factory; the first call does it, later calls nothing.
void installButtonAccessibility();

} // namespace skins
