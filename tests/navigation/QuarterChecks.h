#pragma once
// The property that the quarter-of-page search must keep on any tables: for
// every page, the quarter it finds starts on the same page as the last
// quarter that starts at or before the page (when several quarters start on
// one page the search may meet any of them).

#include "navigation/QuranTables.h"

#include <gtest/gtest.h>

inline void expectQuarterOfEveryPage(const QuranTables& tables)
{
    int last = 0; // the last quarter starting at or before the page
    for (int page = 1; page <= QuranTables::kPages; ++page) {
        while (last + 1 < QuranTables::kQuarters && tables.quarterRecord(last + 1).page <= page)
            ++last;
        const int found = tables.quarterOfPage(page);
        ASSERT_GE(found, 0) << "page " << page;
        ASSERT_LT(found, QuranTables::kQuarters) << "page " << page;
        const QuarterRecord q = tables.quarterRecord(found);
        EXPECT_EQ(q.page, tables.quarterRecord(last).page) << "page " << page << " found quarter " << found;
        EXPECT_EQ(tables.hizbQuarterOfPage(page), (HizbQuarter{q.hizb, q.quarter})) << "page " << page;
    }
}
