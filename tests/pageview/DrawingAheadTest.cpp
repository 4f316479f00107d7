// The renderer's drawings ahead: a turn to a neighbour after idle is handed
// its final bitmaps without drawing, every field that changes the bitmaps
// keys them, an option change drops them, they stay within their bounds,
// and a request during a drawing ahead comes first.

#include "RecordingView.h"

#include "pageview/MTSQTEngine.h"

#include "pixkit/StoredBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

using Drawing = MTSQTEngine::Drawing;

long firstId(int sura, int aya)
{
    return Qalora::sm_IyaTabel[static_cast<std::size_t>(Qalora::flatAya(sura, aya))] + 1;
}

// A page request as the page view makes it, every field spelt out.
struct Request {
    short page = 9;
    int width = 300;
    int height = 30;
    std::uint32_t ink = 0;
    std::uint32_t back = 0xE6FFFF;
    std::uint32_t bar = 0xE6EBEB;
    char level = 3;
    short marks = -1;
    short diacritics = -1;
    bool twoPages = false;
};

void ask(MTSQTEngine& r, RecordingView& view, const Request& q, bool force = false)
{
    r.RequestQuranPage(q.page, 0, q.width, q.height, q.ink, q.back, q.bar, q.level, q.marks, q.diacritics, &view,
                       q.twoPages, force);
}

// The drawings the renderer made, in order; `onDrawing` runs on the worker
// before each one is recorded.
class DrawingLog {
public:
    struct Event {
        Drawing kind;
        short page;
        bool operator==(const Event&) const = default;
    };

    explicit DrawingLog(MTSQTEngine& renderer)
    {
        renderer.setDrawingObserver([this](Drawing kind, short page) {
            if (onDrawing)
                onDrawing({kind, page});
            const std::lock_guard lock(m_lock);
            m_events.push_back({kind, page});
        });
    }

    std::vector<Event> since(std::size_t first)
    {
        const std::lock_guard lock(m_lock);
        return {m_events.begin() + static_cast<std::ptrdiff_t>(std::min(first, m_events.size())), m_events.end()};
    }
    std::size_t size()
    {
        const std::lock_guard lock(m_lock);
        return m_events.size();
    }

    std::function<void(const Event&)> onDrawing;

private:
    std::mutex m_lock;
    std::vector<Event> m_events;
};

// Whether the engine drew page `page` for a request (not ahead) among `events`.
bool drewForRequest(const std::vector<DrawingLog::Event>& events, short page)
{
    for (const auto& e : events)
        if (e.page == page && e.kind != Drawing::Ahead)
            return true;
    return false;
}

// A one-shot gate between the test and the worker.
class Gate {
public:
    void open()
    {
        const std::lock_guard lock(m_lock);
        m_open = true;
        m_changed.notify_all();
    }
    void wait()
    {
        std::unique_lock lock(m_lock);
        m_changed.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_open = false;
};

bool samePixels(const Dib& a, const Dib& b)
{
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.row(y), b.row(y), static_cast<std::size_t>(a.width()) * 3) != 0)
            return false;
    return true;
}

