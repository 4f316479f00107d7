// Tafseer files: the input's first byte picks the title kind and the rest is
// the file, opened and read as the tafseer window reads it: the
// introduction, every sura's header and its first and last aya, and every
// aya of the first and last suras. A file or block that cannot be read
// gives no text and says why; a text that comes back names its group.

#include "FuzzSupport.h"

#include "navigation/QuranTables.h"
#include "tafseer/TafseerReader.h"

namespace {

void readAya(CTafseerReader& reader, int sura, int aya)
{
    int first = 0;
    int last = 0;
    const std::optional<QString> text = reader.GetAyaText(sura, aya, first, last, false);
    if (text)
        fuzz::require(first <= aya && aya <= last, "an aya's text is of a group that holds it");
    else
        fuzz::require(!reader.lastError().isEmpty(), "a text that cannot be read says why");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QuranTables tables(QString::fromStdString(fuzz::scratchFolder().string()));
    int kind = 0;
    fuzz::Input file;
    if (!fuzz::splitChoice({data, size}, 3, kind, file))
        return 0;
    const std::filesystem::path path = fuzz::scratchFolder() / "fuzzed tafseer.bin";
    fuzz::writeBytes(path, file);
    CTafseerReader reader(tables);
    if (reader.Open(QString::fromStdString(path.string()), kind) != 1) {
        fuzz::require(!reader.lastError().isEmpty(), "a file that does not open says why");
        return 0;
    }
    reader.GetIntroduction();
    for (int sura = 1; sura <= QuranTables::kSuras; ++sura) {
        const int ayas = tables.suraRecord(sura - 1).ayas;
        if (!reader.GetSuraHeader(sura)) {
            fuzz::require(!reader.lastError().isEmpty(), "a header that cannot be read says why");
            continue;
        }
        const bool whole = sura == 1 || sura == QuranTables::kSuras;
        for (int aya = 1; aya <= ayas; aya += whole ? 1 : std::max(1, ayas - 1))
            readAya(reader, sura, aya);
    }
    return 0;
}
