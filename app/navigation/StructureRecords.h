#pragma once
// The records of the Qur'an structure tables, as the look-ups hand out
// copies of them. Each has the size and field order of its record in the
// table; the sura record's layout is also that of a navigation position.

#include <cstdint>

struct SuraRecord {
    char name[12];           // code page 1256, zero-padded
    std::uint16_t number;    // 1-114
    std::uint16_t ayas;
    std::uint16_t page;      // where the sura starts, 1-604
    std::uint8_t line;       // line of that page where it starts, 1-15; 0xFF for suras 1 and 2
    std::uint8_t makki;      // 1 Makki, 0 Madani
    std::uint16_t juz;       // 1-30
    std::uint8_t hizb;       // 1-60
    std::uint8_t quarter;    // of that hizb, 0-3

    bool operator==(const SuraRecord&) const = default;
};
static_assert(sizeof(SuraRecord) == 24);

struct PageRecord {
    std::uint8_t sura;   // the first sura that begins on the page, or the one it continues
    std::uint8_t second; // a second sura that begins on the page, or 0xFF
    std::uint8_t third;  // a third, or 0xFF
    std::uint8_t juz;    // in effect at the top of the page, 1-30

    bool operator==(const PageRecord&) const = default;
};
static_assert(sizeof(PageRecord) == 4);

struct JuzRecord {
    std::int16_t juz;
    std::int16_t page;
    std::int16_t sura;
    std::int16_t aya;

    bool operator==(const JuzRecord&) const = default;
};
static_assert(sizeof(JuzRecord) == 8);

struct QuarterRecord {
    std::uint8_t hizb;    // 1-60
    std::uint8_t quarter; // 0-3, 0 the hizb's start
    std::int16_t page;
    std::int16_t aya;
    std::int16_t sura;

    bool operator==(const QuarterRecord&) const = default;
};
static_assert(sizeof(QuarterRecord) == 8);

// A quarter-hizb by hizb (1-60) and quarter (0-3).
struct HizbQuarter {
    int hizb;
    int quarter;

    bool operator==(const HizbQuarter&) const = default;
};

// A run of recitation ids, both inclusive.
struct IdRange {
    long first;
    long last;

    bool operator==(const IdRange&) const = default;
};
