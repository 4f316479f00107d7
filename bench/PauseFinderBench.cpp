// The pause finder against real time on the synthetic reciter of sura 2 (286
// ayas, the sections and letter shares of the compiled table): finding on
// decoded audio, and decoding and finding from FLAC files beside decoding
// alone. The "x_realtime" counter is seconds of audio per second of work.

#include "BenchRatios.h"

#include "AudioFile.h"
#include "PauseFinder.h"
#include "ReciterFolder.h"

#include "support/SyntheticReciter.h"

#include "voxline/TableReader.h"

#include <QTemporaryDir>

#include <algorithm>
#include <map>

namespace {

constexpr int kSura = 2;

struct Ayas {
    QTemporaryDir dir;
    std::map<int, std::vector<double>> shares; // by aya
    std::map<int, std::filesystem::path> files;
    double seconds = 0;
};

// Words of six letters at 50 ms a letter, a clear pause between sections
// and a short one inside every third.
const Ayas& ayas()
{
    static const Ayas made = [] {
        Ayas a;
        const TableReader table(QINDAR_DATA_DIR);
        std::vector<support::SyntheticAya> written;
        for (int aya = 1; table.GetIdRange(kSura, aya, aya); ++aya) {
            const TableReader::IdRange ids = *table.GetIdRange(kSura, aya, aya);
            support::SyntheticAya synthetic{kSura, aya, {}};
            double letters = 0;
            for (long id = ids.first; id <= ids.last; ++id)
                letters += table.GetLetterCount(id);
            for (long id = ids.first; id <= ids.last; ++id) {
                const int count = table.GetLetterCount(id);
                const int words = std::max(1, (count + 3) / 6);
                synthetic.sections.push_back({std::vector<int>(static_cast<std::size_t>(words), count * 50 / words),
                                              id % 3 == 0 ? 120 : 450});
                a.shares[aya].push_back(count / letters);
            }
            written.push_back(synthetic);
        }
        support::SyntheticVoice voice;
        voice.rate = 22050;
        voice.extension = "flac";
        const voxline::ReciterFolder folder(a.dir.path().toStdString());
        for (const auto& [place, truth] : support::makeSyntheticReciter(folder.folder(), written, voice)) {
            a.files[place.second] = *folder.ayaFile(place.first, place.second);
            a.seconds += static_cast<double>(truth.lengthMs) / 1000;
        }
        return a;
    }();
    return made;
}

void setRealTime(benchmark::State& state)
{
    state.counters["x_realtime"] =
        benchmark::Counter(ayas().seconds, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["audio_s"] = ayas().seconds;
}

void BM_FindSections(benchmark::State& state)
{
    std::map<int, voxline::DecodedAudio> decoded;
    for (const auto& [aya, file] : ayas().files)
        decoded[aya] = voxline::decodeAudio(file);
    for (auto _ : state)
        for (const auto& [aya, audio] : decoded)
            benchmark::DoNotOptimize(voxline::findSections(audio, ayas().shares.at(aya)));
    setRealTime(state);
}
BENCHMARK(BM_FindSections)->Unit(benchmark::kMillisecond);

void BM_DecodeAndFind(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& [aya, file] : ayas().files)
            benchmark::DoNotOptimize(voxline::findSections(voxline::decodeAudio(file), ayas().shares.at(aya)));
    setRealTime(state);
}
BENCHMARK(BM_DecodeAndFind)->Unit(benchmark::kMillisecond);

void BM_Decode(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& [aya, file] : ayas().files)
            benchmark::DoNotOptimize(voxline::decodeAudio(file).frames());
    setRealTime(state);
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWithRatios(argc, argv, {{"BM_DecodeAndFind", "BM_Decode"}});
}
