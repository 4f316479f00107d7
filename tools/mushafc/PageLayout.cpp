#include "PageLayout.h"

#include "LayoutGeometry.h"

#include "qalora/QdfRecords.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mushafc {

namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();
// Spaces may shrink to this share of their width on a full line.
constexpr double kShrinkableSpace = 0.5;
// Longest line considered by the line breaker, in words.
constexpr int kMaxWordsPerLine = 40;

struct PageItem {
    LineKind kind = LineKind::Text;
    int sura = 0;
    std::vector<const MushafWord*> words; // of a text run
    int lines = 0;
    bool oneLine = false; // a run that keeps to one line of its own
};

bool opening(int page)
{
    return page <= 2;
}

// The page's sura headers, basmala lines and runs of text, in order.
std::vector<PageItem> planItems(const LayoutInput& in, int page)
{
    const std::vector<MushafAya>& ayas = *in.ayas;
    const int first = (*in.pageStarts)[static_cast<std::size_t>(page - 1)];
    const int end = page < qdf::kPages ? (*in.pageStarts)[static_cast<std::size_t>(page)] : qdf::kAyas;
    std::vector<PageItem> items;
    for (int flat = first; flat < end; ++flat) {
        const MushafAya& aya = ayas[static_cast<std::size_t>(flat)];
        // The opening pages carry their sura's title in their frame's
        // cartouche (laid out apart); page 2 opens its frame with the
        // basmala (on page 1 it is the first aya).
        if (aya.aya == 1) {
            if (!opening(page))
                items.push_back({LineKind::SuraHeader, aya.sura, {}, 1});
            if (aya.sura != 1 && aya.sura != 9)
                items.push_back({LineKind::Basmala, aya.sura, {}, 1});
        }
        if (items.empty() || items.back().kind != LineKind::Text || items.back().oneLine)
            items.push_back({LineKind::Text, aya.sura, {}, 0});
        for (const MushafWord& w : aya.words)
            items.back().words.push_back(&w);
        // The opening sura's basmala is its first aya, whole on the first line.
        if (aya.sura == 1 && aya.aya == 1) {
            items.back().oneLine = true;
            items.back().lines = 1;
        }
    }
    return items;
}

std::int32_t naturalWidth(const std::vector<const MushafWord*>& words)
{
    std::int32_t total = 0;
    for (const MushafWord* w : words)
        total += w->width;
    return total;
}

// Shares the page's text lines among its runs by their natural widths.
void shareLines(std::vector<PageItem>& items, int textLines, int page)
{
    std::vector<PageItem*> runs;
    double total = 0;
    for (PageItem& item : items)
        if (item.kind == LineKind::Text && !item.oneLine) {
            runs.push_back(&item);
            total += naturalWidth(item.words);
        }
    if (static_cast<int>(runs.size()) > textLines)
        throw SourceError("page " + std::to_string(page) + ": more runs of text than lines");
    int given = 0;
    std::vector<std::pair<double, PageItem*>> remainders;
    for (PageItem* run : runs) {
        const double share = textLines * naturalWidth(run->words) / total;
        run->lines = std::max(1, static_cast<int>(share));
        run->lines = std::min<int>(run->lines, static_cast<int>(run->words.size()));
        given += run->lines;
        remainders.emplace_back(share - run->lines, run);
    }
    std::sort(remainders.begin(), remainders.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; given < textLines; i = (i + 1) % remainders.size()) {
        PageItem* run = remainders[i].second;
        if (run->lines < static_cast<int>(run->words.size())) {
            ++run->lines;
            ++given;
        }
    }
    while (given > textLines) {
        auto widest = std::max_element(runs.begin(), runs.end(), [](PageItem* a, PageItem* b) { return a->lines < b->lines; });
        --(*widest)->lines;
        --given;
    }
}

std::vector<PageItem> planPage(const LayoutInput& in, int page)
{
    std::vector<PageItem> items = planItems(in, page);
    int fixed = 0;
    for (const PageItem& item : items)
        fixed += item.kind == LineKind::Text && !item.oneLine ? 0 : 1;
    const int textLines = (opening(page) ? geometry::kOpeningLines : qdf::kLinesPerPage) - fixed;
    shareLines(items, textLines, page);
    return items;
}

