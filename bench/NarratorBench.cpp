// The narration player on the narration of our sample book: the time from
// the speaker control's Play (the page's file not open yet, as on a page
// just turned to) to the first samples handed to the device, which the
// device's position shows.

#include "narrator/Narrator.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <string>
#include <thread>

namespace {

std::int64_t devicePosition(Narrator& narrator)
{
    std::string position;
    narrator.soundCommands().send(std::string("status ") + Narrator::kAlias + " position", &position);
    return position.empty() ? -1 : std::stoll(position);
}

void BM_SpeakerToFirstSample(benchmark::State& state)
{
    Narrator narrator(QINDAR_DATA_DIR);
    BooksTableReader& table = narrator.tableReader();
    table.SetBook(table.bookNumber("sample"));
    narrator.Initialize(nullptr);
    // The page's second paragraph: the start is inside the file.
    const long row = table.GetId(3, 2);
    const std::int64_t start = table.GetStartingSample(row);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        narrator.Play(row);
        while (devicePosition(narrator) <= start)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        narrator.Stop();
        narrator.Close();
    }
}

} // namespace

BENCHMARK(BM_SpeakerToFirstSample)->Iterations(12)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
