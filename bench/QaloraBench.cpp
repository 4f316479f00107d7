// Page drawing: the quick pass (no anti-alias) and the final pass
// (anti-alias) of pages 1, 3, 50 and 262 at width 1000, cold (a new engine
// object, its fonts not yet loaded) and warm, and the slowest of all pages;
// beside two peers drawing the same page's lines with the same font at the
// same pixel size: hb-view as a separate process (its time includes its start
// and its PNG writing) and Qt's own text path in process.

#include "BenchRatios.h"

#include "mushafc/LaidMushaf.h"

#include "qalora/Qalora.h"

#include "qalora/PageGeometry.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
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

double cpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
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
    // Warm means the page has been drawn once: its fonts and glyphs are made.
    if (!cold && !drawPage(shared, page, antiAlias))
        state.SkipWithError("page not drawn");
    const double processStart = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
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
    // The CPU time of every thread (the filter's helper, Qt's pool) per
    // drawing, beside the drawing thread's own. Cold runs would count the
    // engines' making, which their times leave out.
    if (!cold)
        state.counters["all_threads_cpu_ms"] = benchmark::Counter(
            (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart) * 1e3, benchmark::Counter::kAvgIterations);
}

void BM_QuickPass(benchmark::State& state) { pass(state, false, false); }
void BM_QuickPassCold(benchmark::State& state) { pass(state, false, true); }
void BM_FinalPass(benchmark::State& state) { pass(state, true, false); }
void BM_FinalPassCold(benchmark::State& state) { pass(state, true, true); }
BENCHMARK(BM_QuickPass)->Arg(1)->Arg(3)->Arg(50)->Arg(262)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickPassCold)->Arg(3)->Arg(50)->Arg(262)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FinalPass)->Arg(1)->Arg(3)->Arg(50)->Arg(262)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinalPassCold)->Arg(3)->Arg(50)->Arg(262)->Unit(benchmark::kMillisecond)->Iterations(10);

// Every page drawn once a round, each page timed alone (wall and the
// drawing thread's CPU time); the counters give the slowest page, taking each
// page's fastest round so that a neighbour's burst on a shared machine does
// not stand for the page.
void worstPage(benchmark::State& state, bool antiAlias, int rounds)
{
    Qalora& shared = engine();
    std::vector<double> wall(qdf::kPages, 1e9);
    std::vector<double> cpu(qdf::kPages, 1e9);
    for (auto _ : state)
        for (int round = 0; round < rounds; ++round)
            for (int page = 1; page <= qdf::kPages; ++page) {
                const auto start = std::chrono::steady_clock::now();
                const double startCpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
                if (!drawPage(shared, page, antiAlias))
                    state.SkipWithError("page not drawn");
                const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
                const auto i = static_cast<std::size_t>(page - 1);
                wall[i] = std::min(wall[i], took.count());
                cpu[i] = std::min(cpu[i], cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - startCpu);
            }
    // The opening pages are measured apart in the final pass.
    const auto from = antiAlias ? wall.begin() + 2 : wall.begin();
    const auto worst = std::max_element(from, wall.end());
    state.counters["worst_ms"] = *worst * 1e3;
    state.counters["worst_page"] = static_cast<double>(worst - wall.begin() + 1);
    state.counters["worst_cpu_ms"] = *std::max_element(cpu.begin() + (from - wall.begin()), cpu.end()) * 1e3;
}

void BM_QuickPassWorst(benchmark::State& state) { worstPage(state, false, 3); }
void BM_FinalPassWorst(benchmark::State& state) { worstPage(state, true, 2); }
BENCHMARK(BM_QuickPassWorst)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FinalPassWorst)->Unit(benchmark::kMillisecond)->Iterations(1);

// The page's lines as the compiler laid them out (empty where a line has no
// words), each right to left, and
// the pixel size of their text at width 1000: the page's format size at the
// drawing scale 0.95 × 1000 ÷ 415.68, as the engine sets its font.
struct PageLines {
    std::vector<std::string> lines;
    int pixelSize = 0;
};

std::map<int, PageLines> laidPages()
{
    const auto mushaf = mushafc::layOutMushaf(QINDAR_SOURCES_DIR, QINDAR_MUSHAF_FONT);
    const double scale = 0.95 * kWidth * 750.0 / geometry::kBlockWidth;
    std::map<int, PageLines> pages;
    for (int page : {3, 50, 262}) {
        const mushafc::LaidPage& laid = mushaf->pages[static_cast<std::size_t>(page - 1)];
        PageLines& out = pages[page];
        const long size = std::lround(mushafc::kBaseEm * mushafc::kPageScales[laid.scale] * 0.15);
        out.pixelSize = static_cast<int>((std::lround(size * scale) * 96 + 360) / 720);
        for (const mushafc::LaidLine& line : laid.lines) {
            std::u32string text;
            for (const mushafc::PlacedWord& w : line.words)
                text += (text.empty() ? U"" : U" ") + w.word->text;
            out.lines.push_back(mushafc::toUtf8(text));
        }
    }
    return pages;
}

