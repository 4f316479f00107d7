#pragma once
// Writers of the reader's five structure tables (suras, pages, juz, quarter
// hizbs, recitation segments), each a run of fixed little-endian records
// ending in the trailing record the reader expects after the last one.
// Throw std::invalid_argument on a table of the wrong length.

#include <cstdint>
#include <string>
#include <vector>

namespace writers {

struct SuraRecordOut {
    std::string name; // code page 1256, at most 12 bytes
    std::uint16_t number = 0;
    std::uint16_t ayas = 0;
    std::uint16_t page = 0;
    std::uint8_t line = 0; // 1-based, 0xFF for suras 1 and 2
    std::uint8_t makki = 0;
    std::uint16_t juz = 0;
    std::uint8_t hizb = 0;
    std::uint8_t quarter = 0;
};

struct PageRecordOut {
    std::uint8_t sura = 0;
    std::uint8_t second = 0xFF;
    std::uint8_t third = 0xFF;
    std::uint8_t juz = 0;
};

struct JuzRecordOut {
    std::int16_t juz = 0;
    std::int16_t page = 0;
    std::int16_t sura = 0;
    std::int16_t aya = 0;
};

struct QuarterRecordOut {
    std::uint8_t hizb = 0;
    std::uint8_t quarter = 0;
    std::int16_t page = 0;
    std::int16_t aya = 0;
    std::int16_t sura = 0;
};

// 114 suras; the trailing record repeats the last with an empty name.
std::vector<std::uint8_t> writeSuraTable(const std::vector<SuraRecordOut>& suras);
// 604 pages, then a copy of the last.
std::vector<std::uint8_t> writePageTable(const std::vector<PageRecordOut>& pages);
// 30 juz; the trailing copy has aya 0.
std::vector<std::uint8_t> writeJuzTable(const std::vector<JuzRecordOut>& juz);
// 240 quarters, then a copy of the last.
std::vector<std::uint8_t> writeQuarterTable(const std::vector<QuarterRecordOut>& quarters);
// sura × 1000 + aya of each recitation id 1-10596, then a copy of the last.
std::vector<std::uint8_t> writeRecitationTable(const std::vector<std::int32_t>& segments);

} // namespace writers