TEST(DrawingAhead, ATurnAfterIdleIsHandedTheFinalBitmapsWithoutDrawing)
{
    struct Case {
        const char* name;
        bool twoPages;
        short to;
    };
    // With the mushaf's fonts, so that the pages compared hold their words.
    CPixkit fonts;
    ASSERT_TRUE(fonts.installFonts(QINDAR_DATA_DIR "/udf.udf", storedkind::kFontKind, storedkind::kFontPrefix));
    for (const Case& c : {Case{"next page", false, 10}, Case{"previous page", false, 8}, Case{"next pair", true, 11},
                          Case{"previous pair", true, 7}}) {
        SCOPED_TRACE(c.name);
        MTSQTEngine renderer(QINDAR_DATA_DIR, firstId);
        DrawingLog log(renderer);
        RecordingView view;
        Request q;
        q.width = 400;
        q.twoPages = c.twoPages;
        ask(renderer, view, q);
        renderer.waitUntilIdle();
        EXPECT_EQ(renderer.cachedDrawings(), 2u) << "the next and the previous drawn ahead";

        const std::size_t drawn = log.size();
        const std::size_t handed = view.shown().size();
        q.page = c.to;
        ask(renderer, view, q);
        // Handed over before the request returned: one repaint, final.
        const auto shown = view.shown();
        ASSERT_EQ(shown.size(), handed + 1);
        EXPECT_TRUE(shown.back().ruled) << "the anti-aliased drawing";
        EXPECT_EQ(shown.back().width, q.width);
        EXPECT_EQ(shown.back().facing != nullptr, c.twoPages);
        EXPECT_GT(shown.back().footers, 0);
        renderer.waitUntilIdle();
        EXPECT_EQ(view.shown().size(), handed + 1) << "no quick pass, no second repaint";
        const auto after = log.since(drawn);
        for (const auto& e : after)
            EXPECT_EQ(e.kind, Drawing::Ahead) << "page " << e.page;
        // Then the new neighbours, less the one still kept.
        const int step = c.twoPages ? 2 : 1;
        std::set<short> ahead;
        for (const auto& e : after)
            ahead.insert(e.page);
        EXPECT_TRUE(ahead.count(static_cast<short>(c.to + (c.to > 9 ? step : -step))));
        EXPECT_TRUE(ahead.count(9)) << "the page turned from, handed to the view, is drawn again";

        // The very bitmaps a request of that page draws.
        MTSQTEngine fresh(QINDAR_DATA_DIR, firstId);
        RecordingView direct;
        ask(fresh, direct, q);
        fresh.waitUntilIdle();
        ASSERT_TRUE(direct.bitmaps().main && view.bitmaps().main);
        EXPECT_TRUE(samePixels(*direct.bitmaps().main, *view.bitmaps().main));
        if (c.twoPages) {
            ASSERT_TRUE(direct.bitmaps().facing && view.bitmaps().facing);
            EXPECT_TRUE(samePixels(*direct.bitmaps().facing, *view.bitmaps().facing));
        }
        ASSERT_TRUE(direct.bitmaps().sideBar && view.bitmaps().sideBar);
        EXPECT_TRUE(samePixels(*direct.bitmaps().sideBar, *view.bitmaps().sideBar));
    }
}

TEST(DrawingAhead, EveryFieldThatChangesTheBitmapsKeysThem)
{
    struct Case {
        const char* name;
        std::function<void(Request&, MTSQTEngine&)> change;
        bool served;
    };
    const Case cases[] = {
        {"nothing", [](Request&, MTSQTEngine&) {}, true},
        {"width", [](Request& q, MTSQTEngine&) { q.width += 8; }, false},
        {"footer height", [](Request& q, MTSQTEngine&) { q.height += 4; }, false},
        {"text colour", [](Request& q, MTSQTEngine&) { q.ink = 0x00203040; }, false},
        {"background", [](Request& q, MTSQTEngine&) { q.back = 0x00FFFFFF; }, false},
        {"bar colour", [](Request& q, MTSQTEngine&) { q.bar = 0x00C0C0C0; }, false},
        {"level", [](Request& q, MTSQTEngine&) { q.level = 2; }, false},
        {"tajweed marks", [](Request& q, MTSQTEngine&) { q.marks = 0x0F; }, false},
        {"diacritics", [](Request& q, MTSQTEngine&) { q.diacritics = 0x03; }, false},
        {"two pages", [](Request& q, MTSQTEngine&) { q.twoPages = true; }, false},
        {"dimmed", [](Request&, MTSQTEngine& r) { r.setDimmed(true); }, false},
        {"words hidden", [](Request&, MTSQTEngine& r) { r.setWordsHidden(true); }, false},
    };
    MTSQTEngine renderer(QINDAR_DATA_DIR, firstId);
    DrawingLog log(renderer);
    RecordingView view;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer.setDimmed(false);
        renderer.setWordsHidden(false);
        Request q;
        ask(renderer, view, q, true);
        renderer.waitUntilIdle();
        ASSERT_EQ(renderer.cachedDrawings(), 2u);

        const std::size_t drawn = log.size();
        const std::size_t handed = view.shown().size();
        q.page = 10;
        c.change(q, renderer);
        ask(renderer, view, q);
        EXPECT_EQ(view.shown().size() == handed + 1 && view.shown().back().ruled, c.served) << "handed over at once";
        renderer.waitUntilIdle();
        EXPECT_EQ(drewForRequest(log.since(drawn), 10), !c.served);
    }
}

