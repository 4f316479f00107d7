// Timing files ("timings.txt" and the per-reciter cache): reading any file,
// and reading back what writing the table it held gives, which must be the
// same sections and pauses.

#include "FuzzSupport.h"

#include "voxline/SectionTimings.h"
#include "qindar/SoundException.h"

#include <cmath>

namespace {

// What the writer keeps of an aya: its sections and pauses always, its
// confidence when below 1, to the six digits it writes.
bool sameAya(const AyaTimes& read, const AyaTimes& written)
{
    const double kept = std::min(written.confidence, 1.0);
    return read.sections == written.sections && read.pausesMs == written.pausesMs
        && std::abs(read.confidence - kept) <= 1e-5 * std::max(1.0, std::abs(kept));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path file = fuzz::scratchFolder() / kTimingFileName;
    fuzz::writeBytes(file, {data, size});
    TimingTable table;
    try {
        table = readTimingFile(file);
    } catch (const SoundException& e) {
        fuzz::require(e.GetKind() == SoundException::kSystem, "a damaged timing file is a kind 1 failure");
        return 0;
    }
    const std::filesystem::path rewritten = fuzz::scratchFolder() / "rewritten timings.txt";
    writeTimingFile(rewritten, table);
    const TimingTable again = readTimingFile(rewritten);
    for (const auto& [place, times] : table) {
        if (times.sections.empty() && times.pausesMs.empty() && times.confidence >= 1.0)
            continue; // nothing of it is written
        const auto at = again.find(place);
        fuzz::require(at != again.end() && sameAya(at->second, times), "a written aya reads back the same");
    }
    return 0;
}
