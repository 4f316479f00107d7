#pragma once
// The bitmaps that a page view shows, as the background renderer hands them
// over: the page's main text, side bar and tajweed bar, the facing page and
// its side bar, and the eight footers (the engine's, only pointed at, except
// the page's own footer, which the view owns). Painting and hand-over both
// hold `lock()`, so a bitmap is never replaced while it is drawn.

#include "pixkit/Dib.h"

#include <mutex>

struct ViewBitmaps {
    static constexpr int kFooters = 8;

    DibHandle main;
    DibHandle sideBar;
    DibHandle tajweedBar;
    DibHandle facing;
    DibHandle facingSideBar;
    const Dib* footers[kFooters] = {};
    DibHandle ownFooter;

    std::mutex& lock() { return m_lock; }

private:
    std::mutex m_lock;
};

// The two page bitmaps of a book view.
struct BookBitmaps {
    DibHandle page;
    DibHandle second;

    std::mutex& lock() { return m_lock; }

private:
    std::mutex m_lock;
};