TEST(DrawingAhead, AnOptionChangeDropsWhatWasDrawnAhead)
{
    MTSQTEngine renderer(QINDAR_DATA_DIR, firstId);
    DrawingLog log(renderer);
    RecordingView view;
    Request q;
    ask(renderer, view, q);
    renderer.waitUntilIdle();
    ASSERT_EQ(renderer.cachedDrawings(), 2u);

    // The reader picks another text colour: the page is asked for again.
    Request changed = q;
    changed.ink = 0x00402010;
    ask(renderer, view, changed, true);
    renderer.waitUntilIdle();
    EXPECT_EQ(renderer.cachedDrawings(), 2u) << "the neighbours in the new colour";

    // And back, without force, on a page drawn ahead in the first colour.
    const std::size_t drawn = log.size();
    q.page = 10;
    ask(renderer, view, q);
    renderer.waitUntilIdle();
    EXPECT_TRUE(drewForRequest(log.since(drawn), 10)) << "a drawing in the old colour was handed over";
}

TEST(DrawingAhead, TheCacheKeepsWithinItsCountAndBytes)
{
    // Bitmaps of a few sizes into a cache of three entries and a bound in
    // bytes that two of the largest fill.
    auto drawing = [](int width, int height) {
        QDFPageShape_ shape;
        shape.mainText = CPixkit::Px_CreateDib(width, height, nullptr, nullptr, 24, 0);
        return shape;
    };
    const std::size_t largest = PageCache::bytesOf(drawing(400, 600));
    PageCache cache(3, 2 * largest + 1);
    const PageKey style = PageKey::of(1, PageStyle{.width = 400});
    struct Put {
        short page;
        int width;
        int height;
    };
    const Put puts[] = {{1, 100, 100}, {2, 100, 100}, {3, 100, 100}, {4, 100, 100}, {5, 400, 600},
                        {6, 400, 600}, {7, 400, 600}, {8, 800, 900}, {9, 10, 10}};
    std::vector<short> kept; // what a first-in, first-out cache keeps, oldest first
    for (const Put& p : puts) {
        SCOPED_TRACE(p.page);
        PageKey key = style;
        key.page = p.page;
        QDFPageShape_ shape = drawing(p.width, p.height);
        const std::size_t size = PageCache::bytesOf(shape);
        cache.put(key, std::move(shape));
        EXPECT_LE(cache.size(), 3u);
        EXPECT_LE(cache.bytes(), 2 * largest + 1);
        EXPECT_EQ(cache.contains(key), size <= 2 * largest + 1) << "a drawing larger than the bound is not kept";
        // The oldest went first: whatever is kept is a run of the latest puts.
        if (cache.contains(key)) {
            kept.push_back(p.page);
            while (kept.size() > cache.size())
                kept.erase(kept.begin());
        }
        for (short page : kept) {
            PageKey k = style;
            k.page = page;
            EXPECT_TRUE(cache.contains(k)) << page;
        }
    }

    // The renderer's own, through a run of turns at a reader's size.
    MTSQTEngine renderer(QINDAR_DATA_DIR, firstId);
    RecordingView view;
    Request q;
    q.width = 1000;
    q.height = 95;
    for (short page = 100; page < 106; ++page) {
        q.page = page;
        ask(renderer, view, q);
        renderer.waitUntilIdle();
        EXPECT_LE(renderer.cachedDrawings(), PageCache::kMaxEntries);
        EXPECT_LE(renderer.cachedBytes(), PageCache::kMaxBytes);
        EXPECT_GE(renderer.cachedDrawings(), 2u);
    }
}

