/*
 * Turns words into glyph runs in glyph units and sets them into lines. A text is cut at its
 * spaces, each word is shaped and scaled into a piece, and setLines packs the pieces into a
 * column; words that were shaped elsewhere join as pieces through quranPiece. Widths are rounded
 * once per piece, and breaking, slack and positions all add up those whole numbers, so a line's
 * sums stay exact.
 */
#include "Typesetter.h"

#include <algorithm>
#include <cmath>

namespace bookc {

namespace {

// Each position is rounded from its own product, so rounding errors do not build up along a word.
std::vector<SDFGlyph_> toGlyphUnits(const std::vector<mushafc::WordGlyph>& glyphs, double k, std::int16_t format)
{
    std::vector<SDFGlyph_> out;
    for (const mushafc::WordGlyph& g : glyphs)
        out.push_back({static_cast<std::uint16_t>(g.id), static_cast<std::int16_t>(std::lround(g.x * k)),
                       static_cast<std::int16_t>(std::lround(g.y * k)), format});
    return out;
}

// At size 150 an em is 1000 glyph units, so a font of 2000 units to the em gives a factor of 0.5.
double unitsPerFontUnit(const TextStyle& style)
{
    return style.emUnits() / style.shaper->unitsPerEm();
}

} // namespace

namespace {

// Latin letters and digits run left to right inside a right-to-left word;
// what stands between two of them joins their run.
bool leftToRight(char32_t c)
{
    // The second range is the Arabic-Indic digits, whose numbers also read left to right.
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')
        || (c >= 0x0660 && c <= 0x0669);
}

struct Run {
    std::u32string text;
    bool rightToLeft;
};

std::vector<Run> directionRuns(const std::u32string& word)
{
    std::vector<Run> runs;
    std::size_t i = 0;
    while (i < word.size()) {
        std::size_t end = i;
        if (leftToRight(word[i])) {
            // To the last left-to-right character before a right-to-left one.
            std::size_t last = i;
            // The scan stops at an Arabic character other than those digits, but the run ends
            // after the last left-to-right character seen. In "3.5)" the run is "3.5", and ")"
            // begins a right-to-left run.
            for (std::size_t k = i; k < word.size() && !(word[k] >= 0x0600 && word[k] <= 0x06FF && !leftToRight(word[k])); ++k)
                if (leftToRight(word[k]))
                    last = k;
            end = last + 1;
        } else {
            while (end < word.size() && !leftToRight(word[end]))
                ++end;
        }
        runs.push_back({word.substr(i, end - i), !leftToRight(word[i])});
        i = end;
    }
    return runs;
}

} // namespace

Piece shapePiece(const std::u32string& word, const TextStyle& style)
{
    // The runs in reading order stand from the right edge leftwards.
    std::vector<mushafc::MushafWord> shaped;
    std::int32_t total = 0;
    for (const Run& run : directionRuns(word)) {
        shaped.push_back(mushafc::shapeWord(run.text, *style.shaper, !run.rightToLeft));
        total += shaped.back().width;
    }
    const double k = unitsPerFontUnit(style);
    Piece piece{toBookText(word), {}, static_cast<int>(std::lround(total * k))};
    // The offset drops by a run's width before its glyphs move: runs of 300 and 200 font units
    // start at 200 and 0. Adding it before scaling keeps the joins between runs free of rounding.
    std::int32_t right = total;
    for (mushafc::MushafWord& run : shaped) {
        right -= run.width;
        for (mushafc::WordGlyph& g : run.glyphs)
            g.x += right;
        for (const SDFGlyph_& g : toGlyphUnits(run.glyphs, k, style.format))
            piece.glyphs.push_back(g);
    }
    return piece;
}

Piece quranPiece(const mushafc::MushafWord& word, const std::u32string& text, const TextStyle& style)
{
    const double k = unitsPerFontUnit(style);
    return {toBookText(text), toGlyphUnits(word.glyphs, k, style.format), static_cast<int>(std::lround(word.width * k))};
}

std::vector<std::u32string> splitWords(const std::u32string& text)
{
    std::vector<std::u32string> words;
    std::u32string word;
    // The index goes one past the end so that the last word is stored by the same branch. Leading,
    // trailing and repeated spaces give no empty words.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U' ') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word.push_back(text[i]);
        }
    }
    return words;
}

