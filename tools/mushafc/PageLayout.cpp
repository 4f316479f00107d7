#include "PageLayout.h"

#include "LayoutGeometry.h"
#include "LineKashidas.h"
#include "PauseSigns.h"

#include "qalora/QdfRecords.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mushafc {

namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();
// On a full line, spaces shrink as far as keeps this much paper between the
// ink of neighbouring words (font units, a tenth of the em).
constexpr double kLeastInkGap = 120;
// A loose line's slack costs this share of what the same slack costs when
// the spaces take it (the part that the kashidas cannot).
constexpr double kKashidaCost = 0.25;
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

// The least space between word `right` and its left neighbour `left`,
// glyph units: what keeps their ink kLeastInkGap apart, within the
// natural space and never below nothing.
double leastSpace(const MushafWord& right, const MushafWord& left, double k, double space)
{
    const double bearings = right.inkLeft + (left.width - left.inkRight);
    return std::clamp((kLeastInkGap - bearings) * k, 0.0, space);
}

// The width available to text line `index` of a run on `page`.
std::int32_t lineWidth(int page, int index)
{
    if (!opening(page))
        return geometry::kTextWidth;
    return geometry::kTextWidth - 2 * geometry::kOpeningInsets[page - 1][index];
}

// The best breaks of one run of text into each number of lines: best[l][j]
// is the least cost of setting its first j words on l lines.
struct RunBreaks {
    std::vector<std::vector<double>> best;
    std::vector<std::vector<int>> from;
    double cost(int lines) const { return best[static_cast<std::size_t>(lines)].back(); }
    // The first word of each of `lines` lines.
    std::vector<int> starts(int lines) const
    {
        std::vector<int> result(static_cast<std::size_t>(lines));
        for (int l = lines, j = static_cast<int>(best[0].size()) - 1; l > 0; --l) {
            j = from[static_cast<std::size_t>(l)][static_cast<std::size_t>(j)];
            result[static_cast<std::size_t>(l - 1)] = j;
        }
        return result;
    }
};

// Dynamic programming over the word breaks of a run, for up to `maxLines`
// lines starting at text line `firstLine`. A loose line costs a share of
// the square of its slack, plus the square of what its spaces must stretch
// after the kashidas have taken their share, over its spaces; a full line
// costs four times the square of what its spaces shrink, over its spaces.
// `joined[i]` keeps word i on the line of the word before it (an aya's end
// marker never starts a line).
RunBreaks breakRun(const PageItem& run, const LayoutInput& in, double k, int maxLines, int page, int firstLine)
{
    const int n = static_cast<int>(run.words.size());
    const double space = in.spaceWidth * k;
    const double tatweels = in.tatweelWidth * k * kMaxTatweels;
    std::vector<double> prefix(static_cast<std::size_t>(n + 1), 0);
    std::vector<double> stretchable(prefix.size(), 0);
    // least[j]: the least spaces among the first j words.
    std::vector<double> least(prefix.size(), 0);
    std::vector<bool> joined;
    for (int i = 0; i < n; ++i) {
        const MushafWord& w = *run.words[static_cast<std::size_t>(i)];
        if (i > 0)
            least[static_cast<std::size_t>(i + 1)] = least[static_cast<std::size_t>(i)] + leastSpace(*run.words[static_cast<std::size_t>(i - 1)], w, k, space);
        prefix[static_cast<std::size_t>(i + 1)] = prefix[static_cast<std::size_t>(i)] + std::lround(w.width * k);
        stretchable[static_cast<std::size_t>(i + 1)] = stretchable[static_cast<std::size_t>(i)] + (w.kashida.tier > 0 ? tatweels : 0);
        joined.push_back(w.ayaEnd() && i > 0);
    }
    auto cost = [&](int line, int from, int to) {
        const int gaps = to - from - 1;
        const double natural = prefix[static_cast<std::size_t>(to)] - prefix[static_cast<std::size_t>(from)] + gaps * space;
        const double room = lineWidth(page, firstLine + line);
        if (natural <= room) {
            // Convex in the slack, so that the page shares its slack out
            // rather than piling it on the lines past their kashidas.
            const double slack = room - natural;
            const double spaces = std::max(0.0, slack - (stretchable[static_cast<std::size_t>(to)] - stretchable[static_cast<std::size_t>(from)]));
            return kKashidaCost * slack * slack + spaces * spaces / std::max(gaps, 1);
        }
        // Words whose widths were rounded need a unit each to spare.
        const double tightest = prefix[static_cast<std::size_t>(to)] - prefix[static_cast<std::size_t>(from)]
            + least[static_cast<std::size_t>(to)] - least[static_cast<std::size_t>(from + 1)] + (to - from);
        if (tightest > room)
            return kInfinite;
        return 4 * (natural - room) * (natural - room) / gaps;
    };
    RunBreaks r;
    r.best.assign(static_cast<std::size_t>(maxLines + 1), std::vector<double>(static_cast<std::size_t>(n + 1), kInfinite));
    r.from.assign(r.best.size(), std::vector<int>(static_cast<std::size_t>(n + 1), -1));
    r.best[0][0] = 0;
    for (int l = 1; l <= maxLines; ++l)
        for (int j = l; j <= n; ++j)
            for (int i = std::max(l - 1, j - kMaxWordsPerLine); i < j; ++i) {
                if (joined[static_cast<std::size_t>(i)])
                    continue;
                const double before = r.best[static_cast<std::size_t>(l - 1)][static_cast<std::size_t>(i)];
                if (before == kInfinite)
                    continue;
                const double c = before + cost(l - 1, i, j);
                if (c < r.best[static_cast<std::size_t>(l)][static_cast<std::size_t>(j)]) {
                    r.best[static_cast<std::size_t>(l)][static_cast<std::size_t>(j)] = c;
                    r.from[static_cast<std::size_t>(l)][static_cast<std::size_t>(j)] = i;
                }
            }
    return r;
}

