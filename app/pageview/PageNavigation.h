#pragma once
// Where the page view's navigation commands lead: by page (the page number
// field's rules), sura, juz, hizb and quarter-hizb, from the structure
// tables. Each answer is a destination, or none when the command does
// nothing from where the view stands.

#include "navigation/QuranTables.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace pageview {

// The page a typed page number commits to: an empty or non-numeric text is
// page 1, and a number outside 1-604 is clamped.
int committedPage(const QString& text);

// The page number field after a step of `delta` from page `n`: stepping past
// page 604 counts again from 0; none when the field stays (a result ≤ 0).
std::optional<int> steppedPage(int n, int delta);

// The odd (right-hand) page of the facing pair that holds `page`.
inline int oddPageOf(int page)
{
    return page % 2 == 1 ? page : page - 1;
}

// A place to move to: 1-based sura, page and juz; an aya to scroll to
// (0: none), or a fraction of the page to scroll to (negative: none).
struct Destination {
    int sura = 1;
    int page = 1;
    int juz = 1;
    int scrollSura = 0;
    int scrollAya = 0;
    double scrollFraction = -1;

    bool operator==(const Destination&) const = default;
};

class PageNavigation {
public:
    explicit PageNavigation(const QuranTables& tables) : m_tables(tables) {}

    // The start of a sura, scrolled to its line when it starts below the top
    // of a page from the fourth sura on.
    Destination startOfSura(int sura) const;
    // From sura `sura`, where page `shownPage` is the field's page (the even
    // page of a facing pair).
    std::optional<Destination> nextSura(int sura, bool facing, int shownPage) const;
    std::optional<Destination> previousSura(int sura, bool facing, int shownPage) const;

    Destination startOfJuz(int juz) const;
    // The juz after `juz` (30 wraps to 1), skipping one that starts on `page`.
    Destination nextJuz(int juz, int page) const;
    std::optional<Destination> previousJuz(int juz) const;

    // By the hizb and quarter of page `page`.
    Destination startOfHizb(int page) const;
    std::optional<Destination> nextHizb(int page) const;
    std::optional<Destination> previousHizb(int page) const;
    Destination startOfQuarter(int page) const;
    std::optional<Destination> nextQuarter(int page) const;
    std::optional<Destination> previousQuarter(int page) const;

    // The sura and juz at the top of page `page`.
    Destination atPage(int page) const;
    // The 1-based sura and aya of every aya that begins on page `page`, in
    // reading order (from the engine's aya table, loaded with the engine).
    std::vector<std::pair<int, int>> ayasOfPage(int page) const;

private:
    Destination atQuarter(int hizb, int quarter) const;

    const QuranTables& m_tables;
};

} // namespace pageview