// The width available to text line `index` of a run on `page`.
std::int32_t lineWidth(int page, int index)
{
    if (!opening(page))
        return geometry::kTextWidth;
    return geometry::kTextWidth - 2 * geometry::kOpeningInsets[page - 1][index];
}

struct Breaks {
    std::vector<int> starts; // the first word of each line
    bool ok = false;
};

// `joined[i]` keeps word i on the line of the word before it (an aya's end
// marker never starts a line).
Breaks breakLines(const std::vector<std::int32_t>& widths, const std::vector<bool>& joined, double space, int lines,
                  int page, int firstLine)
{
    const int n = static_cast<int>(widths.size());
    std::vector<double> prefix(static_cast<std::size_t>(n + 1), 0);
    for (int i = 0; i < n; ++i)
        prefix[static_cast<std::size_t>(i + 1)] = prefix[static_cast<std::size_t>(i)] + widths[static_cast<std::size_t>(i)];
    auto cost = [&](int line, int from, int to) {
        const int count = to - from;
        const double natural = prefix[static_cast<std::size_t>(to)] - prefix[static_cast<std::size_t>(from)] + (count - 1) * space;
        const double room = lineWidth(page, firstLine + line);
        if (natural <= room)
            return (room - natural) * (room - natural);
        if (opening(page) || natural - (count - 1) * space * kShrinkableSpace > room)
            return kInfinite;
        return 4 * (natural - room) * (natural - room);
    };
    std::vector<std::vector<double>> best(static_cast<std::size_t>(lines + 1), std::vector<double>(static_cast<std::size_t>(n + 1), kInfinite));
    std::vector<std::vector<int>> from(best.size(), std::vector<int>(static_cast<std::size_t>(n + 1), -1));
    best[0][0] = 0;
    for (int l = 1; l <= lines; ++l)
        for (int j = l; j <= n; ++j)
            for (int i = std::max(l - 1, j - kMaxWordsPerLine); i < j; ++i) {
                if (joined[static_cast<std::size_t>(i)])
                    continue;
                const double before = best[static_cast<std::size_t>(l - 1)][static_cast<std::size_t>(i)];
                if (before == kInfinite)
                    continue;
                const double c = before + cost(l - 1, i, j);
                if (c < best[static_cast<std::size_t>(l)][static_cast<std::size_t>(j)]) {
                    best[static_cast<std::size_t>(l)][static_cast<std::size_t>(j)] = c;
                    from[static_cast<std::size_t>(l)][static_cast<std::size_t>(j)] = i;
                }
            }
    Breaks result;
    if (best[static_cast<std::size_t>(lines)][static_cast<std::size_t>(n)] == kInfinite)
        return result;
    result.starts.resize(static_cast<std::size_t>(lines));
    for (int l = lines, j = n; l > 0; --l) {
        j = from[static_cast<std::size_t>(l)][static_cast<std::size_t>(j)];
        result.starts[static_cast<std::size_t>(l - 1)] = j;
    }
    result.ok = true;
    return result;
}

// Places words right to left across `room`, starting at `right`: spread to
// fill it when `justify`, centred at natural spacing otherwise.
LaidLine placeLine(LineKind kind, int sura, const std::vector<const MushafWord*>& words, double k, double space,
                   std::int32_t left, std::int32_t room, bool justify)
{
    LaidLine line;
    line.kind = kind;
    line.sura = sura;
    double natural = 0;
    for (const MushafWord* w : words)
        natural += w->width * k;
    const int gaps = static_cast<int>(words.size()) - 1;
    double gap = space;
    double right = left + room;
    if (justify && gaps > 0)
        gap = (room - natural) / gaps;
    else
        right = left + room - (room - natural - gaps * space) / 2;
    // Both edges are rounded from the same running position, so rounding
    // never makes neighbours overlap.
    for (const MushafWord* w : words) {
        const double width = w->width * k;
        const auto x = static_cast<std::int32_t>(std::lround(right - width));
        line.words.push_back({w, x, static_cast<std::int32_t>(std::lround(right)) - x});
        right -= width + gap;
    }
    return line;
}

