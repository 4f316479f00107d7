#pragma once
// QuranTables: the four Qur'an structure tables (suras, pages, juz,
// quarter-hizbs), read and checked once when made and then kept unchanged
// for the object's life: the main frame owns the one the program reads. Each
// look-up copies out a record or a value. An index outside its table throws
// std::out_of_range. The recitation segments are voxline's TableReader's.

#include "qindar/StructureRecords.h"

#include <QString>

#include <vector>

// A quarter-hizb by hizb (1-60) and quarter (0-3).
struct HizbQuarter {
    int hizb;
    int quarter;

    bool operator==(const HizbQuarter&) const = default;
};

class QuranTables {
public:
    static constexpr int kSuras = 114;
    static constexpr int kPages = 604;
    static constexpr int kJuz = 30;
    static constexpr int kQuarters = 240;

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

private:
    std::vector<SuraRecord> m_suras;
    std::vector<QString> m_suraNames;
    std::vector<PageRecord> m_pages;
    std::vector<JuzRecord> m_juz;
    std::vector<QuarterRecord> m_quarters;
};
