#pragma once
// What the background renderer needs of the views it draws for: their
// bitmaps and two ways to repaint. `paintNow` is called on the user-interface
// thread and shows the bitmaps at once; `invalidate` may be called from any
// thread and asks for a repaint, without erasing, when the view next can.
// A Qur'an view may also be told why a drawing for it failed.

#include "ViewBitmaps.h"

#include <string>

class QuranRenderTarget {
public:
    virtual ~QuranRenderTarget() = default;
    virtual ViewBitmaps& bitmaps() = 0;
    virtual void paintNow() = 0;
    virtual void invalidate() = 0;
    // A drawing on damaged data failed, for the reason `what`; called from
    // the worker. A target that shows no reason ignores it.
    virtual void drawingFailed(const std::string& what) { static_cast<void>(what); }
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
