#pragma once
// A page view for the background renderer's tests: it keeps what the
// renderer hands it and records each repaint it is asked for.

#include "pageview/RenderTargets.h"

#include <mutex>
#include <vector>

// A page view that keeps what the renderer hands it and what it was asked.
class RecordingView : public QuranRenderTarget {
public:
    struct Shown {
        const Dib* main = nullptr;
        const Dib* bar = nullptr;
        const Dib* facing = nullptr;
        int footers = 0; // footer slots that point at a bitmap
        int width = 0;
        bool ruled = false; // the anti-aliased drawing has ruled lines
    };

    ViewBitmaps& bitmaps() override { return m_bitmaps; }
    void paintNow() override
    {
        const std::lock_guard lock(m_lock);
        ++m_paints;
    }
    void invalidate() override
    {
        const std::lock_guard view(m_bitmaps.lock());
        const std::lock_guard lock(m_lock);
        const Dib* main = m_bitmaps.main.get();
        int footers = 0;
        for (const Dib* footer : m_bitmaps.footers)
            footers += footer != nullptr;
        m_shown.push_back({main, m_bitmaps.tajweedBar.get(), m_bitmaps.facing.get(), footers, main ? main->width() : 0,
                           main && hasRule(*main)});
    }

    int paints()
    {
        const std::lock_guard lock(m_lock);
        return m_paints;
    }
    std::vector<Shown> shown()
    {
        const std::lock_guard lock(m_lock);
        return m_shown;
    }

private:
    // A pixel of the grey ruled lines in the left margin, where the page
    // colour has full green.
    static bool hasRule(const Dib& dib)
    {
        for (int y = 0; y < dib.height(); ++y)
            if (dib.row(y)[2 * 3 + 1] < 250)
                return true;
        return false;
    }

    ViewBitmaps m_bitmaps;
    std::mutex m_lock;
    int m_paints = 0;
    std::vector<Shown> m_shown;
};
