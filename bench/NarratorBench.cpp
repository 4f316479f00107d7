// The narration player on the narration of our books: the time from the
// player's Play, and from a press of the book window's speaker control in
// the real frame, to the first samples handed to the device, which the
// device's position shows (the page's file not open yet, as on a page just
// turned to).

#include "books/BookCatalogue.h"
#include "books/BooksView.h"
#include "books/PlayAudioDlg.h"
#include "shell/MainFrame.h"
#include "skins/FlatButton.h"
#include "skins/SkinLibrary.h"

#include "narrator/Narrator.h"

#include <benchmark/benchmark.h>

#include <QApplication>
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

void BM_SpeakerControlToFirstSample(benchmark::State& state)
{
    const SkinLibrary skins;
    MainFrame frame(shell::defaultSettings(), QStringLiteral(QINDAR_DATA_DIR), skins, 0);
    frame.resize(1280, 800);
    frame.show();
    if (!frame.narrator() || !frame.OpenBook(books::MemorisationMode, 3)) {
        state.SkipWithError("the memorisation book or its narration is missing");
        return;
    }
    QApplication::processEvents();
    Narrator& narrator = *frame.narrator();
    CFlatButton& speaker = *frame.booksView().speaker().button();
    const std::int64_t start = narrator.tableReader().GetStartingSample(narrator.tableReader().GetId(3, 1));
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        speaker.click();
        while (devicePosition(narrator) <= start)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        speaker.click();
        narrator.Close();
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(BM_SpeakerToFirstSample)->Iterations(12)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_SpeakerControlToFirstSample)->Iterations(12)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv)
{
    // The frame needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
