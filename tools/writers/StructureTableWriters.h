#pragma once
// Writers of the reader's five structure tables (suras, pages, juz, quarter
// hizbs, recitation segments), each a run of the records of
// qindar/StructureRecords.h, little-endian, ending in the trailing record
// the reader expects after the last one. Throw std::invalid_argument on a
// table of the wrong length.

#include "qindar/StructureRecords.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace writers {

// Sets the name of `sura` to `name` (code page 1256), zero-padded; throws
// std::invalid_argument when it is longer than the record's 12 bytes.
void setSuraName(SuraRecord& sura, std::string_view name);

// 114 suras; the trailing record repeats the last with an empty name.
std::vector<std::uint8_t> writeSuraTable(const std::vector<SuraRecord>& suras);
// 604 pages, then a copy of the last.
std::vector<std::uint8_t> writePageTable(const std::vector<PageRecord>& pages);
// 30 juz; the trailing copy has aya 0.
std::vector<std::uint8_t> writeJuzTable(const std::vector<JuzRecord>& juz);
// 240 quarters, then a copy of the last.
std::vector<std::uint8_t> writeQuarterTable(const std::vector<QuarterRecord>& quarters);
// sura × 1000 + aya of each recitation id 1-10596, then a copy of the last.
std::vector<std::uint8_t> writeRecitationTable(const std::vector<std::int32_t>& segments);

} // namespace writers
