#pragma once
// How the engine draws a page or a re-flowed run of words: its size, its
// colours, the tajweed level and masks, and the options of the drawing.

#include "pixkit/Pixkit.h"

#include <cstdint>

struct PageStyle {
    int width = 0;                 // of the main text or of the run, in pixels
    int size = 0;                  // text size of a re-flowed run
    int footerHeight = 0;          // of a page drawing's footers
    std::uint32_t ink = 0;
    std::uint32_t background = 0;
    std::uint32_t barColour = 0;   // of a page drawing's tajweed bar
    char level = 0;                // 0 plain text, 1 tajweed colours and marks, 2 the tajweed bar, 3 the footers
    short markFilter = 0;
    short colourFilter = 0;
    bool antiAlias = true;         // drawn three times larger and shrunk, polling `cancel`
    const CancelFlag* cancel = nullptr;
    bool centreLines = false;      // of a re-flowed run, the one-aya layout's too
    bool twoPages = false;         // a page drawing also draws the following page
    bool dimmed = false;           // every colour from the dimmed table
    bool words = true;             // false leaves the words out; the page, its lines and pictures are drawn
};
