#include "QuranTables.h"

#include "IndexCheck.h"

int QuranTables::quarterOfPage(int page) const
{
    navigation::requireWithin(page, 1, kPages, "page");
    auto startPage = [this](int index) { return m_quarters[static_cast<std::size_t>(index)].page; };

    // Eight halvings cover the 240 quarters; the search may stop one quarter
    // past the page's, which the step back after the loop mends.
    int low = 0;
    int high = kQuarters - 1;
    int middle = kQuarters / 2;
    for (int iteration = 0; iteration < 8; ++iteration) {
        if (startPage(middle) == page)
            break;
        if (page < startPage(middle))
            high = middle - 1;
        else
            low = middle + 1;
        middle = (low + high) / 2;
        if (high == low)
            break;
    }
    return startPage(middle) > page && middle > 0 ? middle - 1 : middle;
}

HizbQuarter QuranTables::hizbQuarterOfPage(int page) const
{
    const QuarterRecord& q = m_quarters[static_cast<std::size_t>(quarterOfPage(page))];
    return {q.hizb, q.quarter};
}