// Shares the page's text lines among its runs so that the whole page costs
// least: a run with more words than its share of the width may take a line
// from a looser one. False when no sharing fits.
bool shareLines(std::vector<PageItem*>& runs, const std::vector<RunBreaks>& breaks, int textLines)
{
    const std::size_t count = runs.size();
    // best[r][L]: the least cost of the first r runs on L lines.
    std::vector<std::vector<double>> best(count + 1, std::vector<double>(static_cast<std::size_t>(textLines + 1), kInfinite));
    std::vector<std::vector<int>> taken(best.size(), std::vector<int>(static_cast<std::size_t>(textLines + 1), 0));
    best[0][0] = 0;
    for (std::size_t r = 0; r < count; ++r) {
        const int most = static_cast<int>(breaks[r].best.size()) - 1;
        for (int used = 0; used <= textLines; ++used) {
            if (best[r][static_cast<std::size_t>(used)] == kInfinite)
                continue;
            for (int l = 1; l <= most && used + l <= textLines; ++l) {
                const double c = best[r][static_cast<std::size_t>(used)] + breaks[r].cost(l);
                if (c < best[r + 1][static_cast<std::size_t>(used + l)]) {
                    best[r + 1][static_cast<std::size_t>(used + l)] = c;
                    taken[r + 1][static_cast<std::size_t>(used + l)] = l;
                }
            }
        }
    }
    if (best[count][static_cast<std::size_t>(textLines)] == kInfinite)
        return false;
    for (std::size_t r = count, used = static_cast<std::size_t>(textLines); r > 0; --r) {
        runs[r - 1]->lines = taken[r][used];
        used -= static_cast<std::size_t>(runs[r - 1]->lines);
    }
    return true;
}

// Places words right to left across `room` from `left`: spread to fill it
// when `justifyWith` (the shaper that lengthens words by kashidas first,
// and then the spaces), centred at natural spacing otherwise.
LaidLine placeLine(LineKind kind, int sura, const std::vector<const MushafWord*>& words, double k, double space,
                   std::int32_t left, std::int32_t room, const Shaper* justifyWith)
{
    LaidLine line;
    line.kind = kind;
    line.sura = sura;
    double natural = 0;
    for (const MushafWord* w : words)
        natural += w->width * k;
    const int gaps = static_cast<int>(words.size()) - 1;
    std::vector<std::shared_ptr<const MushafWord>> lengthened(words.size());
    if (justifyWith && gaps > 0) {
        const Lengthening l = lengthenLine(words, room - natural - gaps * space, k, *justifyWith);
        lengthened = l.shapes;
        natural += l.taken;
    }
    // A line too full for natural spaces shrinks them whether it is
    // justified or centred, each by its share of what it can give, so
    // that the ink of neighbours stays evenly apart.
    std::vector<double> gap(words.size(), space);
    double right = left + room;
    if (gaps > 0 && natural + gaps * space > room) {
        std::vector<double> least;
        double give = 0;
        for (int g = 0; g < gaps; ++g) {
            least.push_back(leastSpace(*words[static_cast<std::size_t>(g)], *words[static_cast<std::size_t>(g + 1)], k, space));
            give += space - least.back();
        }
        const double share = give > 0 ? std::min(1.0, (natural + gaps * space - room) / give) : 1.0;
        for (int g = 0; g < gaps; ++g)
            gap[static_cast<std::size_t>(g)] = space - (space - least[static_cast<std::size_t>(g)]) * share;
    } else if (justifyWith && gaps > 0) {
        std::fill(gap.begin(), gap.end(), (room - natural) / gaps);
    } else {
        right = left + room - (room - natural - gaps * space) / 2;
    }
    // Both edges are rounded from the same running position, so rounding
    // never makes neighbours overlap.
    for (std::size_t i = 0; i < words.size(); ++i) {
        const MushafWord& shape = lengthened[i] ? *lengthened[i] : *words[i];
        const double width = shape.width * k;
        const auto x = static_cast<std::int32_t>(std::lround(right - width));
        line.words.push_back({words[i], x, static_cast<std::int32_t>(std::lround(right)) - x, lengthened[i]});
        right -= width + gap[i];
    }
    return line;
}

