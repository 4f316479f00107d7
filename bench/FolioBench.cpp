// Book page drawing: a text page of the sample book at width 1000, quick
// and anti-aliased, beside the Qur'an page engine's quick and final passes
// of a mushaf page at the same width in the same run.

#include "BenchRatios.h"

#include "folio/Folio.h"

#include "qalora/Qalora.h"

#include <QGuiApplication>

namespace {

constexpr int kWidth = 1000;
constexpr std::uint32_t kBackground = 0xE6FFFF;
// The sample book's first page of prose and its page of quotations.
constexpr short kTextPage = 3;
constexpr short kQuotationPage = 5;

Folio& book()
{
    static Folio folio;
    static const long opened = folio.setFile(QINDAR_SAMPLE_BOOK, true);
    static_cast<void>(opened);
    return folio;
}

Qalora& mushaf()
{
    static Qalora shared(true, QINDAR_DATA_DIR);
    return shared;
}

void bookPass(benchmark::State& state, bool antiAlias)
{
    Folio& folio = book();
    if (folio.getNoOfPages() == 0) {
        state.SkipWithError("the sample book did not open");
        return;
    }
    const CancelFlag cancel{0};
    for (auto _ : state) {
        DibHandle page;
        folio.GetPage(static_cast<short>(state.range(0)), kWidth, kBackground, antiAlias, &cancel, &page, nullptr, true);
        if (!page)
            state.SkipWithError("page not drawn");
    }
}

void mushafPass(benchmark::State& state, bool antiAlias)
{
    Qalora& engine = mushaf();
    const CancelFlag cancel{0};
    for (auto _ : state) {
        QDFPageShape_ shape;
        if (!engine.GetPage(50, 0, kWidth, 40, 0, kBackground, 0xE6EBEB, &shape, antiAlias, &cancel, 1, -1, -1, false,
                            false))
            state.SkipWithError("page not drawn");
    }
}

void BM_BookQuickPass(benchmark::State& state) { bookPass(state, false); }
void BM_BookFinalPass(benchmark::State& state) { bookPass(state, true); }
void BM_MushafQuickPass(benchmark::State& state) { mushafPass(state, false); }
void BM_MushafFinalPass(benchmark::State& state) { mushafPass(state, true); }
BENCHMARK(BM_BookQuickPass)->Arg(kTextPage)->Arg(kQuotationPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BookFinalPass)->Arg(kTextPage)->Arg(kQuotationPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MushafQuickPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MushafFinalPass)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return runWithRatios(argc, argv,
                         {{"BM_BookQuickPass/3", "BM_MushafQuickPass"}, {"BM_BookQuickPass/5", "BM_MushafQuickPass"},
                          {"BM_BookFinalPass/3", "BM_MushafFinalPass"}, {"BM_BookFinalPass/5", "BM_MushafFinalPass"}});
}
