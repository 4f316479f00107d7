#pragma once
// The contact sheet of the skin: every image in every state, drawn by the
// library at `scale` times its design size, so that the skin can be judged
// as one whole: the tool buttons in a grid with their names, the dialogs'
// plates with captions written over them, the caption buttons, both scroll
// bars in their states, the text box's bar, the check boxes, radio buttons,
// volume slider and selectors in their states, the main window's pieces put
// together round a 740 × 600 window
// with its column of buttons, the splash and the three page frames.

#include <QImage>

class SkinLibrary;

struct SheetOptions {
    int scale = 2;
    bool showAreas = false; // outline the places the page frames keep clear
};

QImage contactSheet(const SkinLibrary& skins, const SheetOptions& options);
