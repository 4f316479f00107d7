#include "Typesetter.h"

#include <algorithm>
#include <cmath>

namespace bookc {

namespace {

std::vector<SDFGlyph_> toGlyphUnits(const std::vector<mushafc::WordGlyph>& glyphs, double k, std::int16_t format)
{
    std::vector<SDFGlyph_> out;
    for (const mushafc::WordGlyph& g : glyphs)
        out.push_back({static_cast<std::uint16_t>(g.id), static_cast<std::int16_t>(std::lround(g.x * k)),
                       static_cast<std::int16_t>(std::lround(g.y * k)), format});
    return out;
}

double unitsPerFontUnit(const TextStyle& style)
{
    return style.emUnits() / style.shaper->unitsPerEm();
}

} // namespace

Piece shapePiece(const std::u32string& word, const TextStyle& style)
{
    // A word without Arabic letters (a number) runs left to right.
    const bool arabic = std::any_of(word.begin(), word.end(), [](char32_t c) {
        return (c >= 0x0621 && c <= 0x064A) || (c >= 0x0671 && c <= 0x06D3);
    });
    const mushafc::MushafWord shaped = mushafc::shapeWord(word, *style.shaper, !arabic);
    const double k = unitsPerFontUnit(style);
    return {toBookText(word), toGlyphUnits(shaped.glyphs, k, style.format),
            static_cast<int>(std::lround(shaped.width * k))};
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

std::vector<writers::SdfLineOut> setLines(const std::vector<Piece>& pieces, const TextStyle& style, int width,
                                          Align align)
{
    const int space = spaceWidth(style);
    // Greedy breaking: [first, end) of each line.
    std::vector<std::pair<std::size_t, std::size_t>> breaks;
    std::size_t first = 0;
    while (first < pieces.size()) {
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
        const int slack = std::max(0, width - used);
        int extra = 0; // spread over the gaps when justifying
        int right = width;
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
            line.words.push_back({p.text, p.glyphs, static_cast<std::uint16_t>(std::max(0, x)),
                                  static_cast<std::int16_t>(p.width)});
            if (i + 1 == to)
                break;
            const int k = static_cast<int>(i - from);
            const int gap = space + extra * (k + 1) / gaps - extra * k / gaps;
            right = x - gap;
            line.words.push_back({" ", {}, static_cast<std::uint16_t>(std::max(0, right)), static_cast<std::int16_t>(gap)});
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace bookc
