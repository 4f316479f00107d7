// Filling the word-mark map with as many records as the mushaf's table has:
// keys spread over the mushaf's words, and the worst that a table the load
// accepts can do, every record in the one bucket that the most words share.

#include "qalora/QdfRecords.h"
#include "qalora/WordMarkMap.h"

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

namespace {

constexpr int kRecords = 28039; // the compiled table's
constexpr int kWordsPerLine = 31;

std::vector<std::uint32_t> everyWord()
{
    std::vector<std::uint32_t> keys;
    for (int page = 1; page <= qdf::kPages; ++page)
        for (int line = 1; line <= qdf::kLinesPerPage; ++line)
            for (int word = 1; word <= kWordsPerLine; ++word)
                keys.push_back(WordMarkMap::key(page, line, word));
    return keys;
}

std::vector<std::uint32_t> crowdedBucket()
{
    std::map<std::uint32_t, std::vector<std::uint32_t>> buckets;
    for (const std::uint32_t key : everyWord())
        buckets[key / 16 % WordMarkMap::kBuckets].push_back(key);
    std::vector<std::uint32_t> most;
    for (auto& [bucket, keys] : buckets)
        if (keys.size() > most.size())
            most = keys;
    return most;
}

void fill(benchmark::State& state, const std::vector<std::uint32_t>& keys)
{
    for (auto _ : state) {
        WordMarkMap map;
        for (int i = 0; i < kRecords; ++i)
            map.set(keys[static_cast<std::size_t>(i) % keys.size()], 1);
        benchmark::DoNotOptimize(map.size());
    }
    state.counters["keys"] = static_cast<double>(std::min<std::size_t>(keys.size(), kRecords));
}

void BM_WordMarksSpread(benchmark::State& state)
{
    static const std::vector<std::uint32_t> keys = everyWord();
    fill(state, keys);
}
BENCHMARK(BM_WordMarksSpread)->Unit(benchmark::kMillisecond);

void BM_WordMarksOneBucket(benchmark::State& state)
{
    static const std::vector<std::uint32_t> keys = crowdedBucket();
    fill(state, keys);
}
BENCHMARK(BM_WordMarksOneBucket)->Unit(benchmark::kMillisecond);

} // namespace
