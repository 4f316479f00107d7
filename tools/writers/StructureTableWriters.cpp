#include "StructureTableWriters.h"

#include "FieldChecks.h"
#include "LittleEndian.h"

#include <stdexcept>

namespace writers {

namespace {

constexpr std::size_t kSuraNameSize = 12;

void putSura(ByteSink& out, const SuraRecordOut& s, bool withName)
{
    out.fixedText(withName ? s.name.c_str() : "", kSuraNameSize);
    out.u16(s.number);
    out.u16(s.ayas);
    out.u16(s.page);
    out.u8(s.line);
    out.u8(s.makki);
    out.u16(s.juz);
    out.u8(s.hizb);
    out.u8(s.quarter);
}

void putPage(ByteSink& out, const PageRecordOut& p)
{
    out.u8(p.sura);
    out.u8(p.second);
    out.u8(p.third);
    out.u8(p.juz);
}

void putJuz(ByteSink& out, const JuzRecordOut& j)
{
    out.i16(j.juz);
    out.i16(j.page);
    out.i16(j.sura);
    out.i16(j.aya);
}

void putQuarter(ByteSink& out, const QuarterRecordOut& q)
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
    requireCount(records.size(), count, "structure table", what);
    ByteSink out;
    for (const Record& r : records)
        put(out, r);
    trailing(out, records.back());
    return out.take();
}

} // namespace

std::vector<std::uint8_t> writeSuraTable(const std::vector<SuraRecordOut>& suras)
{
    for (const SuraRecordOut& s : suras)
        if (s.name.size() > kSuraNameSize)
            throw std::invalid_argument("sura " + std::to_string(s.number) + ": name longer than 12 bytes");
    return table(suras, 114, "suras", [](ByteSink& o, const SuraRecordOut& s) { putSura(o, s, true); },
                 [](ByteSink& o, const SuraRecordOut& s) { putSura(o, s, false); });
}

std::vector<std::uint8_t> writePageTable(const std::vector<PageRecordOut>& pages)
{
    return table(pages, 604, "pages", putPage, putPage);
}

std::vector<std::uint8_t> writeJuzTable(const std::vector<JuzRecordOut>& juz)
{
    return table(juz, 30, "juz", putJuz, [](ByteSink& o, JuzRecordOut last) {
        last.aya = 0;
        putJuz(o, last);
    });
}

std::vector<std::uint8_t> writeQuarterTable(const std::vector<QuarterRecordOut>& quarters)
{
    return table(quarters, 240, "quarters", putQuarter, putQuarter);
}

std::vector<std::uint8_t> writeRecitationTable(const std::vector<std::int32_t>& segments)
{
    auto put = [](ByteSink& o, std::int32_t v) { o.i32(v); };
    return table(segments, 10596, "recitation segments", put, put);
}

} // namespace writers
