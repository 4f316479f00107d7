#pragma once
// QuranTables: the five Qur'an structure tables (suras, pages, juz,
// quarter-hizbs, recitation segments), read and checked once when made and
// then kept unchanged for the object's life: the main frame owns the one the
// program reads. Each look-up copies out a record or a value. An index
// outside its table throws std::out_of_range.

#include "qindar/StructureRecords.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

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

class QuranTables {
public:
    static constexpr int kSuras = 114;
    static constexpr int kPages = 604;
    static constexpr int kJuz = 30;
    static constexpr int kQuarters = 240;
    // Recitation ids 1 to kLastId; the last is the closing segment.
    static constexpr long kLastId = 10596;

    // Reads the tables ("sura table.bin" and the others) from `folder`, by
    // default the program's own resources. A table that is missing or not
    // what it must be throws std::runtime_error naming it.
    explicit QuranTables(const QString& folder = QStringLiteral(":/tables"));

    SuraRecord suraRecord(int suraIndex) const; // 0-113
    QString suraName(int suraIndex) const;
    PageRecord pageRecord(int pageIndex) const; // page − 1
    JuzRecord juzRecord(int juzIndex) const;    // juz − 1
    QuarterRecord quarterRecord(int hizb, int quarter) const; // 1-60, 0-3
    QuarterRecord quarterRecord(int index) const;             // 0-239

    // The index of the quarter in which page `page` (1-604) falls, by a
    // binary search of the quarters' start pages; where several quarters
    // start on the page, whichever the search meets first.
    int quarterOfPage(int page) const;
    HizbQuarter hizbQuarterOfPage(int page) const;

    // The first id of aya `firstAya` and the last id of aya `lastAya` of
    // sura `sura`; none when either aya has no id.
    std::optional<IdRange> recitationRange(int sura, int firstAya, int lastAya) const;

private:
    std::vector<SuraRecord> m_suras;
    std::vector<QString> m_suraNames;
    std::vector<PageRecord> m_pages;
    std::vector<JuzRecord> m_juz;
    std::vector<QuarterRecord> m_quarters;
    std::vector<std::int32_t> m_segments; // sura × 1000 + aya of ids 1 to kLastId
};