bool layOutPage(const LayoutInput& in, int page, double k, LaidPage& out)
{
    const double space = in.spaceWidth * k;
    std::vector<PageItem> items = planItems(in, page);
    std::vector<PageItem*> runs;
    int fixed = 0;
    for (PageItem& item : items) {
        if (item.kind == LineKind::Text && !item.oneLine) {
            runs.push_back(&item);
            continue;
        }
        // A run that keeps to its own line must fit it with tight spaces.
        if (item.kind == LineKind::Text && breakRun(item, in, k, 1, page, fixed).cost(1) == kInfinite)
            return false;
        ++fixed;
    }
    const int textLines = (opening(page) ? geometry::kOpeningLines : qdf::kLinesPerPage) - fixed;
    if (static_cast<int>(runs.size()) > textLines)
        throw SourceError("page " + std::to_string(page) + ": more runs of text than lines");
    // Only the opening pages have lines of different widths, and each has
    // one run, after its fixed lines.
    std::vector<RunBreaks> breaks;
    for (const PageItem* run : runs) {
        const int most = std::min<int>(textLines - static_cast<int>(runs.size()) + 1, static_cast<int>(run->words.size()));
        breaks.push_back(breakRun(*run, in, k, most, page, opening(page) ? fixed : 0));
    }
    if (!shareLines(runs, breaks, textLines))
        return false;

    out.page = page;
    out.lines.assign(qdf::kLinesPerPage, LaidLine{});
    int line = opening(page) ? geometry::kOpeningFirstLine : 0;
    if (opening(page)) {
        const int sura = (*in.ayas)[static_cast<std::size_t>((*in.pageStarts)[static_cast<std::size_t>(page - 1)])].sura;
        out.lines[geometry::kOpeningTitleLine] = placeLine(LineKind::SuraHeader, sura, {&(*in.suraHeaders)[static_cast<std::size_t>(sura - 1)]},
                                                           k, space, 0, geometry::kTextWidth, nullptr);
    }
    std::size_t run = 0;
    for (const PageItem& item : items) {
        if (item.kind == LineKind::SuraHeader) {
            out.lines[static_cast<std::size_t>(line++)] =
                placeLine(item.kind, item.sura, {&(*in.suraHeaders)[static_cast<std::size_t>(item.sura - 1)]}, k, space, 0,
                          geometry::kTextWidth, nullptr);
            continue;
        }
        if (item.kind == LineKind::Basmala) {
            std::vector<const MushafWord*> words;
            for (const MushafWord& w : *in.basmala)
                words.push_back(&w);
            out.lines[static_cast<std::size_t>(line++)] = placeLine(item.kind, item.sura, words, k, space, 0, geometry::kTextWidth, nullptr);
            continue;
        }
        const std::vector<int> starts = item.oneLine ? std::vector<int>{0} : breaks[run++].starts(item.lines);
        const int firstLine = line - (opening(page) ? geometry::kOpeningFirstLine : 0);
        for (int l = 0; l < item.lines; ++l) {
            const auto from = static_cast<std::size_t>(starts[static_cast<std::size_t>(l)]);
            const auto to = l + 1 < item.lines ? static_cast<std::size_t>(starts[static_cast<std::size_t>(l + 1)]) : item.words.size();
            const std::vector<const MushafWord*> words(item.words.begin() + static_cast<long>(from), item.words.begin() + static_cast<long>(to));
            const std::int32_t room = lineWidth(page, firstLine + l);
            out.lines[static_cast<std::size_t>(line++)] = placeLine(LineKind::Text, item.sura, words, k, space,
                                                                    (geometry::kTextWidth - room) / 2, room, opening(page) ? nullptr : in.shaper);
        }
    }
    clearPauseSigns(out);
    return true;
}

} // namespace

std::vector<LaidPage> layOutPages(const LayoutInput& in)
{
    std::vector<LaidPage> pages(qdf::kPages);
    for (int page = 1; page <= qdf::kPages; ++page) {
        LaidPage& laid = pages[static_cast<std::size_t>(page - 1)];
        bool done = false;
        for (int s = 0; s < kPageScaleCount && !done; ++s) {
            laid.scale = s;
            laid.k = in.baseScale * kPageScales[s];
            done = layOutPage(in, page, laid.k, laid);
        }
        if (!done)
            throw SourceError("page " + std::to_string(page) + ": the text does not fit its lines");
    }
    return pages;
}

} // namespace mushafc
