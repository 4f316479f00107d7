/*
 * Turns a navigation command into a destination by looking up the structure tables, without
 * touching the view. Suras, pages and juz are 1-based here while the sura, page and juz records
 * are read by 0-based index, hence the many subtractions of one. Commands that can run off an end
 * return nothing there, except the juz step, which wraps. The facing-pages branches reason from
 * the pages on show rather than from the current sura alone.
 */
#include "PageNavigation.h"

#include "qalora/Qalora.h"

namespace pageview {

namespace {

constexpr int kPages = 604;
constexpr int kSuras = 114;
constexpr int kJuz = 30;
constexpr int kHizbs = 60;

} // namespace

int committedPage(const QString& text)
{
    bool number = false;
    // Text that is not a number, or one too large for an int, gives page 1, while "0" is clamped
    // to 1 and "700" to 604.
    const int n = text.trimmed().toInt(&number);
    if (!number)
        return 1;
    return std::clamp(n, 1, kPages);
}

std::optional<int> steppedPage(int n, int delta)
{
    // From 604 a step of 1 gives 1 and a step of 2 gives 2; from 2 a step of -2 gives 0, so the
    // field stays.
    if (n + delta > kPages)
        n = 0;
    if (n + delta > 0)
        return n + delta;
    return std::nullopt;
}

Destination PageNavigation::atPage(int page) const
{
    const PageRecord r = m_tables.pageRecord(page - 1);
    return {r.sura, page, r.juz};
}

std::vector<std::pair<int, int>> PageNavigation::ayasOfPage(int page) const
{
    std::vector<std::pair<int, int>> ayas;
    // From the sura at the top of the page on, until an aya begins past it.
    for (int sura = m_tables.pageRecord(page - 1).sura; sura >= 1 && sura <= kSuras; ++sura) {
        const int count = m_tables.suraRecord(sura - 1).ayas;
        for (int aya = 1; aya <= count; ++aya) {
            // Starts at 0, which matches no page, so an aya whose page is not filled in is passed
            // over.
            short at = 0;
            short line = 0;
            Qalora::getIyaInfo(static_cast<short>(sura), static_cast<short>(aya), &at, &line);
            // Ayas are visited in reading order, so the first one past the page ends the search
            // through the suras.
            if (at > page)
                return ayas;
            if (at == page)
                ayas.emplace_back(sura, aya);
        }
    }
    return ayas;
}

Destination PageNavigation::startOfSura(int sura) const
{
    const SuraRecord r = m_tables.suraRecord(sura - 1);
    Destination d{sura, r.page, r.juz};
    if (r.line != 0xFF && r.line > 1 && sura > 3)
        d.scrollFraction = (r.line - 1.4) / 14;
    return d;
}

std::optional<Destination> PageNavigation::nextSura(int sura, bool facing, int shownPage) const
{
    if (!facing)
        return sura < kSuras ? std::optional(startOfSura(sura + 1)) : std::nullopt;
    // Past the last sura that begins on the pages shown.
    const PageRecord r = m_tables.pageRecord(shownPage - 1);
    // A value above 114 in second or third means that there is no such sura on the page, so the
    // last valid one of the three is taken.
    const int last = r.third <= kSuras ? r.third : (r.second <= kSuras ? r.second : r.sura);
    if (last + 1 > kSuras)
        return std::nullopt;
    // The records are 0-based, so index `last` is the sura after `last`.
    const SuraRecord next = m_tables.suraRecord(last);
    return Destination{last + 1, next.page, next.juz};
}

std::optional<Destination> PageNavigation::previousSura(int sura, bool facing, int shownPage) const
{
    if (!facing)
        return sura > 1 ? std::optional(startOfSura(sura - 1)) : std::nullopt;
    if (sura < 3)
        return std::nullopt;
    const SuraRecord previous = m_tables.suraRecord(sura - 2);
    if (previous.page != shownPage - 1)
        return Destination{sura - 1, previous.page, previous.juz};
    // The previous sura starts on the right-hand page shown: step back over
    // that page to the sura at the start of the page where the sura before
    // the page's first begins.
    const int s1 = m_tables.pageRecord(shownPage - 2).sura;
    // The number s1 is the sura at the top of the right-hand page, q the page where the sura
    // before it begins, and s2 the sura at the top of that page.
    const int q = m_tables.suraRecord(s1 - 2).page;
    const int s2 = m_tables.pageRecord(q - 1).sura;
    const SuraRecord target = m_tables.suraRecord(s2 - 1);
    return Destination{s2, target.page, target.juz};
}

Destination PageNavigation::startOfJuz(int juz) const
{
    const JuzRecord r = m_tables.juzRecord(juz - 1);
    return {r.sura, r.page, juz, r.sura, r.aya};
}

Destination PageNavigation::nextJuz(int juz, int page) const
{
    // Juz 29 gives 30 and juz 30 gives 1. The second step uses the same wrap, so that the command
    // leaves a page on which the next juz already begins.
    int next = juz % kJuz + 1;
    if (m_tables.juzRecord(next - 1).page == page)
        next = next % kJuz + 1;
    return startOfJuz(next);
}

std::optional<Destination> PageNavigation::previousJuz(int juz) const
{
    return juz > 1 ? std::optional(startOfJuz(juz - 1)) : std::nullopt;
}

Destination PageNavigation::atQuarter(int hizb, int quarter) const
{
    // Quarters count from 0 to 3 within a hizb. Hizbs 1 and 2 give juz 1, hizb 3 gives juz 2 and
    // hizb 60 gives juz 30.
    const QuarterRecord r = m_tables.quarterRecord(hizb, quarter);
    // Two hizbs make a juz.
    return {r.sura, r.page, (hizb - 1) / 2 + 1, r.sura, r.aya};
}

Destination PageNavigation::startOfHizb(int page) const
{
    return atQuarter(m_tables.hizbQuarterOfPage(page).hizb, 0);
}

std::optional<Destination> PageNavigation::nextHizb(int page) const
{
    const int hizb = m_tables.hizbQuarterOfPage(page).hizb;
    return hizb < kHizbs ? std::optional(atQuarter(hizb + 1, 0)) : std::nullopt;
}

std::optional<Destination> PageNavigation::previousHizb(int page) const
{
    const int hizb = m_tables.hizbQuarterOfPage(page).hizb;
    return hizb > 1 ? std::optional(atQuarter(hizb - 1, 0)) : std::nullopt;
}

Destination PageNavigation::startOfQuarter(int page) const
{
    const HizbQuarter at = m_tables.hizbQuarterOfPage(page);
    return atQuarter(at.hizb, at.quarter);
}

std::optional<Destination> PageNavigation::nextQuarter(int page) const
{
    const HizbQuarter at = m_tables.hizbQuarterOfPage(page);
    if (at.hizb == kHizbs && at.quarter == 3)
        return std::nullopt;
    // Quarter 3 of hizb 5 leads to quarter 0 of hizb 6.
    return at.quarter == 3 ? atQuarter(at.hizb + 1, 0) : atQuarter(at.hizb, at.quarter + 1);
}

std::optional<Destination> PageNavigation::previousQuarter(int page) const
{
    const HizbQuarter at = m_tables.hizbQuarterOfPage(page);
    if (at.hizb == 1 && at.quarter == 0)
        return std::nullopt;
    // The reverse carry: quarter 0 of hizb 5 leads back to quarter 3 of hizb 4.
    return at.quarter == 0 ? atQuarter(at.hizb - 1, 3) : atQuarter(at.hizb, at.quarter - 1);
}

} // namespace pageview
