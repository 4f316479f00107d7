/*
 * Serialises five fixed-length tables field by field, so that the bytes do not depend on struct
 * padding. Each table writer hands `table` the required count, a function that puts one record and
 * one that puts the trailing record.
 */
#include "StructureTableWriters.h"

#include "FieldChecks.h"
#include "LittleEndian.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

namespace writers {

namespace {

// A record takes 24 bytes, 12 of name and 12 of numbers. The order and widths of these calls are
// the file's layout.
void putSura(ByteSink& out, const SuraRecord& s)
{
    for (const char c : s.name)
        out.u8(static_cast<std::uint8_t>(c));
    out.u16(s.number);
    out.u16(s.ayas);
    out.u16(s.page);
    out.u8(s.line);
    out.u8(s.makki);
    out.u16(s.juz);
    out.u8(s.hizb);
    out.u8(s.quarter);
}

void putPage(ByteSink& out, const PageRecord& p)
{
    out.u8(p.sura);
    out.u8(p.second);
    out.u8(p.third);
    out.u8(p.juz);
}

void putJuz(ByteSink& out, const JuzRecord& j)
{
    out.i16(j.juz);
    out.i16(j.page);
    out.i16(j.sura);
    out.i16(j.aya);
}

void putQuarter(ByteSink& out, const QuarterRecord& q)
{
    out.u8(q.hizb);
    out.u8(q.quarter);
    out.i16(q.page);
    out.i16(q.aya);
    out.i16(q.sura);
}

// The records and, after them, the trailing record made from the last one.
template <typename Record, typename Put, typename Trail>
std::vector<std::uint8_t> table(const std::vector<Record>& records, std::size_t count, const char* what, Put put,
                                Trail trailing)
{
    // The length check also guards `back()` below, which needs at least one record.
    requireCount(records.size(), count, "structure table", what);
    ByteSink out;
    for (const Record& r : records)
        put(out, r);
    trailing(out, records.back());
    return out.take();
}

} // namespace

void setSuraName(SuraRecord& sura, std::string_view name)
{
    // A name of exactly 12 bytes fits and leaves no zero after it, so the field cannot be read as
    // a terminated string.
    if (name.size() > sizeof sura.name)
        throw std::invalid_argument("sura " + std::to_string(sura.number) + ": name longer than 12 bytes");
    // Clearing the whole field first keeps the tail of a longer earlier name from showing behind a
    // shorter one.
    std::fill(std::begin(sura.name), std::end(sura.name), '\0');
    std::copy(name.begin(), name.end(), sura.name);
}

std::vector<std::uint8_t> writeSuraTable(const std::vector<SuraRecord>& suras)
{
    // `last` is a copy, so blanking its name leaves the caller's record as it was.
    return table(suras, 114, "suras", putSura, [](ByteSink& o, SuraRecord last) {
        setSuraName(last, {});
        putSura(o, last);
    });
}

std::vector<std::uint8_t> writePageTable(const std::vector<PageRecord>& pages)
{
    return table(pages, 604, "pages", putPage, putPage);
}

std::vector<std::uint8_t> writeJuzTable(const std::vector<JuzRecord>& juz)
{
    return table(juz, 30, "juz", putJuz, [](ByteSink& o, JuzRecord last) {
        last.aya = 0;
        putJuz(o, last);
    });
}

std::vector<std::uint8_t> writeQuarterTable(const std::vector<QuarterRecord>& quarters)
{
    return table(quarters, 240, "quarters", putQuarter, putQuarter);
}

std::vector<std::uint8_t> writeRecitationTable(const std::vector<std::int32_t>& segments)
{
    // The values need 32 bits: sura 114, aya 6 is 114006.
    auto put = [](ByteSink& o, std::int32_t v) { o.i32(v); };
    return table(segments, 10596, "recitation segments", put, put);
}

} // namespace writers
