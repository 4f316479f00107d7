#pragma once
// What the background renderer needs of the views it draws for: their
// bitmaps and two ways to repaint. `paintNow` is called on the user-interface
// thread and shows the bitmaps at once; `invalidate` may be called from any
// thread and asks for a repaint, without erasing, when the view next can.

#include "ViewBitmaps.h"

class QuranRenderTarget {
public:
    virtual ~QuranRenderTarget() = default;
    virtual ViewBitmaps& bitmaps() = 0;
    virtual void paintNow() = 0;
    virtual void invalidate() = 0;
};

class BookRenderTarget {
public:
    virtual ~BookRenderTarget() = default;
    virtual BookBitmaps& bitmaps() = 0;
    virtual void paintNow() = 0;
    virtual void invalidate() = 0;
    // Brings what depends on the page shown up to date after a new page.
    virtual void refreshPageState() = 0;
};
