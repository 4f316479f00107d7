// A reciter's timings: the input's first byte picks the reciter's own timing
// file or the reciter's cache file, the rest is the file; the timings are
// made over the compiled recitation table (marking the reciter's stops) and
// the times of the ayas the file names are asked for.

#include "FuzzSupport.h"

#include "AyaTimings.h"

#include "qindar/SoundException.h"

namespace {

using voxline::AyaTimings;
using voxline::ReciterFolder;

const TableReader& table()
{
    static const TableReader reader(fuzz::scratchFolder());
    return reader;
}

struct Folders {
    std::filesystem::path reciter;
    std::filesystem::path cache;
    std::filesystem::path cacheFile;
};

const Folders& folders()
{
    static const Folders made = [] {
        Folders f{fuzz::scratchFolder() / "reciter", fuzz::scratchFolder() / "cache", {}};
        std::filesystem::create_directories(f.reciter);
        std::filesystem::create_directories(f.cache);
        f.cacheFile = AyaTimings(ReciterFolder(f.reciter), table(), f.cache).cacheFile();
        return f;
    }();
    return made;
}

void askAyas(AyaTimings& timings, const TimingTable& named)
{
    for (const auto& [place, times] : named) {
        const auto [sura, aya] = place;
        const std::size_t sections = timings.sectionsOf(sura, aya);
        if (sections == 0)
            continue;
        try {
            const AyaTimes found = timings.timesOf(sura, aya);
            fuzz::require(found.sections.size() == sections, "an aya's times have one section per id");
        } catch (const SoundException&) {
            // No audio file: times the file does not give cannot be found.
        }
        const long first = table().GetId(sura, aya);
        for (long id = first; id < first + static_cast<long>(sections); ++id)
            table().DidReaderStop(id);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    int which = 0;
    fuzz::Input bytes;
    if (!fuzz::splitChoice({data, size}, 2, which, bytes))
        return 0;
    const Folders& f = folders();
    const std::filesystem::path own = f.reciter / kTimingFileName;
    std::error_code error;
    std::filesystem::remove(which == 0 ? f.cacheFile : own, error);
    const std::filesystem::path file = which == 0 ? own : f.cacheFile;
    fuzz::writeBytes(file, bytes);
    TimingTable named;
    try {
        named = readTimingFile(file);
    } catch (const SoundException&) {
    }
    try {
        AyaTimings timings(ReciterFolder(f.reciter), table(), f.cache);
        askAyas(timings, named);
        timings.prepareSura(1);
    } catch (const SoundException& e) {
        fuzz::require(which == 0 && e.GetKind() == SoundException::kSystem,
                      "only a damaged timing file of the reciter's own stops the timings");
    }
    return 0;
}
