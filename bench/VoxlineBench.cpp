// The recitation player on SDL's disk driver with a synthetic reciter: the
// silence added between two consecutive ranges (the frame asking for the
// next one on each range's end), and the time from Play to the first
// sample handed to the device (the start notification is posted as it is).

#include "PlayerRig.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>

namespace {

std::filesystem::path folderOf(const QTemporaryDir& dir, const char* name)
{
    return std::filesystem::path(dir.path().toStdString()) / name;
}

// From the first sound to the last, in samples.
long soundSpan(const std::vector<float>& samples)
{
    const auto sounding = [](float s) { return s != 0; };
    const auto first = std::find_if(samples.begin(), samples.end(), sounding);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), sounding).base();
    return first < last ? static_cast<long>(last - first) : 0;
}

void BM_GapBetweenRanges(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::filesystem::path reciter = folderOf(dir, "reciter");
    rig::makeReciter(reciter);
    constexpr long kRanges = 3; // ayas 1:1-1:3, a range each
    double gapMs = 0;
    for (auto _ : state) {
        const std::filesystem::path output = folderOf(dir, "played.raw");
        rig::useDiskDriver(output);
        std::vector<float> expected;
        {
            Voxline player(QINDAR_DATA_DIR);
            rig::FrameStandIn frame(player, kRanges);
            player.Initialize(&frame);
            player.SetReaderFolder(501, reciter);
            for (int aya = 1; aya <= kRanges; ++aya) {
                char name[16];
                std::snprintf(name, sizeof name, "001%03d.wav", aya);
                const std::vector<float> file = rig::fileSamples(reciter / name);
                expected.insert(expected.end(), file.begin(), file.end());
            }
            player.Play(1, 1);
            if (!rig::runUntil([&] { return frame.heardCode(1327); }))
                state.SkipWithError("the recitation did not end");
        }
        const long added = soundSpan(rig::diskOutput(output)) - soundSpan(expected);
        gapMs = std::max(gapMs, static_cast<double>(added) * 1000.0 / rig::kRate / (kRanges - 1));
    }
    state.counters["gap_ms"] = gapMs;
}
BENCHMARK(BM_GapBetweenRanges)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlayToFirstSample(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::filesystem::path reciter = folderOf(dir, "reciter");
    rig::makeReciter(reciter);
    rig::useDiskDriver(folderOf(dir, "played.raw"));
    Voxline player(QINDAR_DATA_DIR);
    rig::FrameStandIn frame(player, 0);
    player.Initialize(&frame);
    player.SetReaderFolder(501, reciter);
    player.TestSoundLevel(); // opens the device, which stays open
    player.EndTestSoundLevel();
    double worstMs = 0;
    long aya = 0;
    for (auto _ : state) {
        // A different aya each time, past the player's few decoded files.
        aya = aya % 7 + 1;
        frame.heard.clear();
        QElapsedTimer clock;
        clock.start();
        player.Play(aya, aya);
        if (!rig::runUntil([&] { return frame.heardCode(1328); }))
            state.SkipWithError("the recitation did not start");
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1000);
        worstMs = std::max(worstMs, ms);
        player.Stop();
        rig::runUntil([&] { return frame.heardCode(1327); });
    }
    state.counters["worst_ms"] = worstMs;
}
BENCHMARK(BM_PlayToFirstSample)->Iterations(14)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
