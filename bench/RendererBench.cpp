// A page turn through the background renderer, from the request to the
// final bitmaps handed to the view, at width 1000 with recording views: to
// a page drawn ahead while the renderer was idle (the next one), and to one
// that was not (two pages on: the quick pass, then the final). Only the
// turn is timed; the renderer is idle, its drawings ahead done, before each
// (so each turn also waits untimed for two drawings: a fixed count of turns).

#include "pageview/MTSQTEngine.h"

#include "pixkit/Pixkit.h"
#include "pixkit/StoredBlock.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

using Clock = std::chrono::steady_clock;

long firstId(int sura, int aya)
{
    return Qalora::sm_IyaTabel[static_cast<std::size_t>(Qalora::flatAya(sura, aya))] + 1;
}

// A view that notes when it was last asked to repaint and with how many repaints.
class TimingView : public QuranRenderTarget {
public:
    ViewBitmaps& bitmaps() override { return m_bitmaps; }
    void paintNow() override {}
    void invalidate() override
    {
        const std::lock_guard lock(m_lock);
        ++m_repaints;
        m_last = Clock::now();
        m_changed.notify_all();
    }
    // Waits for `count` repaints in all; the time of the last one.
    Clock::time_point waitFor(int count)
    {
        std::unique_lock lock(m_lock);
        m_changed.wait(lock, [&] { return m_repaints >= count; });
        return m_last;
    }
    int repaints()
    {
        const std::lock_guard lock(m_lock);
        return m_repaints;
    }

private:
    ViewBitmaps m_bitmaps;
    std::mutex m_lock;
    std::condition_variable m_changed;
    int m_repaints = 0;
    Clock::time_point m_last;
};

void turn(benchmark::State& state, bool twoPages, int distance)
{
    CPixkit fonts;
    fonts.installFonts(QINDAR_DATA_DIR "/udf.udf", storedkind::kFontKind, storedkind::kFontPrefix);
    MTSQTEngine renderer(QINDAR_DATA_DIR, firstId);
    TimingView view;
    const int width = twoPages ? 640 : 1000;
    const int height = twoPages ? 0 : 95;
    auto ask = [&](short page) {
        renderer.RequestQuranPage(page, 0, width, height, 0, 0xE6FFFF, 0xE6EBEB, 3, -1, -1, &view, twoPages, false);
    };
    // A drawn turn repaints twice (the quick and the final pass); one
    // served from the drawings ahead once.
    short page = 0;
    for (auto _ : state) {
        page = static_cast<short>(page + distance * (twoPages ? 2 : 1));
        if (page > 590 || page < 101) {
            // Back to the start of the run, untimed.
            page = 101;
            ask(page);
            renderer.waitUntilIdle();
            page = static_cast<short>(page + distance * (twoPages ? 2 : 1));
        }
        const int before = view.repaints();
        const Clock::time_point start = Clock::now();
        ask(page);
        const Clock::time_point handed = view.waitFor(before + (distance == 1 ? 1 : 2));
        state.SetIterationTime(std::chrono::duration<double>(handed - start).count());
        renderer.waitUntilIdle();
        if (distance == 1 && view.repaints() != before + 1)
            state.SkipWithError("the turn was drawn, not handed over");
    }
}

void BM_TurnToADrawnAheadPage(benchmark::State& state) { turn(state, state.range(0) != 0, 1); }
void BM_TurnToAPageNotDrawnAhead(benchmark::State& state) { turn(state, state.range(0) != 0, 2); }
BENCHMARK(BM_TurnToADrawnAheadPage)->ArgName("pair")->Arg(0)->Arg(1)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnToAPageNotDrawnAhead)->ArgName("pair")->Arg(0)->Arg(1)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
