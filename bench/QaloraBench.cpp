// Page drawing: the quick pass (no anti-alias) and the final pass
// (anti-alias) of pages 3, 50 and 262 at width 1000, cold (a new engine
// object, its fonts not yet loaded) and warm, beside hb-view rendering the
// same page's lines with the same font at the same pixel size.

#include "BenchRatios.h"

#include "mushafc/LaidMushaf.h"

#include "qalora/Qalora.h"

#include <QGuiApplication>

#include <cstdlib>
#include <fstream>
#include <map>

namespace {

constexpr int kWidth = 1000;
constexpr std::uint32_t kInk = 0;
constexpr std::uint32_t kBackground = 0xE6FFFF;

Qalora& engine()
{
    static Qalora shared(true, QINDAR_DATA_DIR);
    return shared;
}

bool drawPage(Qalora& e, int page, bool antiAlias)
{
    QDFPageShape_ shape;
    const CancelFlag cancel{0};
    return e.GetPage(static_cast<short>(page), 0, kWidth, 40, kInk, kBackground, 0xE6EBEB, &shape, antiAlias, &cancel, 1,
                     -1, -1, false, false);
}

void pass(benchmark::State& state, bool antiAlias, bool cold)
{
    Qalora& shared = engine();
    const int page = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            auto fresh = std::make_unique<Qalora>(false, QINDAR_DATA_DIR);
            state.ResumeTiming();
            if (!drawPage(*fresh, page, antiAlias))
                state.SkipWithError("page not drawn");
            state.PauseTiming();
            fresh.reset();
            state.ResumeTiming();
        } else if (!drawPage(shared, page, antiAlias)) {
            state.SkipWithError("page not drawn");
        }
    }
}

void BM_QuickPass(benchmark::State& state) { pass(state, false, false); }
void BM_QuickPassCold(benchmark::State& state) { pass(state, false, true); }
void BM_FinalPass(benchmark::State& state) { pass(state, true, false); }
void BM_FinalPassCold(benchmark::State& state) { pass(state, true, true); }
BENCHMARK(BM_QuickPass)->Arg(1)->Arg(3)->Arg(50)->Arg(262)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickPassCold)->Arg(3)->Arg(50)->Arg(262)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FinalPass)->Arg(1)->Arg(3)->Arg(50)->Arg(262)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinalPassCold)->Arg(3)->Arg(50)->Arg(262)->Unit(benchmark::kMillisecond)->Iterations(10);

// The page's lines as the compiler laid them out, one line of text each.
std::map<int, std::string> pageTexts()
{
    const auto mushaf = mushafc::layOutMushaf(QINDAR_SOURCES_DIR, QINDAR_MUSHAF_FONT);
    const std::vector<mushafc::LaidPage>& pages = mushaf->pages;
    std::map<int, std::string> texts;
    for (int page : {3, 50, 262}) {
        std::u32string lines;
        for (const mushafc::LaidLine& line : pages[static_cast<std::size_t>(page - 1)].lines) {
            for (const mushafc::PlacedWord& w : line.words)
                lines += w.word->text + U" ";
            lines += U"\n";
        }
        texts[page] = mushafc::toUtf8(lines);
    }
    return texts;
}

void BM_HbView(benchmark::State& state)
{
    static const std::map<int, std::string> texts = pageTexts();
    const int page = static_cast<int>(state.range(0));
    const std::string file = "/tmp/qindar-bench-page-" + std::to_string(page) + ".txt";
    std::ofstream(file) << texts.at(page);
    // The pixel size of the page's text at width 1000: its format size 180
    // at the drawing scale 0.95 × 1000 ÷ 415.68.
    const std::string command = "hb-view --font-size=55 --font-file=" QINDAR_MUSHAF_FONT " --text-file=" + file
        + " --output-format=png -o /dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("hb-view failed");
}
BENCHMARK(BM_HbView)->Arg(3)->Arg(50)->Arg(262)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const char* page : {"3", "50", "262"}) {
        pairs.emplace_back(std::string("BM_QuickPass/") + page, std::string("BM_HbView/") + page);
        pairs.emplace_back(std::string("BM_QuickPassCold/") + page + "/iterations:20", std::string("BM_HbView/") + page);
        pairs.emplace_back(std::string("BM_FinalPass/") + page, std::string("BM_HbView/") + page);
    }
    return runWithRatios(argc, argv, pairs);
}
