#include "Kashida.h"

#include <algorithm>

namespace mushafc {

namespace {

constexpr char32_t kTatweel = 0x0640;

// The marks written over or under a letter; the small waw and yeh
// (U+06E5, U+06E6) stand on the line as letters that join nothing.
bool isMark(char32_t c)
{
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4)
        || c == 0x06E7 || c == 0x06E8 || (c >= 0x06EA && c <= 0x06ED) || (c >= 0x08F0 && c <= 0x08F2);
}

// Letters that join the letter after them (dual-joining).
bool joinsForward(char32_t c)
{
    static constexpr char32_t kDual[] = {0x0626, 0x0628, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x0633, 0x0634, 0x0635,
                                         0x0636, 0x0637, 0x0638, 0x0639, 0x063A, 0x0641, 0x0642, 0x0643, 0x0644, 0x0645,
                                         0x0646, 0x0647, 0x0649, 0x064A};
    return std::find(std::begin(kDual), std::end(kDual), c) != std::end(kDual);
}

// Letters that join the letter before them: the dual-joining ones and those
// that join back only (the alefs, dal, thal, ra, zay, waw, ta marbuta).
bool joinsBack(char32_t c)
{
    static constexpr char32_t kRight[] = {0x0622, 0x0623, 0x0624, 0x0625, 0x0627, 0x0629, 0x062F,
                                          0x0630, 0x0631, 0x0632, 0x0648, 0x0671};
    return joinsForward(c) || std::find(std::begin(kRight), std::end(kRight), c) != std::end(kRight);
}

// The base letter before character `at`, past its marks; 0 at the start.
char32_t letterBefore(const std::u32string& text, std::size_t at)
{
    for (std::size_t i = at; i > 0; --i)
        if (!isMark(text[i - 1]))
            return text[i - 1];
    return 0;
}

// Whether the letter at `at` ends its joined run (its final form).
bool endsJoin(const std::u32string& text, std::size_t at)
{
    if (!joinsForward(text[at]))
        return true;
    for (std::size_t i = at + 1; i < text.size(); ++i)
        if (!isMark(text[i]))
            return !joinsBack(text[i]);
    return true;
}

int tierOf(const std::u32string& text, std::size_t at)
{
    // After the teeth of seen and sheen and the bowl of sad and dad.
    static constexpr char32_t kSeens[] = {0x0633, 0x0634, 0x0635, 0x0636};
    // Final letters whose stroke runs along the baseline into the join.
    static constexpr char32_t kFlatFinals[] = {0x0622, 0x0623, 0x0625, 0x0627, 0x0671, 0x062F, 0x0630,
                                               0x0629, 0x0647, 0x0644, 0x0643, 0x0637, 0x0638};
    const char32_t before = letterBefore(text, at);
    if (std::find(std::begin(kSeens), std::end(kSeens), before) != std::end(kSeens))
        return 1;
    if (!endsJoin(text, at))
        return 4;
    return std::find(std::begin(kFlatFinals), std::end(kFlatFinals), text[at]) != std::end(kFlatFinals) ? 2 : 3;
}

} // namespace

std::vector<std::size_t> kashidaPositions(const std::u32string& text, const std::vector<ShapedGlyph>& shaped)
{
    std::vector<std::size_t> places;
    for (const ShapedGlyph& g : shaped) {
        const std::size_t at = g.cluster;
        if (!g.tatweelSafe || at == 0 || at >= text.size() || !joinsBack(text[at]) || !joinsForward(letterBefore(text, at)))
            continue;
        if (std::find(places.begin(), places.end(), at) == places.end())
            places.push_back(at);
    }
    std::sort(places.begin(), places.end());
    return places;
}

KashidaPlace bestKashidaPlace(const std::u32string& text, const std::vector<ShapedGlyph>& shaped)
{
    KashidaPlace best;
    // The last place of the best tier: a word is drawn out towards its end.
    for (std::size_t at : kashidaPositions(text, shaped)) {
        const int tier = tierOf(text, at);
        if (best.tier == 0 || tier <= best.tier)
            best = {at, tier};
    }
    return best;
}

std::u32string withTatweels(const std::u32string& text, std::size_t at, int count)
{
    std::u32string out = text;
    out.insert(at, static_cast<std::size_t>(count), kTatweel);
    return out;
}

} // namespace mushafc
