// Searching the whole Qur'an with isTextInIya for a one-word and a
// three-word pattern, beside a plain byte search (memmem) over the same
// glossary text.

#include "BenchRatios.h"

#include "qalora/Qalora.h"

#include <QCoreApplication>

#include <cstring>
#include <string>

namespace {

Qalora& engine()
{
    static Qalora shared(false, QINDAR_DATA_DIR);
    return shared;
}

// Patterns as a person types them, in the glossary's code page: "rahman",
// "alladhina amanu wa", and "najwa" in modern spelling, which only the
// ordinary spelling finds.
const char* const kPatterns[] = {"\xD1\xCD\xE3\xE4", "\xC7\xE1\xD0\xED\xE4 \xC1\xC7\xE3\xE4\xE6\xC7 \xE6",
                                 "\xE4\xCC\xE6\xEC"};

void BM_IsTextInIya(benchmark::State& state)
{
    Qalora& e = engine();
    const char* pattern = kPatterns[state.range(0)];
    long found = 0;
    for (auto _ : state) {
        for (int sura = 1; sura <= qdf::kSuras; ++sura) {
            const int ayas = Qalora::glossary()->suras()[static_cast<std::size_t>(sura - 1)].ayaCount;
            for (int a = 1; a <= ayas; ++a) {
                short index = 0;
                short count = 0;
                found += e.isTextInIya(sura, static_cast<short>(a), pattern, 0x01, &index, &count) ? 1 : 0;
            }
        }
    }
    state.counters["ayas found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IsTextInIya)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_Memmem(benchmark::State& state)
{
    engine();
    std::string whole;
    for (int sura = 1; sura <= qdf::kSuras; ++sura) {
        const int ayas = Qalora::glossary()->suras()[static_cast<std::size_t>(sura - 1)].ayaCount;
        for (int a = 1; a <= ayas; ++a)
            whole += Qalora::glossary()->ayaText(sura, a);
    }
    const char* pattern = kPatterns[state.range(0)];
    const std::size_t length = std::strlen(pattern);
    for (auto _ : state) {
        long hits = 0;
        for (const char* p = whole.data(); (p = static_cast<const char*>(memmem(p, whole.data() + whole.size() - p, pattern, length)));
             ++p)
            ++hits;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_Memmem)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runWithRatios(argc, argv, {{"BM_IsTextInIya/0", "BM_Memmem/0"}, {"BM_IsTextInIya/1", "BM_Memmem/1"},
                                       {"BM_IsTextInIya/2", "BM_Memmem/2"}});
}
