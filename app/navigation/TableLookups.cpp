/*
 * Hands out copies of table entries by index, passing the index through a range check before the
 * vector is touched.
 */
#include "QuranTables.h"

#include "IndexCheck.h"

using navigation::requireWithin;

namespace {

template <typename Record>
Record copyAt(const std::vector<Record>& table, int index, const char* what)
{
    // The upper bound is inclusive; an empty table makes it -1, so no index lies in range.
    requireWithin(index, 0, static_cast<int>(table.size()) - 1, what);
    return table[static_cast<std::size_t>(index)];
}

} // namespace

SuraRecord QuranTables::suraRecord(int suraIndex) const
{
    return copyAt(m_suras, suraIndex, "sura index");
}

QString QuranTables::suraName(int suraIndex) const
{
    return copyAt(m_suraNames, suraIndex, "sura index");
}

PageRecord QuranTables::pageRecord(int pageIndex) const
{
    return copyAt(m_pages, pageIndex, "page index");
}

JuzRecord QuranTables::juzRecord(int juzIndex) const
{
    return copyAt(m_juz, juzIndex, "juz index");
}

QuarterRecord QuranTables::quarterRecord(int hizb, int quarter) const
{
    requireWithin(hizb, 1, kQuarters / 4, "hizb");
    requireWithin(quarter, 0, 3, "quarter");
    // Four quarters to a hizb: hizb 2, quarter 1 is entry 5. The separate checks matter, since
    // hizb 1 with quarter 4 would otherwise land on hizb 2's start.
    return m_quarters[static_cast<std::size_t>((hizb - 1) * 4 + quarter)];
}

QuarterRecord QuranTables::quarterRecord(int index) const
{
    return copyAt(m_quarters, index, "quarter index");
}
