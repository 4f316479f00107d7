/*
 * Turns records in memory into the bytes of six tables of two shapes: plain runs of fixed-size
 * records, and, for hits and marks, an entry table pointing at groups of records. The tables of
 * fixed length check it first, because an entry's position is what ties it to its section, aya,
 * page or line; word marks carry their own key and may be any number.
 */
#include "TableWriters.h"

#include "FieldChecks.h"
#include "LittleEndian.h"

#include <string>

namespace writers {

namespace {

// The value for aya or page n lies at byte 2 × (n − 1).
std::vector<std::uint8_t> int16Table(const std::vector<std::int16_t>& values, int expected, const char* file,
                                     const char* what)
{
    requireCount(values.size(), static_cast<std::size_t>(expected), file, what);
    ByteSink out;
    for (std::int16_t v : values)
        out.i16(v);
    return out.take();
}

// "HitTest.tbl" and "Tmb.tbl" share a shape: a magic, the offset of an entry
// table, the entries (count, offset) and then the records they point at.
template <typename Record, typename NameEntry, typename PutRecord>
std::vector<std::uint8_t> indexedTable(const char* magic, const std::vector<std::vector<Record>>& groups,
                                       int entrySize, int recordSize, const char* what, NameEntry nameEntry,
                                       PutRecord putRecord)
{
    ByteSink out;
    out.fixedText(magic, 4);
    const std::size_t entriesAt = out.size() + 4;
    out.i32(static_cast<std::int32_t>(entriesAt));
    // Offsets count from the start of the file and are worked out before any record is written, so
    // `entrySize` must be the 6 bytes put per entry below and `recordSize` exactly what
    // `putRecord` puts. The entries begin at 8; with 604 groups the first record lies at 8 + 604 ×
    // 6 = 3632.
    std::size_t recordsAt = entriesAt + groups.size() * static_cast<std::size_t>(entrySize);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::string where = nameEntry(i);
        out.i16(count16(groups[i].size(), where, what));
        // An empty group gets offset 0 and takes no room. Three 12-byte records at 3632 put the
        // next group at 3668.
        out.i32(groups[i].empty() ? 0 : offset32(recordsAt, where));
        recordsAt += groups[i].size() * static_cast<std::size_t>(recordSize);
    }
    for (const std::vector<Record>& group : groups)
        for (const Record& r : group)
            putRecord(out, r);
    return out.take();
}

} // namespace

std::vector<std::uint8_t> writeMainTable(const std::vector<WaqfRecord_>& sections)
{
    requireCount(sections.size(), qdf::kSections, "Main.tbl", "sections");
    ByteSink out;
    out.fixedText("", qdf::kMainTableSkip);
    // Each record takes 24 bytes; the zeros after `ayaStart` and `endX` hold their places, so that
    // the fields and records behind them keep their positions.
    for (const WaqfRecord_& s : sections) {
        out.i16(s.page);
        out.u8(s.firstLine);
        out.u8(s.firstWord);
        out.u8(s.lastLine);
        out.u8(s.lastWord);
        out.u8(s.ayaStart);
        out.u8(0);
        out.i32(s.startX);
        out.i32(s.y);
        out.i32(s.endX);
        out.i32(0);
    }
    return out.take();
}

std::vector<std::uint8_t> writeIyaTable(const std::vector<std::int16_t>& firstSections)
{
    return int16Table(firstSections, qdf::kAyas, "Iya.tbl", "ayas");
}

std::vector<std::uint8_t> writePgIdTable(const std::vector<std::int16_t>& firstSections)
{
    return int16Table(firstSections, qdf::kPages, "PgId.tbl", "pages");
}

std::vector<std::uint8_t> writeHitTest(const std::vector<SensitiveLine_>& lines)
{
    requireCount(lines.size(), qdf::kPageLines, "HitTest.tbl", "page lines");
    std::vector<std::vector<HitRecord_>> groups;
    groups.reserve(lines.size());
    for (const SensitiveLine_& l : lines)
        groups.push_back(l.hits);
    const auto name = [](std::size_t i) {
        return "HitTest.tbl, page " + std::to_string(i / qdf::kLinesPerPage + 1) + " line " +
               std::to_string(i % qdf::kLinesPerPage) + " (entry " + std::to_string(i) + ")";
    };
    return indexedTable("htst", groups, qdf::kHitLineSize, qdf::kHitRecordSize, "hit records", name,
                        [](ByteSink& out, const HitRecord_& h) {
                            out.i16(h.flag);
                            out.i16(h.section);
                            out.i32(h.right);
                            out.i32(h.left);
                        });
}

std::vector<std::uint8_t> writeTmb(const std::vector<std::vector<MarkRecord_>>& pages)
{
    requireCount(pages.size(), qdf::kPages, "Tmb.tbl", "pages");
    const auto name = [](std::size_t i) { return "Tmb.tbl, page " + std::to_string(i + 1); };
    return indexedTable("tmbt", pages, qdf::kTmbPageSize, qdf::kMarkRecordSize, "mark records", name,
                        [](ByteSink& out, const MarkRecord_& m) {
                            // The last glyph goes before the first in the file.
                            out.i16(m.line);
                            out.i16(m.lastGlyph);
                            out.i16(m.firstGlyph);
                        });
}

std::vector<std::uint8_t> writeWordMarks(const std::vector<WordMark>& marks)
{
    ByteSink out;
    for (const WordMark& m : marks) {
        out.u32(m.key);
        out.u8(m.value);
    }
    return out.take();
}

} // namespace writers
