#pragma once
// What the skinned controls tell assistive technology: a check box or radio
// button with its caption and checked state (mixed when indeterminate), and
// the volume slider with its value. Qt's defaults would call them a plain
// button and a nameless widget.

namespace skins {

// Registers the controls' accessible interfaces with Qt, once.
void installAccessibility();

} // namespace skins
