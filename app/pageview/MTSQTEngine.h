#pragma once
// MTSQTEngine: renders Qur'an and book pages off the user-interface thread.
// Each request is drawn twice, a quick pass that cannot be stopped and then
// a final, anti-aliased pass that a newer request cancels; each pass hands
// its bitmaps to the requesting view and asks it to repaint. The worker
// thread, made by the first request, sleeps while there is no work: Qt
// keeps font engines per thread, and the page engine's fonts must stay with
// the one thread that draws with them.
//
// Once a Qur'an page (or facing pair) is drawn final and nothing newer is
// asked for, the worker draws the next and the previous page (or pair) in
// the final quality into a `PageCache`. A later turn to one of them, in the
// same style, is handed its final bitmaps at once on the calling thread,
// without a quick pass; any request stops the drawing ahead first.
//
// The one page engine of the program lives here. The worker and the
// user-interface thread take turns on it: the worker holds the engine lock
// for each drawing, and the user-interface thread reaches the engine's
// drawing calls (hit tests, positions, aya images) only through
// `useEngine()`, which holds the same lock. The engine's static look-ups of
// its fixed tables (Qalora::getIyaInfo, getFirstSectionId, flatAya,
// wordMark, glossary, …) need no lock while this object lives.

#include "BookPageEngine.h"
#include "PageCache.h"
#include "RenderTargets.h"

#include "qalora/Qalora.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class MTSQTEngine {
public:
    // The first recitation id (1-based) of an aya, from the recitation table.
    using RecitationId = std::function<long(int sura, int aya)>;
    // Which drawing the worker is about to make with the page engine.
    enum class Drawing { Quick, Final, Ahead };
    using DrawingObserver = std::function<void(Drawing, short page)>;

    // Worker states: no worker, final pass (or idle), quick pass done, new request.
    static constexpr signed char kStopped = -1;
    static constexpr signed char kFinalPass = 0;
    static constexpr signed char kQuickDone = 1;
    static constexpr signed char kNewRequest = 2;
    static constexpr int kQuranMode = 3;
    static constexpr int kBookMode = 4;

    // Opens the page engine on `dataFolder` (without installing its fonts:
    // the program installs them); throws FileException as the engine does.
    MTSQTEngine(const std::string& dataFolder, RecitationId recitationId);
    // Waits for the worker to finish its work, and ends it.
    ~MTSQTEngine();
    MTSQTEngine(const MTSQTEngine&) = delete;
    MTSQTEngine& operator=(const MTSQTEngine&) = delete;

    // A Qur'an page (aya 0) or, with a non-zero aya, aya `aya` of sura `page`.
    // A request equal to the last one in page, aya, width, height, colours of
    // the background and the bar, level and two pages only repaints the
    // target, unless `force`. A page drawn ahead in the request's style is
    // handed over final before this returns; a forced request (an option
    // changed) or a one-aya request drops what was drawn ahead.
    void RequestQuranPage(short page, short aya, int width, int height, std::uint32_t textColour, std::uint32_t backColour,
                          std::uint32_t secondColour, char level, short tajweedMarks, short diacritics,
                          QuranRenderTarget* target, bool twoPages, bool force);
    // A page of the open book; equal in page, width and colour only repaints.
    void RequestBookPage(short page, int width, std::uint32_t backColour, int unused, BookRenderTarget* target,
                         bool secondBitmap, bool force, bool bookFlag);

    // The open book's engine (not owned), or null.
    void setBookEngine(BookPageEngine* engine) { m_bookEngine.store(engine); }
    // Whether pages are drawn dimmed: while a recitation plays, no
    // memorisation exercise runs and the reader asked for it.
    void setDimmed(bool dimmed) { m_dimmed.store(dimmed); }
    bool dimmed() const { return m_dimmed.load(); }
    // Whether pages are drawn without their words: during the user's turn
    // of a memorisation exercise. Who changes it asks again with `force`.
    void setWordsHidden(bool hidden) { m_wordsHidden.store(hidden); }

    // The page engine, held for the user-interface thread while the object
    // lives. The window's thread comes before a drawing ahead: asking for the
    // engine stops one within a line of the page, and none starts until the
    // engine is given back.
    class EngineUse {
    public:
        EngineUse(const EngineUse&) = delete;
        EngineUse& operator=(const EngineUse&) = delete;
        ~EngineUse();
        Qalora* operator->() const { return m_owner.m_engine.get(); }
        Qalora& operator*() const { return *m_owner.m_engine; }

    private:
        friend class MTSQTEngine;
        explicit EngineUse(MTSQTEngine& owner);
        MTSQTEngine& m_owner;
        std::unique_lock<std::mutex> m_lock;
    };
    EngineUse useEngine() { return EngineUse(*this); }

    signed char state() const { return static_cast<signed char>(m_state.load()); }
    // What stopped the last drawing that failed on damaged data, or empty.
    std::string lastError() const;
    int mode() const { return m_mode.load(); }
    // How long opening the page engine took, in milliseconds.
    double openingMs() const { return m_openingMs; }
    // Blocks until the worker has done the work asked of it; a drawing ahead
    // may still be going on.
    void waitUntilStopped();
    // Blocks until the worker has done all its work, the drawing ahead too.
    void waitUntilIdle();

    // Told, on the worker thread and outside every lock, of each drawing
    // before it starts. Set it before the first request.
    void setDrawingObserver(DrawingObserver observer) { m_observer = std::move(observer); }
    // The pages drawn ahead that are kept now, and their bytes.
    std::size_t cachedDrawings() const;
    std::size_t cachedBytes() const;

