/*
 * Finds which legend entries a page calls for and picks the page kind whose footer slots show the
 * most of them. Both steps number an entry by its position in the table: the set's bits and the
 * blocks named by the footer slots must agree on it. A caller can therefore join the sets of two
 * pages before asking for one kind.
 */
#include "FooterLegend.h"

#include "qalora/FooterSlots.h"

#include <algorithm>

namespace mushafc {

// The order is part of the contract, since the builder also numbers the legend's formats by it.
// Each class list must end in a zero, which stops the scan in legendOnPage.
const LegendEntry kLegend[kLegendEntries] = {
    {U"غنة", U"في النون والميم المشددتين بمقدار حركتين", tajweedFormat(47), {47}},
    {U"إخفاء", U"النون الساكنة والتنوين، والميم الساكنة قبل الباء، مع غنة", tajweedFormat(49), {49}},
    {U"إدغام بغنة", U"النون الساكنة والتنوين في حروف «ينمو»، والميم في الميم", tajweedFormat(48), {48}},
    {U"لا يُنطق", U"حرف يُكتب ولا يُقرأ", kNotReadFormat, {54, 13, 14, 27}},
    {U"علامات الوقف", U"مـ لازم، لا ممنوع، ج جائز، صلى الوصل أولى، قلى الوقف أولى", kWaqfFormat, {21, 22, 23, 24, 25, 26}},
    {U"مد واجب", U"حرف مد بعده همزة في كلمته، أربع أو خمس حركات", tajweedFormat(42), {42}},
    {U"مد جائز", U"حرف مد آخر كلمة وهمزة أول التالية، أربع أو خمس حركات", tajweedFormat(43), {43}},
    {U"مد عارض", U"سكون عارض للوقف بعد حرف المد أو اللين، حركتان أو أربع أو ست", tajweedFormat(44), {44}},
    {U"قلقلة صغرى", U"حروف «قطب جد» الساكنة، نبرة خفيفة", tajweedFormat(50), {50}},
    {U"قلقلة كبرى", U"حرف القلقلة عند الوقف، نبرة أقوى", tajweedFormat(51), {51}},
    {U"إدغام", U"يدخل الحرف فيما بعده بلا غنة", tajweedFormat(46), {46}},
    {U"مد لازم", U"سكون أصلي بعد حرف المد، ست حركات", tajweedFormat(45), {45}},
    {U"ترقيق", U"الراء، ولام لفظ الجلالة بعد كسر، تُنطق رقيقة", tajweedFormat(52), {52}},
    {U"إقلاب", U"النون الساكنة والتنوين قبل الباء، تُقلب ميما مع غنة", kIqlabFormat, {53, 11}},
};

LegendSet legendOnPage(const LaidPage& laid, const std::map<const MushafWord*, WordMarks>& overlays)
{
    LegendSet present;
    // A class that no entry lists, such as 41, sets nothing.
    auto mark = [&present](std::uint8_t cls) {
        for (int e = 0; e < kLegendEntries; ++e)
            for (const std::uint8_t* c = kLegend[e].classes; *c != 0; ++c)
                if (*c == cls)
                    present.set(static_cast<std::size_t>(e));
    };
    for (const LaidLine& line : laid.lines)
        for (const PlacedWord& placed : line.words) {
            // Classes come from two places: those the glyphs carry themselves, such as 21, and the
            // tajweed overlay's, which are kept apart from the glyphs.
            for (const WordGlyph& g : placed.word->glyphs)
                mark(g.cls);
            if (const auto found = overlays.find(placed.word); found != overlays.end())
                for (const auto& [character, cls] : found->second)
                    mark(cls);
        }
    return present;
}

int pageKind(const LegendSet& present, bool ownFooter)
{
    // The first of each list wins a tie: the usual footers before the others.
    static constexpr int kWithout[] = {10, 1, 2, 3, 4, 5};
    static constexpr int kWith[] = {6, 7, 8, 9, 14};
    // Counts the slots of a kind whose entry is present. The own footer's slot is skipped first
    // because it is no position in the set.
    auto shown = [&present](int kind) {
        const qdf::KindSlots s = qdf::footerSlotsOf(kind);
        int count = 0;
        for (int block : {s.slot6, s.slot7, s.slot8})
            if (block != qdf::kOwnFooter && present.test(static_cast<std::size_t>(block)))
                ++count;
        return count;
    };
    // max_element keeps the earliest of equal counts. With nothing present every kind counts 0, so
    // the result is 10 without an own footer and 6 with one.
    const auto pick = [&shown](const auto& kinds) {
        return *std::max_element(std::begin(kinds), std::end(kinds), [&shown](int a, int b) { return shown(a) < shown(b); });
    };
    return ownFooter ? pick(kWith) : pick(kWithout);
}

} // namespace mushafc
