#pragma once
// SuraOrder: the order in which the index lists the suras: 114 short decimal
// strings ("0" to "113"), each naming a sura index, and a direction flag per
// column. Sorting rearranges the strings and never the records.

#include "qindar/StructureRecords.h"

#include <QString>

#include <array>
#include <vector>

enum class IndexColumn { Name, Number, AyaCount, Page, Place };

class SuraOrder {
public:
    // `suras` must outlive the order.
    explicit SuraOrder(const std::vector<SuraRecord>& suras);

    // A click on a column's button: every other column's flag goes back to
    // 1; a flag of 1 is cleared and sorts ascending, a flag of 0 is set and
    // sorts descending. The page column shares the number column's flag and
    // sorts by sura number, which is start-page order. The place column
    // puts the Madani suras first in ascending order, and keeps each group
    // in sura order whichever the direction.
    void sortBy(IndexColumn column);

    const std::vector<QString>& entries() const { return m_entries; }
    bool flag(IndexColumn column) const { return m_flags[flagSlot(column)]; }

private:
    // Name, number (and page), aya count, place.
    static std::size_t flagSlot(IndexColumn column);
    bool outOfOrder(const QString& first, const QString& second, IndexColumn column, bool ascending) const;

    const std::vector<SuraRecord>& m_suras;
    std::vector<QString> m_entries;
    std::array<bool, 4> m_flags{true, false, true, true};
};

// "0" to "count − 1", the index's initial order of `count` entries.
std::vector<QString> countingEntries(int count);
