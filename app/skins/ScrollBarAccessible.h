#pragma once
// How screen readers see the skinned scroll bars: a scroll bar whose value
// is the content offset, from 0 to the content height less the page.

namespace skins {

// Registers the bars' accessible interface with Qt, once.
void installScrollBarAccessibility();

} // namespace skins
