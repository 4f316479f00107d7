#pragma once
// Where the index and the go-to dialogs send the page view: a position in
// which every field left at −1 stays as it is, and the scroll that brings an
// aya's line into view.

#include <functional>
#include <optional>

struct ViewPosition {
    int suraIndex = -1; // 0-113
    int page = -1;      // 1-604
    int juzIndex = -1;  // 0-29, in the page layouts
    int ayaIndex = -1;  // 0-based in its sura, in the one-aya layout

    bool operator==(const ViewPosition&) const = default;
};

struct NavigationTarget {
    ViewPosition position;
    std::optional<double> scrollFraction; // of the page's height, when an aya's line is known

    bool operator==(const NavigationTarget&) const = default;
};

// Whether the view shows pages or one aya: the one-aya layout takes an aya
// where the page layouts take a juz.
enum class ViewLayout { Pages, OneAya };

// The 1-based page and line (1-15) where an aya begins, as the page engine
// tells them.
struct AyaPlace {
    int page;
    int line;
};

// The page engine's look-up of sura and aya (both 1-based).
using AyaLocator = std::function<AyaPlace(int sura, int aya)>;
// Hands a confirmed choice to the page view.
using Navigate = std::function<void(const NavigationTarget&)>;

// The scroll that sets line `line` of a page near the top of the view.
inline double scrollFractionOfLine(int line)
{
    return (line - 1.2) / 15;
}