private:
    // A page request: its width, footer height, colours, level, masks and
    // two pages in the style; the pass sets the rest.
    struct QuranRequest {
        short page = -1;
        short aya = 0;
        PageStyle style{.width = -1, .footerHeight = -1};
        QuranRenderTarget* target = nullptr;
    };
    struct BookRequest {
        short page = -1;
        short width = -1;
        std::uint32_t backColour = 0;
        bool secondBitmap = false;
        bool bookFlag = false;
        BookRenderTarget* target = nullptr;
    };
    enum class Pass { None, Quick, Final };

    void switchMode(int mode);
    void wake();
    void run();
    // Moves the state on for the next pass and copies the request it draws
    // and its number; None (and the worker stops) when there is nothing to
    // draw, or the Qur'an request was handed a drawing made ahead.
    Pass startPass(QuranRequest* quran, BookRequest* book, std::uint64_t* number);
    // After a final pass: when no newer request came, repaints and stops
    // the worker (false), then draws ahead when `ahead`; otherwise the
    // worker goes on (true).
    template <class Target>
    bool endFinalPass(Target* target, bool repaint, bool ahead);
    bool quranStep();
    bool bookStep();
    // Under the render lock: ends the drawing ahead and forgets that it was wanted.
    void stopDrawingAhead();
    // Draws the neighbours of the Qur'an request into the cache, each unless
    // it is there already, until a request or the end comes.
    void drawAhead();
    // The style of the Qur'an request `r` as the worker draws it now.
    PageStyle drawnStyle(const QuranRequest& r, bool final, const CancelFlag* cancel) const;
    // Hands `shape` over to `view`, as the quick or the final pass of a page
    // or one-aya request; whether a main text was attached.
    static bool handOver(ViewBitmaps& view, QDFPageShape_& shape, bool final, bool oneAya, bool drawn);
    // Under the render lock: the work is done; the worker sleeps.
    void stopWork();
    // Runs a drawing call; a failure on damaged data counts as nothing drawn,
    // is kept for lastError() and is told to `failedFor` when there is one.
    template <class Draw>
    bool guarded(Draw draw, QuranRenderTarget* failedFor = nullptr);

    double m_openingMs = 0;
    std::unique_ptr<Qalora> m_engine;
    std::mutex m_engineLock;
    RecitationId m_recitationId;
    std::atomic<BookPageEngine*> m_bookEngine{nullptr};
    std::atomic<bool> m_dimmed{false};
    std::atomic<bool> m_wordsHidden{false};
    std::atomic<int> m_mode{kQuranMode};

    // The render lock guards the state's changes, the stored requests and
    // the drawings ahead.
    mutable std::mutex m_renderLock;
    CancelFlag m_state{kStopped}; // also the final pass's cancel flag
    QuranRequest m_quran;
    BookRequest m_book;
    // Each Qur'an request's number; a pass of an older request than the
    // last one served from the cache hands nothing over.
    std::uint64_t m_quranNumber = 0;
    std::uint64_t m_servedNumber = 0;
    bool m_quranServed = false;
    PageCache m_cache;
    bool m_aheadWanted = false; // the request was drawn final: its neighbours may be drawn
    bool m_drawingAhead = false;
    std::uint64_t m_aheadStops = 0; // counts the requests and changes that called the drawing ahead off
    CancelFlag m_aheadCancel{0}; // raised by every request and every use of the engine
    std::atomic<int> m_engineWanted{0}; // the window's thread holds or awaits the engine
    // When the window's thread last gave the engine back (steady clock ticks):
    // a drawing ahead waits until the window has let the engine be a while,
    // so that it does not take turns with a window that is busy with it.
    std::atomic<std::int64_t> m_lastEngineUse{0};
    static constexpr std::chrono::milliseconds kQuietBeforeAhead{200};
    static constexpr int kFirstPageDrawnAhead = 3;
    DrawingObserver m_observer;
    // The worker: made by the first request, asleep while there is no work,
    // ended with the renderer.
    std::thread m_worker;
    std::condition_variable m_wakeUp;  // a request came, or the end
    std::condition_variable m_stopped; // the state fell to kStopped, or the drawing ahead ended
    bool m_quit = false;
    mutable std::mutex m_errorLock;
    std::string m_lastError;
};
