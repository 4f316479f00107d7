#pragma once
// Writes the fixed tables beside the page files: the section table
// "Main.tbl", the aya and page indexes "Iya.tbl" and "PgId.tbl", the hit
// table "HitTest.tbl", the tajweed mark table "Tmb.tbl" and the word-mark
// list "marks table.bin". Each takes exactly one entry per section, aya,
// page or page line and throws std::invalid_argument otherwise.

#include "qalora/QdfRecords.h"

#include <cstdint>
#include <vector>

namespace writers {

struct WordMark {
    std::uint32_t key = 0; // page × 1024 + line × 32 + word, all 1-based
    std::uint8_t value = 0; // mark number + 1
};

std::vector<std::uint8_t> writeMainTable(const std::vector<WaqfRecord_>& sections);    // 10595
std::vector<std::uint8_t> writeIyaTable(const std::vector<std::int16_t>& firstSections);  // 6236, one per aya
std::vector<std::uint8_t> writePgIdTable(const std::vector<std::int16_t>& firstSections); // 604, one per page
std::vector<std::uint8_t> writeHitTest(const std::vector<SensitiveLine_>& lines);        // 9060 page lines
std::vector<std::uint8_t> writeTmb(const std::vector<std::vector<MarkRecord_>>& pages);  // 604 pages
// Any number of records, in order: a key that repeats overrides the earlier one.
std::vector<std::uint8_t> writeWordMarks(const std::vector<WordMark>& marks);

} // namespace writers
