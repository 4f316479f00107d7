/*
 * Draws pages on one worker thread, which the first request starts. A request is stored under the
 * render lock and drawn in two passes, a quick one and a final one, with m_state leading from one
 * to the next and telling a running drawing that a newer request has come. After a whole Qur'an
 * page the worker draws its neighbours into a cache, from which a later request can be served at
 * once. The window's thread borrows the Qur'an engine through EngineUse, and drawing ahead gives
 * way to it.
 */
#include "MTSQTEngine.h"

#include <chrono>
#include <exception>
#include <vector>

namespace {

// The engine opened on `dataFolder`, the time it took put in `ms`.
std::unique_ptr<Qalora> openEngine(const std::string& dataFolder, double* ms)
{
    const auto start = std::chrono::steady_clock::now();
    auto engine = std::make_unique<Qalora>(false, dataFolder);
    *ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return engine;
}

} // namespace

MTSQTEngine::MTSQTEngine(const std::string& dataFolder, RecitationId recitationId)
    : m_engine(openEngine(dataFolder, &m_openingMs)), m_recitationId(std::move(recitationId))
{
}

// The order matters: drawing ahead is called off, the current request runs out, and then the
// worker is told to quit. m_quit is set under the render lock so that a worker about to sleep
// cannot miss it.
MTSQTEngine::~MTSQTEngine()
{
    {
        const std::lock_guard lock(m_renderLock);
        stopDrawingAhead();
    }
    waitUntilIdle();
    {
        const std::lock_guard lock(m_renderLock);
        m_quit = true;
    }
    m_wakeUp.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

// Waits for the requested page alone; a drawing ahead may still be running afterwards.
// waitUntilIdle waits for that too.
void MTSQTEngine::waitUntilStopped()
{
    std::unique_lock lock(m_renderLock);
    m_stopped.wait(lock, [this] { return state() < 0; });
}

void MTSQTEngine::waitUntilIdle()
{
    std::unique_lock lock(m_renderLock);
    m_stopped.wait(lock, [this] { return state() < 0 && !m_drawingAhead && !m_aheadWanted; });
}

std::size_t MTSQTEngine::cachedDrawings() const
{
    const std::lock_guard lock(m_renderLock);
    return m_cache.size();
}

std::size_t MTSQTEngine::cachedBytes() const
{
    const std::lock_guard lock(m_renderLock);
    return m_cache.bytes();
}

std::string MTSQTEngine::lastError() const
{
    const std::lock_guard lock(m_errorLock);
    return m_lastError;
}

// Turns an exception from a drawing into false, so that it cannot end the worker thread. The text
// is kept for lastError and passed to the target when one is given.
template <class Draw>
bool MTSQTEngine::guarded(Draw draw, QuranRenderTarget* failedFor)
{
    try {
        return draw();
    } catch (const std::exception& e) {
        {
            const std::lock_guard lock(m_errorLock);
            m_lastError = e.what();
        }
        if (failedFor)
            failedFor->drawingFailed(e.what());
        return false;
    }
}

void MTSQTEngine::switchMode(int mode)
{
    if (m_mode.load() == mode)
        return;
    {
        const std::lock_guard lock(m_renderLock);
        stopDrawingAhead();
    }
    // The worker picks its kind of step by the mode, so the mode changes once nothing is being
    // drawn.
    waitUntilIdle();
    m_mode.store(mode);
}

MTSQTEngine::EngineUse::EngineUse(MTSQTEngine& owner) : m_owner(owner)
{
    // Told before waiting: a drawing ahead that holds the engine stops at
    // its next line.
    m_owner.m_engineWanted.fetch_add(1);
    m_owner.m_aheadCancel.store(1);
    m_lock = std::unique_lock(m_owner.m_engineLock);
}

MTSQTEngine::EngineUse::~EngineUse()
{
    m_lock.unlock();
    // Stored before the count goes down: a worker that sees the count at zero then also sees this
    // time, and waits out the quiet period from here.
    m_owner.m_lastEngineUse.store(std::chrono::steady_clock::now().time_since_epoch().count());
    m_owner.m_engineWanted.fetch_sub(1);
    // Without the render lock, which a paint that uses the engine may be
    // holding; the worker waiting for the engine looks again every few
    // milliseconds, so a wake-up it misses costs no more than that.
    m_owner.m_wakeUp.notify_all();
}

// The caller holds the render lock. The higher count tells drawAhead that its own copy is out of
// date, the flag stops the drawing in progress, and the two notifications wake whoever waits for
// either.
void MTSQTEngine::stopDrawingAhead()
{
    m_aheadWanted = false;
    ++m_aheadStops;
    m_aheadCancel.store(1);
    m_stopped.notify_all();
    m_wakeUp.notify_all();
}

PageStyle MTSQTEngine::drawnStyle(const QuranRequest& r, bool final, const CancelFlag* cancel) const
{
    PageStyle style = r.style;
    style.antiAlias = final;
    style.cancel = cancel;
    style.centreLines = true; // the one-aya image is always centred
    // Read when a drawing is prepared and not when the page is requested. RequestQuranPage does
    // not compare dimming or hidden words, so a change to them shows on the same page after a
    // forced request.
    style.dimmed = m_dimmed.load();
    style.words = !m_wordsHidden.load();
    return style;
}

void MTSQTEngine::RequestQuranPage(short page, short aya, int width, int height, std::uint32_t textColour,
                                   std::uint32_t backColour, std::uint32_t secondColour, char level, short tajweedMarks,
                                   short diacritics, QuranRenderTarget* target, bool twoPages, bool force)
{
    // Comes before the render lock is taken, because switchMode takes that lock itself.
    switchMode(kQuranMode);
    const QuranRequest r{page, aya,
                         {.width = static_cast<short>(width), .footerHeight = static_cast<short>(height), .ink = textColour,
                          .background = backColour, .barColour = secondColour, .level = level, .markFilter = tajweedMarks,
                          .colourFilter = diacritics, .twoPages = twoPages},
                         target};
    {
        const std::lock_guard lock(m_renderLock);
        const QuranRequest& old = m_quran;
        // Updated even when the request turns out to be the same, so a new target is the one asked
        // to paint.
        m_quran.target = target;
        // The text colour and the masks are not compared: who changes only
        // those asks with `force`.
        const PageStyle& a = old.style;
        const PageStyle& b = r.style;
        const bool same = old.page == r.page && old.aya == r.aya && a.width == b.width && a.footerHeight == b.footerHeight
            && a.background == b.background && a.barColour == b.barColour && a.level == b.level && a.twoPages == b.twoPages;
        if (same && !force) {
            target->paintNow();
            return;
        }
        stopDrawingAhead();
        m_quran = r;
        // The number tells a drawing in progress, ahead or not, which request it belongs to.
        ++m_quranNumber;
        m_quranServed = false;
        // The key is made from the final style because the cache holds final drawings.
        const PageKey key = PageKey::of(page, drawnStyle(r, true, nullptr));
        if (force || aya != 0)
            m_cache.clear();
        else
            m_cache.keepStyleOf(key);
        std::optional<QDFPageShape_> ahead = force || aya != 0 ? std::nullopt : m_cache.take(key);
        if (ahead) {
            {
                const std::lock_guard view(target->bitmaps().lock());
                // Handed over as a first pass although it is final, so that every bitmap of the
                // page before is replaced. The view's lock is taken inside the render lock, here
                // as in the worker.
                handOver(target->bitmaps(), *ahead, true, false, true);
            }
            m_quranServed = true;
            // If request 7 is still being drawn when request 8 is served from the cache, the
            // worker finds 8 greater than 7 and drops its result.
            m_servedNumber = m_quranNumber;
            m_aheadWanted = true;
            // The drawing of an older request, if one runs, ends unshown.
            if (state() >= 0)
                m_state.store(kNewRequest);
            m_wakeUp.notify_one();
            target->invalidate();
            return;
        }
    }
    wake();
}

void MTSQTEngine::RequestBookPage(short page, int width, std::uint32_t backColour, int unused, BookRenderTarget* target,
                                  bool secondBitmap, bool force, bool bookFlag)
{
    (void)unused; // the book view passes 1; the book engine has no use for it
    switchMode(kBookMode);
    {
        const std::lock_guard lock(m_renderLock);
        m_book.target = target;
        // The second bitmap and the book flag are not compared, so a change to those alone needs
        // force.
        const bool same = m_book.page == page && m_book.width == static_cast<short>(width) && m_book.backColour == backColour;
        if (same && !force) {
            target->paintNow();
            return;
        }
        m_book = {page, static_cast<short>(width), backColour, secondBitmap, bookFlag, target};
    }
    wake();
}

void MTSQTEngine::wake()
{
    {
        const std::lock_guard lock(m_renderLock);
        // Set under the render lock, which the worker holds while it tests its condition, so the
        // wake-up cannot fall between test and sleep. The same state is the cancel flag of a
        // running pass.
        m_state.store(kNewRequest);
        if (!m_worker.joinable())
            m_worker = std::thread(&MTSQTEngine::run, this);
    }
    m_wakeUp.notify_one();
}

void MTSQTEngine::run()
{
    for (;;) {
        {
            std::unique_lock lock(m_renderLock);
            m_wakeUp.wait(lock, [this] { return m_quit || state() > 0 || m_aheadWanted; });
            if (m_quit)
                return;
        }
        // A step answers true while there may be more to do: the final pass after the quick one,
        // or a request that came meanwhile. Drawing ahead gets its turn after that.
        while (m_mode.load() == kQuranMode ? quranStep() : bookStep()) {
        }
        drawAhead();
    }
}

// The caller holds the render lock, under which the waiting functions test the state.
void MTSQTEngine::stopWork()
{
    m_state.store(kStopped);
    m_stopped.notify_all();
}

// Moves the state on and copies the requests, so that a pass draws without the render lock. A new
// request gives the quick pass, the next call gives the final pass, and a call after that stops
// the work.
MTSQTEngine::Pass MTSQTEngine::startPass(QuranRequest* quran, BookRequest* book, std::uint64_t* number)
{
    const std::lock_guard lock(m_renderLock);
    const auto state = static_cast<signed char>(m_state.load());
    // A page served from the cache stops here too, even in the state of a new request: that state
    // was set to break off the older drawing.
    if (state <= kFinalPass || (m_mode.load() == kQuranMode && m_quranServed)) {
        stopWork();
        return Pass::None;
    }
    m_state.store(state == kNewRequest ? kQuickDone : kFinalPass);
    *quran = m_quran;
    *book = m_book;
    *number = m_quranNumber;
    if (m_mode.load() == kQuranMode) {
        // The engine may replace its footers while drawing: the view lets go
        // of them first.
        ViewBitmaps& view = quran->target->bitmaps();
        const std::lock_guard viewLock(view.lock());
        std::fill(std::begin(view.footers), std::end(view.footers), nullptr);
    }
    return state == kNewRequest ? Pass::Quick : Pass::Final;
}

template <class Target>
bool MTSQTEngine::endFinalPass(Target* target, bool repaint, bool ahead)
{
    const std::lock_guard lock(m_renderLock);
    // The state is tested under the same lock that wake takes to change it, so a request arriving
    // during the final pass is either seen here or wakes the worker afterwards.
    if (m_state.load() != kFinalPass)
        return true; // a newer request came: draw it
    if (repaint)
        target->invalidate();
    m_aheadWanted = ahead;
    stopWork();
    return false;
}

// The caller holds the view's lock. A quick pass that drew nothing empties the view, while a final
// pass that drew nothing leaves the quick picture. The answer says whether there is something new
// to show.
bool MTSQTEngine::handOver(ViewBitmaps& view, QDFPageShape_& shape, bool final, bool oneAya, bool drawn)
{
    bool attached = false;
    if (!final) {
        // A new request's first drawing replaces all the view shows.
        attached = static_cast<bool>(shape.mainText);
        view.main = std::move(shape.mainText);
        view.tajweedBar = std::move(shape.tajweedBar);
        view.facing = std::move(shape.nextText);
        view.sideBar = std::move(shape.sideBar);
        view.facingSideBar = std::move(shape.nextSideBar);
    } else if (drawn) {
        // The final drawing replaces the quick one; a one-aya image keeps
        // the tajweed bar of its quick pass.
        attached = true;
        view.main = std::move(shape.mainText);
        if (!oneAya) {
            view.facing = std::move(shape.nextText);
            view.tajweedBar = std::move(shape.tajweedBar);
            view.sideBar = std::move(shape.sideBar);
            view.facingSideBar = std::move(shape.nextSideBar);
        }
    }
    // A footer missing from this drawing leaves the view's own in place, in either pass.
    for (int i = 0; i < ViewBitmaps::kFooters; ++i)
        if (shape.footers[i])
            view.footers[i] = shape.footers[i];
    if (shape.ownFooter)
        view.ownFooter = std::move(shape.ownFooter);
    return attached;
}

bool MTSQTEngine::quranStep()
{
    QuranRequest r;
    BookRequest unusedBook;
    std::uint64_t number = 0;
    const Pass pass = startPass(&r, &unusedBook, &number);
    if (pass == Pass::None)
        return false;
    const bool final = pass == Pass::Final;
    if (m_observer)
        m_observer(final ? Drawing::Final : Drawing::Quick, r.page);

    QDFPageShape_ shape;
    const bool drawn = guarded([&] {
        // Held for the drawing alone and released before the render lock is taken to hand the
        // result over.
        const std::lock_guard engine(m_engineLock);
        if (!m_engine->GetPage(r.page, r.aya, drawnStyle(r, final, &m_state), &shape))
            return false;
        if (r.aya != 0) {
            // Hit-tests and positions on the aya image count from its first section.
            const long id = m_recitationId(r.page, r.aya);
            SectionSpan_ spans[SectionPosition_::kMaxSpans];
            SectionPosition_ position{0, 0, spans};
            // The call is made for its effect on the engine; the position it fills in is not used.
            // A single section is named by giving id - 1 as both first and last.
            m_engine->getSectionPosition(static_cast<short>(id - 1), static_cast<short>(id - 1), &position, true);
        }
        return true;
    }, r.target);
    // A pass that failed or was called off may have filled part of the shape, and handOver passes
    // on whatever footers it finds.
    if (!drawn)
        shape.clear();

    bool attached = false;
    {
        const std::lock_guard lock(m_renderLock);
        // A newer request was handed a drawing made ahead: this one is old.
        if (m_servedNumber > number)
            return true;
        ViewBitmaps& view = r.target->bitmaps();
        const std::lock_guard viewLock(view.lock());
        attached = handOver(view, shape, final, r.aya != 0, drawn);
    }
    if (!final) {
        if (attached)
            r.target->invalidate();
        return true;
    }
    // Neighbours are drawn when a whole page has reached the view, not after an aya image or a
    // failure.
    return endFinalPass(r.target, attached, attached && r.aya == 0);
}

// Fills the cache with final drawings of the neighbouring pages. It works from copies of the
// request, its number and the stop count, and leaves off when any of them is out of date.
void MTSQTEngine::drawAhead()
{
    QuranRequest r;
    std::uint64_t number = 0;
    std::uint64_t stops = 0;
    std::vector<short> pages;
    {
        const std::lock_guard lock(m_renderLock);
        if (!m_aheadWanted || m_mode.load() != kQuranMode || m_quit)
            return;
        r = m_quran;
        number = m_quranNumber;
        stops = m_aheadStops;
        // The next page (or pair) first: readers turn forwards more often.
        const int step = r.style.twoPages ? 2 : 1;
        // The opening pages are not drawn ahead: their frame picture is one
        // long drawing that cannot be called off, and would keep the engine
        // from the window meanwhile.
        for (const int page : {r.page + step, r.page - step})
            if (page >= kFirstPageDrawnAhead && page <= qdf::kPages)
                pages.push_back(static_cast<short>(page));
        // Both flags change under one lock, so waitUntilIdle cannot find the worker idle between
        // them.
        m_aheadWanted = false;
        m_drawingAhead = true;
    }
    for (std::size_t i = 0; i < pages.size();) {
        const short page = pages[i];
        PageStyle style;
        PageKey key;
        {
            std::unique_lock lock(m_renderLock);
            // The window's thread has the engine first.
            const auto calledOff = [&] { return stops != m_aheadStops || number != m_quranNumber || state() > 0 || m_quit; };
            // Waits until nobody wants the engine and the quiet period since its last use has
            // passed. The quiet period ends without a notification, hence the short timed waits.
            while (!calledOff()) {
                const auto since = std::chrono::steady_clock::now()
                                   - std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(m_lastEngineUse.load()));
                if (m_engineWanted.load() == 0 && since >= kQuietBeforeAhead)
                    break;
                m_wakeUp.wait_for(lock, std::chrono::milliseconds(5));
            }
            if (calledOff())
                break;
            // The cancel flag here is m_aheadCancel, which EngineUse raises; m_state, used by the
            // requested passes, is left out of it.
            style = drawnStyle(r, true, &m_aheadCancel);
            key = PageKey::of(page, style);
            if (m_cache.contains(key)) {
                ++i;
                continue;
            }
            // Lowered under the render lock, so a stop made before this was seen by the test
            // above. EngineUse raises the flag without that lock and its signal can be overwritten
            // here, but it counts itself first, and the count is read again once the engine is
            // held.
            m_aheadCancel.store(0);
        }
        if (m_observer)
            m_observer(Drawing::Ahead, page);
        QDFPageShape_ shape;
        bool drawn = false;
        bool interrupted = false;
        {
            const std::lock_guard engine(m_engineLock);
            // Asked for while this thread took the engine: give it back.
            interrupted = m_engineWanted.load() > 0;
            if (!interrupted) {
                // A neighbour that cannot be drawn is no error of the
                // reader's: its own request will say why.
                try {
                    drawn = m_engine->GetPage(page, 0, style, &shape);
                } catch (const std::exception&) {
                    drawn = false;
                }
                // A failure with the flag raised means the drawing gave way, and the page is tried
                // again; one without it passes on to the next page.
                interrupted = !drawn && m_aheadCancel.load() > 0;
            }
        }
        const std::lock_guard lock(m_renderLock);
        // The request may have changed during the drawing, and such a result is not put in the
        // cache.
        if (drawn && number == m_quranNumber)
            m_cache.put(key, std::move(shape));
        // A drawing that gave way to the window's thread is made again.
        if (!interrupted)
            ++i;
    }
    {
        const std::lock_guard lock(m_renderLock);
        m_drawingAhead = false;
    }
    m_stopped.notify_all();
}

