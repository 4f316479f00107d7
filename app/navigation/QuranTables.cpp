/*
 * Loads the four structure tables from a folder and turns their bytes into records. For each table
 * the constructor hands decodeTable a file name, a record size, a count, a decoder and a function
 * that derives the table's closing record from its last one. The sura names are then converted to
 * Unicode and the quarters' order is checked, so a bad name or a misplaced quarter stops
 * construction.
 */
#include "QuranTables.h"

#include "TableFile.h"

#include "qalora/CodePage1256.h"

#include <cstring>
#include <string>

using navigation::RecordBytes;
using navigation::decodeTable;
using navigation::tableError;

namespace {

// Picks each field by its byte offset: the name from 0, the numbers from 12 on, in widths of one
// or two bytes.
SuraRecord decodeSura(RecordBytes b)
{
    SuraRecord r;
    std::memcpy(r.name, b.at(0), sizeof r.name);
    r.number = b.u16(12);
    r.ayas = b.u16(14);
    r.page = b.u16(16);
    r.line = b.u8(18);
    r.makki = b.u8(19);
    r.juz = b.u16(20);
    r.hizb = b.u8(22);
    r.quarter = b.u8(23);
    return r;
}

PageRecord decodePage(RecordBytes b)
{
    return {b.u8(0), b.u8(1), b.u8(2), b.u8(3)};
}

JuzRecord decodeJuz(RecordBytes b)
{
    return {b.i16(0), b.i16(2), b.i16(4), b.i16(6)};
}

QuarterRecord decodeQuarter(RecordBytes b)
{
    return {b.u8(0), b.u8(1), b.i16(2), b.i16(4), b.i16(6)};
}

// Serves the page and quarter tables, whose closing record is the last one unchanged.
template <typename Record>
Record sameRecord(const Record& last)
{
    return last;
}

// The sura table ends in the last sura without its name, the juz table in
// the last juz with aya 0.
SuraRecord unnamed(SuraRecord last)
{
    std::memset(last.name, 0, sizeof last.name);
    return last;
}

JuzRecord withoutAya(JuzRecord last)
{
    last.aya = 0;
    return last;
}

std::vector<QString> suraNames(const std::vector<SuraRecord>& suras)
{
    std::vector<QString> names;
    for (const SuraRecord& s : suras) {
        const std::optional<std::u16string> name = fromCodePage1256(s.nameBytes());
        // The names gathered so far number one less than the sura at hand, hence the + 1. The
        // dereference below relies on tableError throwing.
        if (!name)
            tableError(kSuraTableFile, "the name of sura " + std::to_string(names.size() + 1) +
                                       " is not Arabic text of code page 1256");
        names.push_back(QString::fromStdU16String(*name));
    }
    return names;
}

// The quarter look-ups find a quarter by its place, and the search by its
// start page: the records must be in order on both.
void checkQuarterOrder(const std::vector<QuarterRecord>& quarters)
{
    for (std::size_t i = 0; i < quarters.size(); ++i) {
        const QuarterRecord& q = quarters[i];
        // Four quarters to a hizb: record 5 must be hizb 5 / 4 + 1 = 2, quarter 5 % 4 = 1.
        if (q.hizb != i / 4 + 1 || q.quarter != i % 4)
            tableError(kQuarterTableFile, "record " + std::to_string(i) + " is not hizb " + std::to_string(i / 4 + 1) +
                                          " quarter " + std::to_string(i % 4));
        // Several quarters may start on the same page; only a step backwards is refused, as it
        // would mislead the binary search in quarterOfPage.
        if (i > 0 && q.page < quarters[i - 1].page)
            tableError(kQuarterTableFile, "record " + std::to_string(i) + " starts on a page before the one before it");
    }
}

} // namespace

// m_suraNames is made from m_suras, so the class must go on declaring the records first.
QuranTables::QuranTables(const QString& folder)
    : m_suras(decodeTable<SuraRecord>(folder, kSuraTableFile, sizeof(SuraRecord), kSuras, decodeSura, unnamed)),
      m_suraNames(suraNames(m_suras)),
      m_pages(decodeTable<PageRecord>(folder, kPageTableFile, sizeof(PageRecord), kPages, decodePage,
                                      sameRecord<PageRecord>)),
      m_juz(decodeTable<JuzRecord>(folder, kJuzTableFile, sizeof(JuzRecord), kJuz, decodeJuz, withoutAya)),
      m_quarters(decodeTable<QuarterRecord>(folder, kQuarterTableFile, sizeof(QuarterRecord), kQuarters, decodeQuarter,
                                            sameRecord<QuarterRecord>))
{
    checkQuarterOrder(m_quarters);
}