TEST(DrawingAhead, ARequestDuringADrawingAheadIsDrawnNext)
{
    MTSQTEngine renderer(QINDAR_DATA_DIR, firstId);
    DrawingLog log(renderer);
    RecordingView view;
    Gate started;
    Gate requested;
    bool first = true;
    log.onDrawing = [&](const DrawingLog::Event& e) {
        if (e.kind == Drawing::Ahead && first) {
            first = false;
            started.open();
            requested.wait();
        }
    };
    Request q;
    ask(renderer, view, q);
    started.wait();
    Request far = q;
    far.page = 40;
    ask(renderer, view, far);
    requested.open();
    renderer.waitUntilIdle();

    const auto events = log.since(0);
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events[2], (DrawingLog::Event{Drawing::Ahead, 10}));
    EXPECT_EQ(events[3], (DrawingLog::Event{Drawing::Quick, 40})) << "nothing more was drawn ahead first";
    EXPECT_EQ(view.shown().back().width, far.width);
    EXPECT_TRUE(view.shown().back().ruled);

    // The drawing that was stopped was not kept: page 10 draws.
    const std::size_t drawn = log.size();
    Request back = q;
    back.page = 10;
    ask(renderer, view, back);
    renderer.waitUntilIdle();
    EXPECT_TRUE(drewForRequest(log.since(drawn), 10));
}

TEST(DrawingAhead, ATurnToAPageDrawnAheadWaitsForNoDrawing)
{
    // The worker is held at the start of a drawing, the second one ahead or
    // an older request's quick pass, while the reader turns to page 10,
    // drawn ahead.
    for (const bool olderRequest : {false, true}) {
        SCOPED_TRACE(olderRequest ? "during an older request's quick pass" : "during a drawing ahead");
        MTSQTEngine renderer(QINDAR_DATA_DIR, firstId);
        DrawingLog log(renderer);
        RecordingView view;
        Gate started;
        Gate released;
        const DrawingLog::Event holdAt = olderRequest ? DrawingLog::Event{Drawing::Quick, 50} : DrawingLog::Event{Drawing::Ahead, 8};
        log.onDrawing = [&](const DrawingLog::Event& e) {
            if (e == holdAt) {
                started.open();
                released.wait();
            }
        };
        Request q;
        ask(renderer, view, q);
        if (olderRequest) {
            renderer.waitUntilIdle();
            Request older = q;
            older.page = 50;
            ask(renderer, view, older);
        }
        started.wait();
        const std::size_t handed = view.shown().size();
        Request turn = q;
        turn.page = 10;
        ask(renderer, view, turn);
        const auto shown = view.shown();
        ASSERT_EQ(shown.size(), handed + 1) << "handed over while the worker is still held";
        EXPECT_TRUE(shown.back().ruled);
        const Dib* served = shown.back().main;
        released.open();
        renderer.waitUntilIdle();

        // Nothing of the older drawing reached the view after the turn.
        EXPECT_EQ(view.shown().size(), handed + 1);
        EXPECT_EQ(view.bitmaps().main.get(), served);
        const auto events = log.since(0);
        EXPECT_EQ(std::count(events.begin(), events.end(), DrawingLog::Event{Drawing::Final, 50}), 0);
        EXPECT_FALSE(drewForRequest(events, 10));
    }
}

} // namespace
