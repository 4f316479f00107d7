// The mushaf compiler's page layout (breaking, sharing the lines of every
// page, kashidas and pause signs) over the text shaped once, beside the
// shaping of the whole text that it follows.

#include "BenchRatios.h"

#include "mushafc/LaidMushaf.h"

#include <benchmark/benchmark.h>

namespace {

const mushafc::LaidMushaf& shaped()
{
    static const std::unique_ptr<mushafc::LaidMushaf> mushaf = mushafc::layOutMushaf(QINDAR_SOURCES_DIR, QINDAR_MUSHAF_FONT);
    return *mushaf;
}

void BM_LayOutPages(benchmark::State& state)
{
    const mushafc::LayoutInput& input = shaped().layout;
    for (auto _ : state)
        benchmark::DoNotOptimize(mushafc::layOutPages(input));
}
BENCHMARK(BM_LayOutPages)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ShapeText(benchmark::State& state)
{
    const mushafc::LaidMushaf& m = shaped();
    for (auto _ : state)
        benchmark::DoNotOptimize(mushafc::buildMushafText(m.text, *m.shaper));
}
BENCHMARK(BM_ShapeText)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return runWithRatios(argc, argv, {{"BM_LayOutPages/iterations:5", "BM_ShapeText/iterations:5"}});
}