const PageLines& pageLines(int page)
{
    static const std::map<int, PageLines> pages = laidPages();
    return pages.at(page);
}

void BM_HbView(benchmark::State& state)
{
    const int page = static_cast<int>(state.range(0));
    const PageLines& laid = pageLines(page);
    const std::string file = "/tmp/qindar-bench-page-" + std::to_string(page) + ".txt";
    {
        std::ofstream text(file);
        for (const std::string& line : laid.lines)
            text << line << '\n';
    }
    const std::string command = "hb-view --font-size=" + std::to_string(laid.pixelSize)
        + " --font-file=" QINDAR_MUSHAF_FONT " --text-file=" + file + " --output-format=png -o /dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("hb-view failed");
}
BENCHMARK(BM_HbView)->Arg(3)->Arg(50)->Arg(262)->Unit(benchmark::kMillisecond);

// The same lines drawn in process by Qt's own text path, as a Qt reader that
// shapes its text when it draws would: each line laid out anew by
// QTextLayout in the mushaf font at the engine's pixel size, right to left
// and aligned right, and painted anti-aliased on a page of the engine's
// final height and line pitch. Qt sets the lines with its own spaces, wider
// than the mushaf's: the page is widened to the widest line, so that every
// glyph is drawn.
void BM_QtTextLayout(benchmark::State& state)
{
    const int page = static_cast<int>(state.range(0));
    const PageLines& laid = pageLines(page);
    const int fontId = QFontDatabase::addApplicationFont(QINDAR_MUSHAF_FONT);
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    if (families.isEmpty()) {
        state.SkipWithError("the mushaf font does not load");
        return;
    }
    QFont font(families.front());
    font.setPixelSize(laid.pixelSize);
    QDFPageShape_ shape;
    const CancelFlag cancel{0};
    if (!engine().GetPage(static_cast<short>(page), 0, kWidth, 40, kInk, kBackground, 0xE6EBEB, &shape, true, &cancel, 1,
                          -1, -1, false, false)) {
        state.SkipWithError("page not drawn");
        return;
    }
    const double scale = 0.95 * kWidth * 750.0 / geometry::kBlockWidth / 50; // pixels per glyph unit
    const double margin = std::lround(kWidth * 0.025);
    QTextOption option(Qt::AlignRight);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::NoWrap);
    std::vector<QString> lines;
    double textWidth = geometry::kTextWidth * scale;
    for (const std::string& line : laid.lines) {
        lines.push_back(QString::fromStdString(line));
        QTextLayout measured(lines.back(), font);
        measured.setTextOption(option);
        measured.beginLayout();
        measured.createLine().setNumColumns(static_cast<int>(lines.back().size()));
        measured.endLayout();
        textWidth = std::max(textWidth, measured.boundingRect().width());
    }
    const QSize size(static_cast<int>(std::ceil(textWidth + 2 * margin)), shape.mainText->height());
    for (auto _ : state) {
        QImage image(size, QImage::Format_BGR888);
        image.fill(QColor(0xFF, 0xFF, 0xE6));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setPen(Qt::black);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (lines[k].isEmpty())
                continue;
            QTextLayout layout(lines[k], font);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(textWidth);
            layout.endLayout();
            const double baseline = margin / 2 + (static_cast<double>(k) * geometry::kLinePitch + geometry::kBaselineInBand) * scale;
            layout.draw(&painter, QPointF(margin, baseline - line.ascent()));
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_QtTextLayout)->Arg(3)->Arg(50)->Arg(262)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string page : {"3", "50", "262"}) {
        for (const std::string peer : {"BM_HbView/", "BM_QtTextLayout/"}) {
            pairs.emplace_back("BM_QuickPass/" + page, peer + page);
            pairs.emplace_back("BM_QuickPassCold/" + page + "/iterations:20", peer + page);
            pairs.emplace_back("BM_FinalPass/" + page, peer + page);
            pairs.emplace_back("BM_FinalPassCold/" + page + "/iterations:10", peer + page);
        }
        pairs.emplace_back("BM_QtTextLayout/" + page, "BM_HbView/" + page);
    }
    return runWithRatios(argc, argv, pairs);
}
