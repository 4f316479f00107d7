// The tafseer reader stepping through every aya of sura 2 of the compiled
// English file (a block read and decoded an aya, with its title), and
// opening the file and reading one aya, beside reading the same file's
// bytes whole with QFile.

#include "BenchRatios.h"

#include "navigation/QuranTables.h"
#include "tafseer/TafseerReader.h"

#include <QCoreApplication>
#include <QFile>

namespace {

const QString kFile = QStringLiteral(QINDAR_DATA_DIR "/translation en.bin");

const QuranTables& tables()
{
    static const QuranTables shared;
    return shared;
}

void BM_StepThroughSura2(benchmark::State& state)
{
    CTafseerReader reader(tables());
    reader.Open(kFile, CTafseerReader::kEnglish);
    qsizetype characters = 0;
    for (auto _ : state) {
        // Another sura first, so that sura 2's table is loaded afresh.
        int first = 0;
        int last = 0;
        reader.GetSuraHeader(3);
        for (int a = 1; a <= 286; ++a)
            characters += reader.GetAyaText(2, a, first, last, false).value_or(QString()).size();
    }
    benchmark::DoNotOptimize(characters);
    state.counters["blocks per step"] =
        static_cast<double>(reader.blocksRead()) / static_cast<double>(state.iterations()) / 288.0;
}
BENCHMARK(BM_StepThroughSura2)->Unit(benchmark::kMillisecond);

void BM_OpenAndReadOneAya(benchmark::State& state)
{
    CTafseerReader reader(tables());
    for (auto _ : state) {
        int first = 0;
        int last = 0;
        reader.Open(kFile, CTafseerReader::kEnglish);
        benchmark::DoNotOptimize(reader.GetAyaText(114, 6, first, last, false));
    }
}
BENCHMARK(BM_OpenAndReadOneAya)->Unit(benchmark::kMicrosecond);

void BM_ReadTheFileWhole(benchmark::State& state)
{
    for (auto _ : state) {
        QFile file(kFile);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}
BENCHMARK(BM_ReadTheFileWhole)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runWithRatios(argc, argv,
                         {{"BM_StepThroughSura2", "BM_ReadTheFileWhole"}, {"BM_OpenAndReadOneAya", "BM_ReadTheFileWhole"}});
}
