/*
 * Measures a compiled mushaf as the engine reads it back and prints a summary. measureFolder walks
 * every page, follows the source text through the words it finds, and gathers text sizes, spaces,
 * lengthened words and pause signs that meet the line above. printStats then only groups and
 * counts these figures. Spaces and widths are compared at each page's own text size, so a smaller
 * page isn't mistaken for a tighter one.
 */
#include "LayoutStats.h"

#include "LaidMushaf.h"

#include "qalora/CodePage1256.h"
#include "qalora/Qalora.h"

#include "pixkit/FileException.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace mushafc {

namespace {

bool isPauseSignClass(std::uint8_t cls)
{
    return cls >= 21 && cls <= 26;
}

// Counts the pause signs of `line` and those whose ink box meets an ink box
// of `above`; `scale` is glyph units per font unit on the page.
void countSigns(const QDFLineTree& line, const QDFLineTree* above, const Shaper& font, double scale, LayoutStats& stats)
{
    for (const QDFWordTree& word : line.words)
        for (const QDFGlyph_& sign : word.glyphs) {
            if (!isPauseSignClass(sign.cls))
                continue;
            ++stats.pauseSigns;
            if (!above)
                continue;
            const GlyphInk ink = font.ink(sign.index);
            const double left = word.word.x + sign.dx + ink.left * scale;
            const double right = word.word.x + sign.dx + ink.right * scale;
            // A height above this line's baseline: dy grows downwards and ink bounds upwards,
            // hence the opposite signs.
            const double top = -sign.dy + ink.top * scale;
            const double pitch = line.line.baseline - above->line.baseline;
            bool reaches = false;
            for (const QDFWordTree& w : above->words)
                for (const QDFGlyph_& g : w.glyphs) {
                    const GlyphInk a = font.ink(g.index);
                    // Glyphs without ink width are passed over, and boxes that only touch at the
                    // sides don't overlap. The glyph's lower edge is brought to this line's
                    // baseline: with a pitch of 2534 and ink reaching 400 below the upper baseline
                    // it lies at 2134, so a sign whose top is at 2200 reaches it.
                    if (a.right > a.left && w.word.x + g.dx + a.right * scale > left && w.word.x + g.dx + a.left * scale < right)
                        reaches = reaches || top >= pitch - (g.dy - a.bottom * scale);
                }
            // Counted once per sign, however many glyphs it meets.
            stats.signsReachingAbove += reaches ? 1 : 0;
        }
}

// The upper bounds of the buckets of the widest space, in natural spaces.
constexpr double kBounds[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};

std::string percent(double ratio)
{
    // Rounds to a tenth of a percent: 0.9537 gives 95.4 %.
    std::ostringstream s;
    s << std::round(ratio * 1000) / 10 << " %";
    return s.str();
}

} // namespace

LayoutStats measureFolder(const std::string& dir, const std::vector<MushafAya>& ayas, const Shaper& font)
{
    const Qalora engine(false, dir);
    // The text's words in order, with their natural widths.
    std::vector<std::pair<std::string, std::int32_t>> natural;
    // Converted to the code page in which the page tree holds its words, so the two can be
    // compared directly. The widths stay in font units.
    for (const MushafAya& aya : ayas)
        for (const MushafWord& w : aya.words)
            natural.emplace_back(toCodePage1256(w.text), w.width);
    // Runs on across lines and pages, since the text is matched as one sequence.
    std::size_t next = 0;
    const double baseSpace = static_cast<double>(Shaper::width(font.shape(U" ", true))) * kBaseEm / font.unitsPerEm();
    const auto& formats = Qalora::sm_QDFFormatPages;
    const double baseSize = formats.at(0).size;
    LayoutStats stats;
    for (int page = 1; page <= qdf::kPages; ++page) {
        const auto tree = engine.readPageTree(page);
        if (!tree)
            throw FileException(FileException::kCorruptFile, "Pages.qdf", "page " + std::to_string(page) + " is missing");
        const QDFBlockTree& main = tree->mainText();
        double size = 1.0;
        for (const QDFLineTree& line : main.lines)
            if (!line.words.empty() && !line.words.front().glyphs.empty()) {
                // The first glyph found speaks for the whole page; a page without glyphs keeps
                // 1.0.
                size = formats.at(line.words.front().glyphs.front().format).size / baseSize;
                break;
            }
        stats.pageSizes.push_back(size);
        const double em = kBaseEm * size;
        for (std::size_t l = 0; l < main.lines.size(); ++l) {
            const auto& words = main.lines[l].words;
            LineSpacing spacing{page, static_cast<int>(l) + 1, 0, 0};
            for (std::size_t w = 0; w < words.size(); ++w) {
                if (w > 0) {
                    // Words run right to left, so the gap is from the left edge of the previous
                    // word to the right edge of this one. With x at 5000 and then 4000 and a width
                    // of 700, it is 300.
                    const double gap = words[w - 1].word.x - (words[w].word.x + words[w].word.width);
                    spacing.widest = std::max(spacing.widest, gap / (baseSpace * size));
                }
                // The text's next word (titles and basmala lines are not
                // the text's), lengthened when it is wider than its natural
                // shape at the page's size (by more than rounding).
                const QDFWordTree& word = words[w];
                const std::string text(word.text.begin(), word.text.end());
                if (next < natural.size() && text == natural[next].first) {
                    // A word of 1000 font units in a font of 1000 per em is 1200 wide at full
                    // size, and counts as lengthened above 1202.
                    if (word.word.width > natural[next].second * em / font.unitsPerEm() + 2)
                        ++spacing.kashidas;
                    ++next;
                }
            }
            // A line of one word has no space to measure; leaving it out also leaves its kashidas
            // out of the totals.
            if (words.size() >= 2)
                stats.lines.push_back(spacing);
            // Pages 1 and 2, a page's first line and a line below an empty one have nothing to
            // compare with, but their signs are still counted.
            const bool textAbove = page > 2 && l > 0 && !main.lines[l - 1].words.empty();
            countSigns(main.lines[l], textAbove ? &main.lines[l - 1] : nullptr, font, em / font.unitsPerEm(), stats);
        }
    }
    // The position moves on only at a match, so this passes only if every word of the text occurs
    // in the pages in order, with other words allowed between.
    if (next != natural.size())
        throw FileException(FileException::kCorruptFile, "Pages.qdf", "the words of the text stop at word " + std::to_string(next + 1));
    return stats;
}

