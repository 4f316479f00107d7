#pragma once
// The records of the five Qur'an structure tables and the names of their
// files in a data folder: one definition for the program that reads the
// tables and the tools that write them. A table is its records, each stored
// little-endian in the field order and size of its struct here, and one
// trailing record after them. The sura record's layout is also that of a
// navigation position.

#include <cstdint>
#include <string_view>

inline constexpr const char* kSuraTableFile = "sura table.bin";
inline constexpr const char* kPageTableFile = "page table.bin";
inline constexpr const char* kJuzTableFile = "juz table.bin";
inline constexpr const char* kQuarterTableFile = "quarter table.bin";
inline constexpr const char* kRecitationTableFile = "recitation table.bin"; // std::int32_t sura × 1000 + aya by id
// Beside the tables: std::uint16_t base letters of each section, by id − 1
// (ids 1-10595), with no trailing record.
inline constexpr const char* kSectionLettersFile = "section letters.bin";

struct SuraRecord {
    char name[12] = {};          // code page 1256, zero-padded
    std::uint16_t number = 0;    // 1-114
    std::uint16_t ayas = 0;
    std::uint16_t page = 0;      // where the sura starts, 1-604
    std::uint8_t line = 0;       // line of that page where it starts, 1-15; 0xFF for suras 1 and 2
    std::uint8_t makki = 0;      // 1 Makki, 0 Madani
    std::uint16_t juz = 0;       // 1-30
    std::uint8_t hizb = 0;       // 1-60
    std::uint8_t quarter = 0;    // of that hizb, 0-3

    // The name's bytes without the padding.
    std::string_view nameBytes() const
    {
        const std::string_view all(name, sizeof name);
        return all.substr(0, all.find('\0'));
    }

    bool operator==(const SuraRecord&) const = default;
};
static_assert(sizeof(SuraRecord) == 24);

struct PageRecord {
    std::uint8_t sura = 0;      // the first sura that begins on the page, or the one it continues
    std::uint8_t second = 0xFF; // a second sura that begins on the page, or 0xFF
    std::uint8_t third = 0xFF;  // a third, or 0xFF
    std::uint8_t juz = 0;       // in effect at the top of the page, 1-30

    bool operator==(const PageRecord&) const = default;
};
static_assert(sizeof(PageRecord) == 4);

struct JuzRecord {
    std::int16_t juz = 0;
    std::int16_t page = 0;
    std::int16_t sura = 0;
    std::int16_t aya = 0;

    bool operator==(const JuzRecord&) const = default;
};
static_assert(sizeof(JuzRecord) == 8);

struct QuarterRecord {
    std::uint8_t hizb = 0;    // 1-60
    std::uint8_t quarter = 0; // 0-3, 0 the hizb's start
    std::int16_t page = 0;
    std::int16_t aya = 0;
    std::int16_t sura = 0;

    bool operator==(const QuarterRecord&) const = default;
};
static_assert(sizeof(QuarterRecord) == 8);
