// Exporting juz 30 (pages 582-604) to PDF at print resolution, as "Save as
// PDF" and qalora-render --pdf do, beside drawing the same pages alone so
// that the writing's own share shows.

#include "BenchRatios.h"

#include "qalora/PdfPages.h"
#include "qalora/Qalora.h"

#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

constexpr short kFirst = 582;
constexpr short kLast = 604;

Qalora& engine()
{
    // Built on the first call, so only once main has its QGuiApplication, and shared by both
    // benchmarks. Each calls engine() before its timed loop, which keeps the construction out of
    // the figures.
    static Qalora shared(true, QINDAR_DATA_DIR);
    return shared;
}

void BM_ExportJuz30(benchmark::State& state)
{
    Qalora& e = engine();
    const QTemporaryDir folder;
    for (auto _ : state) {
        // A new document on each pass, written to the same path, so opening and finishing it are
        // timed along with the pages.
        PdfPages out(folder.filePath(QStringLiteral("juz30.pdf")));
        for (short page = kFirst; page <= kLast; ++page)
            if (!out.add(e, page, {}))
                state.SkipWithError("page not drawn");
        if (!out.finish())
            state.SkipWithError("file not written");
    }
    // Both ends count: 604 - 582 + 1 = 23 pages.
    state.counters["pages"] = kLast - kFirst + 1;
}

void BM_DrawJuz30(benchmark::State& state)
{
    Qalora& e = engine();
    const CancelFlag notCancelled{0};
    // The width is asked of PdfPages so that this stays comparable with the export. The style
    // holds the flag's address, so the flag must outlive the loop.
    const PageStyle style{.width = PdfPages::textWidthPixels(), .footerHeight = 40, .ink = 0, .background = 0xE6FFFF,
                          .barColour = 0xE6EBEB, .level = 1, .markFilter = -1, .colourFilter = -1, .antiAlias = true,
                          .cancel = &notCancelled};
    for (auto _ : state)
        for (short page = kFirst; page <= kLast; ++page) {
            QDFPageShape_ shape;
            if (!e.GetPage(page, 0, style, &shape))
                state.SkipWithError("page not drawn");
        }
}

} // namespace

// A fixed count adds "/iterations:3" to the reported name, so the pair in main must change with
// it.
BENCHMARK(BM_ExportJuz30)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DrawJuz30)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    // Qt reads the platform while the application object is built, so this must come first. A
    // value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return runWithRatios(argc, argv, {{"BM_ExportJuz30/iterations:3", "BM_DrawJuz30/iterations:3"}});
}