void printStats(const LayoutStats& stats, std::ostream& out)
{
    // Text sizes, largest first, with the pages set at each.
    std::map<double, std::vector<int>, std::greater<>> bySize;
    // Rounded so that sizes differing only by floating-point noise share one entry.
    for (std::size_t p = 0; p < stats.pageSizes.size(); ++p)
        bySize[std::round(stats.pageSizes[p] * 1000) / 1000].push_back(static_cast<int>(p) + 1);
    out << "text size (pages):\n";
    for (const auto& [size, pages] : bySize) {
        out << "  " << std::setw(7) << percent(size) << "  " << std::setw(3) << pages.size();
        if (size < 1.0) {
            out << ":";
            for (int p : pages)
                out << " " << p;
        }
        out << "\n";
    }

    // The extra bucket takes whatever lies above the last bound.
    std::vector<int> byWidest(std::size(kBounds) + 1, 0);
    std::map<int, int> byKashidas;
    int kashidas = 0;
    int wide = 0;
    const LineSpacing* widest = nullptr;
    for (const LineSpacing& line : stats.lines) {
        // A bound belongs to the bucket it closes: 1.25 falls in "1 - 1.25" and 1.3 in the next.
        // The small tolerance keeps rounding noise from pushing a value over its bound.
        const auto bucket = std::find_if(std::begin(kBounds), std::end(kBounds), [&](double b) { return line.widest <= b + 1e-9; });
        ++byWidest[static_cast<std::size_t>(bucket - std::begin(kBounds))];
        ++byKashidas[line.kashidas];
        kashidas += line.kashidas;
        // The same limit as a bucket bound, so this total equals the last three buckets together.
        wide += line.widest > 2.5 + 1e-9 ? 1 : 0;
        // On a tie the earliest line is kept.
        if (!widest || line.widest > widest->widest)
            widest = &line;
    }
    out << "widest space over the natural space (" << stats.lines.size() << " lines):\n";
    for (std::size_t b = 0; b < byWidest.size(); ++b) {
        std::ostringstream range;
        if (b == 0)
            range << "<= " << kBounds[0];
        else if (b < std::size(kBounds))
            range << kBounds[b - 1] << " - " << kBounds[b];
        else
            range << "> " << kBounds[b - 1];
        out << "  " << std::setw(12) << range.str() << "  " << std::setw(5) << byWidest[b] << "\n";
    }
    if (widest)
        out << "  widest: " << std::setprecision(3) << widest->widest << " on page " << widest->page << " line " << widest->line << "\n";
    out << "pause signs: " << stats.pauseSigns << ", " << stats.signsReachingAbove << " of them reaching an ink box of the line above\n";
    out << "kashidas: " << kashidas << "; lines by the kashidas they hold:";
    for (const auto& [count, lines] : byKashidas)
        out << " " << count << ": " << lines << ";";
    out << "\n";
    // The counts overlap: a page below 85 % is also among those below 100 %.
    const auto below = [&](double size) {
        return std::count_if(stats.pageSizes.begin(), stats.pageSizes.end(), [&](double s) { return s < size - 1e-9; });
    };
    // Without lines the share is 0 rather than a division by zero.
    const double share = stats.lines.empty() ? 0 : 100.0 * wide / static_cast<double>(stats.lines.size());
    out << "text size: " << below(1.0) << " pages below 100 %, " << below(0.85) << " below 85 %; widest space over 2.5 × natural: "
        << std::fixed << std::setprecision(1) << share << " % of lines\n";
}

} // namespace mushafc