// The largest glyph units per font unit at which the page's text fits its
// lines with spaces shrunk to half.
double fittingScale(const LayoutInput& in, int page)
{
    double k = kInfinite;
    for (const PageItem& item : planPage(in, page)) {
        if (item.kind != LineKind::Text)
            continue;
        double room = 0;
        for (int l = 0; l < item.lines; ++l)
            room += lineWidth(page, l);
        const double shrink = opening(page) ? 1.0 : kShrinkableSpace;
        const double need = naturalWidth(item.words) + (static_cast<double>(item.words.size()) - item.lines) * in.spaceWidth * shrink;
        k = std::min(k, room / need);
    }
    return k;
}

bool layOutPage(const LayoutInput& in, int page, double k, LaidPage& out)
{
    const double space = in.spaceWidth * k;
    out.page = page;
    out.lines.assign(qdf::kLinesPerPage, LaidLine{});
    int line = opening(page) ? geometry::kOpeningFirstLine : 0;
    if (opening(page)) {
        const int sura = (*in.ayas)[static_cast<std::size_t>((*in.pageStarts)[static_cast<std::size_t>(page - 1)])].sura;
        out.lines[geometry::kOpeningTitleLine] = placeLine(LineKind::SuraHeader, sura, {&(*in.suraHeaders)[static_cast<std::size_t>(sura - 1)]},
                                                           k, space, 0, geometry::kTextWidth, false);
    }
    for (const PageItem& item : planPage(in, page)) {
        if (item.kind == LineKind::SuraHeader) {
            out.lines[static_cast<std::size_t>(line++)] =
                placeLine(item.kind, item.sura, {&(*in.suraHeaders)[static_cast<std::size_t>(item.sura - 1)]}, k, space, 0,
                          geometry::kTextWidth, false);
            continue;
        }
        if (item.kind == LineKind::Basmala) {
            std::vector<const MushafWord*> words;
            for (const MushafWord& w : *in.basmala)
                words.push_back(&w);
            out.lines[static_cast<std::size_t>(line++)] = placeLine(item.kind, item.sura, words, k, space, 0, geometry::kTextWidth, false);
            continue;
        }
        std::vector<std::int32_t> widths;
        std::vector<bool> joined;
        for (const MushafWord* w : item.words) {
            widths.push_back(static_cast<std::int32_t>(std::lround(w->width * k)));
            joined.push_back(w->ayaEnd() && !joined.empty());
        }
        const int firstLine = line - (opening(page) ? geometry::kOpeningFirstLine : 0);
        const Breaks breaks = breakLines(widths, joined, space, item.lines, page, firstLine);
        if (!breaks.ok)
            return false;
        for (int l = 0; l < item.lines; ++l) {
            const auto from = static_cast<std::size_t>(breaks.starts[static_cast<std::size_t>(l)]);
            const auto to = l + 1 < item.lines ? static_cast<std::size_t>(breaks.starts[static_cast<std::size_t>(l + 1)]) : item.words.size();
            const std::vector<const MushafWord*> words(item.words.begin() + static_cast<long>(from), item.words.begin() + static_cast<long>(to));
            const std::int32_t room = lineWidth(page, firstLine + l);
            out.lines[static_cast<std::size_t>(line++)] =
                placeLine(LineKind::Text, item.sura, words, k, space, (geometry::kTextWidth - room) / 2, room, !opening(page));
        }
    }
    return true;
}

} // namespace

std::vector<LaidPage> layOutPages(const LayoutInput& in)
{
    std::vector<LaidPage> pages(qdf::kPages);
    for (int page = 1; page <= qdf::kPages; ++page) {
        LaidPage& laid = pages[static_cast<std::size_t>(page - 1)];
        const double fits = fittingScale(in, page);
        bool done = false;
        for (int s = 0; s < kPageScaleCount && !done; ++s) {
            const double k = in.baseScale * kPageScales[s];
            // Words come whole, so a page needs a little room to spare.
            if (k > fits * 0.97)
                continue;
            laid.scale = s;
            laid.k = k;
            done = layOutPage(in, page, k, laid);
        }
        if (!done)
            throw SourceError("page " + std::to_string(page) + ": the text does not fit its lines");
    }
    return pages;
}

} // namespace mushafc