// The book's counterpart of quranStep, without a cache or drawing ahead. With no book engine set
// the passes still run and count as not drawn.
bool MTSQTEngine::bookStep()
{
    QuranRequest unusedQuran;
    BookRequest r;
    std::uint64_t unusedNumber = 0;
    const Pass pass = startPass(&unusedQuran, &r, &unusedNumber);
    if (pass == Pass::None)
        return false;
    const bool final = pass == Pass::Final;
    BookPageEngine* engine = m_bookEngine.load();
    DibHandle page;
    DibHandle second;
    const bool drawn = engine && guarded([&] {
        return engine->GetPage(r.page, r.width, r.backColour, final, &m_state, &page, r.secondBitmap ? &second : nullptr, r.bookFlag);
    });
    BookBitmaps& view = r.target->bitmaps();
    // A failed quick pass clears the page of the request before; a failed final pass leaves the
    // quick picture on view.
    if (drawn || !final) {
        const std::lock_guard lock(view.lock());
        view.page = std::move(page);
        view.second.reset(); // nobody shows a second bitmap
    }
    if (!final) {
        // The target's page state is refreshed after the quick pass, before its repaint; the final
        // pass just repaints.
        r.target->refreshPageState();
        r.target->invalidate();
        return true;
    }
    return endFinalPass(r.target, drawn, false);
}
