/*
 * Sorts the sura list by rearranging index strings while the records stay put. sortBy picks the
 * direction from the column's flag, updates the flags and exchanges entries wherever outOfOrder,
 * which looks both records up by their strings, says so.
 */
#include "IndexOrder.h"

#include <cstring>
#include <utility>

namespace {

// -1, 0 or 1 as a is below, equal to or above b.
template <typename T>
int compare(T a, T b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

} // namespace

std::vector<QString> countingEntries(int count)
{
    std::vector<QString> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(QString::number(i));
    return entries;
}

SuraOrder::SuraOrder(const std::vector<SuraRecord>& suras)
    : m_suras(suras), m_entries(countingEntries(static_cast<int>(suras.size())))
{
}

std::size_t SuraOrder::flagSlot(IndexColumn column)
{
    switch (column) {
    case IndexColumn::Name:
        return 0;
    case IndexColumn::Number:
    case IndexColumn::Page:
        return 1;
    case IndexColumn::AyaCount:
        return 2;
    case IndexColumn::Place:
        break;
    }
    return 3;
}

void SuraOrder::sortBy(IndexColumn column)
{
    const std::size_t own = flagSlot(column);
    // Read before the fill overwrites it. The number flag starts cleared because the list starts
    // in number order, so the first click on that column reverses it and puts sura 114 on top.
    const bool ascending = m_flags[own];
    m_flags.fill(true);
    m_flags[own] = !ascending;
    // A plain exchange sort: each position against every later one.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        for (std::size_t j = i + 1; j < m_entries.size(); ++j)
            if (outOfOrder(m_entries[i], m_entries[j], column, ascending))
                std::swap(m_entries[i], m_entries[j]);
}

bool SuraOrder::outOfOrder(const QString& first, const QString& second, IndexColumn column, bool ascending) const
{
    const SuraRecord& a = m_suras[static_cast<std::size_t>(first.toInt())];
    const SuraRecord& b = m_suras[static_cast<std::size_t>(second.toInt())];
    int order = 0;
    switch (column) {
    case IndexColumn::Name:
        // Compares the names' code page bytes over the whole field, not by any language's sorting
        // rules.
        order = compare(std::memcmp(a.name, b.name, sizeof a.name), 0);
        break;
    case IndexColumn::Number:
    case IndexColumn::Page:
        order = compare(a.number, b.number);
        break;
    case IndexColumn::AyaCount:
        order = compare(a.ayas, b.ayas);
        break;
    case IndexColumn::Place:
        // Only the grouping turns with the direction; inside a group the lower number comes first
        // either way.
        if (const int group = compare(a.makki, b.makki); group != 0)
            return ascending ? group > 0 : group < 0;
        return a.number > b.number;
    }
    return ascending ? order > 0 : order < 0;
}
