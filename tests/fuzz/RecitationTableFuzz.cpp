// The recitation segment table and the section letter counts beside it: the
// input's first byte picks the file and the rest replaces it; the table is
// read and every look-up of every id, sura and aya is made.

#include "FuzzSupport.h"

#include "qindar/SoundException.h"
#include "voxline/TableReader.h"

namespace {

const char* const kFiles[] = {kRecitationTableFile, kSectionLettersFile};
constexpr int kSuras = 114;
constexpr int kAyasTried = 300;

void lookUpAll(const TableReader& table)
{
    for (long id = 1; id <= TableReader::kLastId; ++id) {
        const int sura = table.GetSuraNumber(id);
        const short aya = table.GetAyaNumber(id);
        fuzz::require(sura >= 1 && sura <= kSuras && aya >= 1, "every id is in an aya");
        fuzz::require(table.GetId(sura, aya) <= id, "an aya's first id comes no later than any of its ids");
        table.DidReaderStop(id);
        fuzz::require(table.GetLetterCount(id) >= 0, "a letter count is a count");
    }
    for (int sura = 1; sura <= kSuras; ++sura)
        for (int aya = 1; aya <= kAyasTried; ++aya)
            if (const auto ids = table.GetIdRange(sura, aya, aya))
                fuzz::require(ids->first >= 1 && ids->first <= ids->last && ids->last <= TableReader::kLastId,
                              "an aya's ids lie in the table");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    int file = 0;
    fuzz::Input bytes;
    if (!fuzz::splitChoice({data, size}, std::size(kFiles), file, bytes))
        return 0;
    fuzz::putFile(kFiles[file], bytes);
    try {
        lookUpAll(TableReader(fuzz::scratchFolder()));
    } catch (const SoundException& e) {
        fuzz::require(e.GetKind() == SoundException::kSystem, "a table that cannot be read is a kind 1 failure");
    }
    return 0;
}