std::vector<Piece> shapeWords(const std::u32string& text, const TextStyle& style)
{
    std::vector<Piece> pieces;
    for (const std::u32string& word : splitWords(text))
        pieces.push_back(shapePiece(word, style));
    return pieces;
}

int spaceWidth(const TextStyle& style)
{
    const std::vector<mushafc::ShapedGlyph> space = style.shaper->shape(U" ", true);
    return static_cast<int>(std::lround(mushafc::Shaper::width(space) * unitsPerFontUnit(style)));
}

// The one style sets the spaces and line measures for all the pieces, even those shaped in another
// style. Line tops count from 0, and no pieces give no lines.
std::vector<writers::SdfLineOut> setLines(const std::vector<Piece>& pieces, const TextStyle& style, int width,
                                          Align align)
{
    const int space = spaceWidth(style);
    // Greedy breaking: [first, end) of each line.
    std::vector<std::pair<std::size_t, std::size_t>> breaks;
    std::size_t first = 0;
    while (first < pieces.size()) {
        // The first piece is taken whatever its width, so a word wider than the column gets its
        // own line and the loop moves on.
        std::size_t end = first + 1;
        int used = pieces[first].width;
        while (end < pieces.size() && used + space + pieces[end].width <= width) {
            used += space + pieces[end].width;
            ++end;
        }
        breaks.emplace_back(first, end);
        first = end;
    }
    std::vector<writers::SdfLineOut> lines;
    const int height = style.lineHeight();
    for (std::size_t l = 0; l < breaks.size(); ++l) {
        const auto [from, to] = breaks[l];
        int used = 0;
        for (std::size_t i = from; i < to; ++i)
            used += pieces[i].width + (i > from ? space : 0);
        const int gaps = static_cast<int>(to - from) - 1;
        const bool last = l + 1 == breaks.size();
        // A line holding one overwide word would make this negative, hence the floor of 0.
        const int slack = std::max(0, width - used);
        int extra = 0; // spread over the gaps when justifying
        int right = width;
        // Lines that match neither case keep their whole slack on the left. Centring halves it:
        // 800 used of 1000 puts the right edge at 900.
        if (align == Align::Justify && !last && gaps > 0)
            extra = slack;
        else if (align == Align::Centre)
            right = width - slack / 2;
        writers::SdfLineOut line;
        line.top = static_cast<std::int32_t>(l) * height;
        line.bottom = line.top + height;
        line.baseline = line.top + static_cast<int>(style.baselineEm * style.emUnits());
        for (std::size_t i = from; i < to; ++i) {
            const Piece& p = pieces[i];
            const int x = right - p.width;
            // An overwide word would start left of the column, and the unsigned field cannot hold
            // a negative position, so it starts at 0.
            line.words.push_back({p.text, p.glyphs, static_cast<std::uint16_t>(std::max(0, x)),
                                  static_cast<std::int16_t>(p.width)});
            // No space follows a line's last word; leaving here also keeps a one-word line from
            // dividing by zero gaps below.
            if (i + 1 == to)
                break;
            const int k = static_cast<int>(i - from);
            // Subtracting running quotients spreads the remainder without losing a unit: 10 over 3
            // gaps gives 3, 3 and 4, so a justified line ends exactly at the left edge.
            const int gap = space + extra * (k + 1) / gaps - extra * k / gaps;
            right = x - gap;
            line.words.push_back({" ", {}, static_cast<std::uint16_t>(std::max(0, right)), static_cast<std::int16_t>(gap)});
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace bookc
