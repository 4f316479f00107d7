// The Qur'an structure tables: the input's first byte picks the sura, page,
// juz or quarter table and the rest replaces it; the four are read and every
// look-up is made.

#include "FuzzSupport.h"

#include "navigation/QuranTables.h"

#include <stdexcept>

namespace {

const char* const kTables[] = {kSuraTableFile, kPageTableFile, kJuzTableFile, kQuarterTableFile};

void lookUpAll(const QuranTables& tables)
{
    for (int sura = 0; sura < QuranTables::kSuras; ++sura) {
        tables.suraRecord(sura);
        fuzz::require(!tables.suraName(sura).isNull(), "every sura has a name");
    }
    for (int page = 1; page <= QuranTables::kPages; ++page) {
        tables.pageRecord(page - 1);
        const int quarter = tables.quarterOfPage(page);
        fuzz::require(quarter >= 0 && quarter < QuranTables::kQuarters, "a page falls in one of the quarters");
        const HizbQuarter place = tables.hizbQuarterOfPage(page);
        fuzz::require(tables.quarterRecord(place.hizb, place.quarter).page == tables.quarterRecord(quarter).page,
                      "a page's hizb and quarter name its quarter");
    }
    for (int juz = 0; juz < QuranTables::kJuz; ++juz)
        tables.juzRecord(juz);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    int table = 0;
    fuzz::Input file;
    if (!fuzz::splitChoice({data, size}, std::size(kTables), table, file))
        return 0;
    fuzz::putFile(kTables[table], file);
    try {
        lookUpAll(QuranTables(QString::fromStdString(fuzz::scratchFolder().string())));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
