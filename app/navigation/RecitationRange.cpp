/*
 * Finds the recitation ids of a run of ayas within one sura by searching the segment list for the
 * run's two ends.
 */
#include "QuranTables.h"

#include <algorithm>

std::optional<IdRange> QuranTables::recitationRange(int sura, int firstAya, int lastAya) const
{
    const auto first = std::find(m_segments.begin(), m_segments.end(), sura * 1000 + firstAya);
    const auto last = std::find(m_segments.rbegin(), m_segments.rend(), sura * 1000 + lastAya);
    if (first == m_segments.end() || last == m_segments.rend())
        return std::nullopt;
    // Both ids count from 1. With matches at indexes 4 and 6 of ten, the first is 4 + 1 = 5, and
    // rend() - last is already 7.
    return IdRange{static_cast<long>(first - m_segments.begin()) + 1, static_cast<long>(m_segments.rend() - last)};
}
