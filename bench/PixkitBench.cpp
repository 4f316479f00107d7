// The stored-block decoder and the anti-aliasing filters, each beside a
// plain memory pass over the same bytes.

#include "BenchRatios.h"

#include "pixkit/Pixkit.h"
#include "pixkit/StoredBlock.h"

#include <cstring>
#include <random>
#include <string>

namespace {

constexpr std::size_t kTextBytes = 1 << 20;
// A page drawn three times larger for a 1000-pixel-wide result.
constexpr int kPageWidth = 3000;
constexpr int kPageHeight = 4350;

// The fixed seed and the plain remainder, with no library distribution, give the same bytes on
// every call, so the decoder and the byte read work on identical text.
std::vector<std::uint8_t> sampleText()
{
    static const std::string words[] = {"qala ", "rabbi ", "inna ", "allaha ", "ghafurun ", "raheemun\n",
                                        "wa ", "alladheena ", "amanu ", "bima ", "unzila ", "ilayka "};
    std::mt19937 random(1);
    std::vector<std::uint8_t> text;
    while (text.size() < kTextBytes) {
        const std::string& w = words[random() % std::size(words)];
        text.insert(text.end(), w.begin(), w.end());
    }
    // The last word may run past the limit, so the text is cut to exactly 1,048,576 bytes, the
    // size both benchmarks report.
    text.resize(kTextBytes);
    return text;
}

void BM_Decompress1MB(benchmark::State& state)
{
    ByteBlock stored(sampleText());
    CompressHandle(stored, storedkind::kGlossaryKind, storedkind::kGlossaryPrefix);
    for (auto _ : state) {
        // Decoding changes the block it is given, so each pass needs its own copy of the stored
        // one. The copying is part of the measured time.
        ByteBlock block = stored.clone();
        if (DecompressHandle(block, storedkind::kGlossaryKind, storedkind::kGlossaryPrefix) != 0)
            state.SkipWithError("decoding failed");
        benchmark::DoNotOptimize(block.data());
    }
    // Counts decoded bytes, not the smaller or larger stored size, so that the rate compares
    // directly with BM_ByteRead1MB.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTextBytes));
}
BENCHMARK(BM_Decompress1MB)->Unit(benchmark::kMillisecond);

void BM_ByteRead1MB(benchmark::State& state)
{
    const std::vector<std::uint8_t> text = sampleText();
    for (auto _ : state) {
        unsigned sum = 0;
        for (std::uint8_t b : text) {
            sum += b;
            // Making the sum observable after every byte stops the compiler from folding the loop
            // or adding many bytes at once.
            benchmark::DoNotOptimize(sum);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTextBytes));
}
BENCHMARK(BM_ByteRead1MB)->Unit(benchmark::kMillisecond);

// White paper with dark strokes, like a page of text.
DibHandle samplePage()
{
    DibHandle page = CPixkit::Px_CreateDib(kPageWidth, kPageHeight, nullptr, nullptr, 24, 0);
    std::mt19937 random(2);
    for (int y = 0; y < kPageHeight; ++y) {
        std::uint8_t* row = page->row(y);
        std::memset(row, 0xF0, static_cast<std::size_t>(page->stride()));
        for (int stroke = 0; stroke < 40; ++stroke) {
            // At 24 bits a pixel takes 3 bytes, so 36 bytes are 12 pixels. The largest x is 2987
            // and its stroke ends at pixel 2998, inside the 3000-pixel row. Strokes may overlap.
            const int x = static_cast<int>(random() % (kPageWidth - 12));
            std::memset(row + x * 3, 0x20, 36);
        }
    }
    return page;
}

void setPixels(benchmark::State& state, const Dib& page)
{
    // Counts source pixels, 3000 × 4350 = 13.05 million a pass, whatever the factor, so the filter
    // runs and the plain copy share one scale.
    state.counters["src_MPix/s"] = benchmark::Counter(static_cast<double>(page.width()) * page.height() / 1e6,
                                                      benchmark::Counter::kIsIterationInvariantRate);
}

// The argument is the factor: 3 with the 4 × 4 kernel, 2 with the 3 × 3.
void BM_AntiAlias(benchmark::State& state)
{
    const DibHandle page = samplePage();
    const CancelFlag cancel{0};
    const auto factor = static_cast<unsigned>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(CPixkit::AntiAliasImage(*page, &cancel, factor, factor + 1, 0, nullptr));
    setPixels(state, *page);
}
// Each argument becomes part of the reported name, "BM_AntiAlias/3" and "BM_AntiAlias/2", which
// main uses for its pairs.
BENCHMARK(BM_AntiAlias)->Arg(3)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_MemcpyPage(benchmark::State& state)
{
    const DibHandle page = samplePage();
    const std::size_t bytes = static_cast<std::size_t>(page->stride()) * page->height();
    // Allocated and zeroed before the loop, so only the copying is timed.
    std::vector<std::uint8_t> copy(bytes);
    for (auto _ : state) {
        std::memcpy(copy.data(), page->bits(), bytes);
        benchmark::ClobberMemory();
    }
    setPixels(state, *page);
}
BENCHMARK(BM_MemcpyPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWithRatios(argc, argv,
                         {{"BM_Decompress1MB", "BM_ByteRead1MB"},
                          {"BM_AntiAlias/3", "BM_MemcpyPage"},
                          {"BM_AntiAlias/2", "BM_MemcpyPage"}});
}
