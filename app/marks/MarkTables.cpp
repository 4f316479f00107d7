/*
 * Holds the two fixed tables behind the marks bar and its options, and the bit arithmetic on the
 * masks. An option names a mask and a bit in it; isOn reads that bit and withOption returns masks
 * with it changed. The tables are constant and live as long as the program, so the spans and
 * pointers given out stay valid.
 */
#include "MarkTables.h"

#include <algorithm>

namespace marks {

namespace {

// The order here is the order on the bar, from left to right. The number after the tooltip is the
// description page to open, and the last one is the class that gives the glyph its colour. Ids
// must stay unique, since a search stops at the first match.
constexpr BarMark kBarMarks[] = {
    {1972, "JEEM", "جواز الوقف والوصل", 643, "ج", 21},
    {1973, "KALA", "الوقف اولى مع جواز الوصل", 643, "قلى", 25},
    {1974, "SALA", "الوصل اولى مع جواز الوقف", 643, "صلى", 24},
    {1975, "LA", "النهي عن الوقف", 643, "لا", 22},
    {1976, "MEEM", "لزوم الوقف", 643, "م", 23},
    {1977, "ROUNDRECT", "الف تسقط وصلا وتثبت وقفا", 641, "ا۠", 14},
    {1978, "CIRCLE", "حرف علة لا ينطق عند الوصل ولا الوقف", 641, "و۟", 13},
    {1979, "SAAD", "الف وصل لا تنطق", 641, "ٱ", 27},
    {1980, "TARKEEK", "ترقيق الراء، واللام في لفظ الجلالة الله", 645, "رِ", 52},
    {1981, "TAFKHEEM", "تفخيم الراء (المرققة) عند الوقف", 645, "رۡ", 0},
    {1982, "KALKALA_H", "قلقلة خفيفة", 640, "قۡ", 50},
    {1983, "KALKALA_L", "قلقلة ثقيلة وتسقط عند الوصل", 640, "قۡ", 51},
    {1984, "MEEMIKLAB", "اقلاب النون ميما، ويسقط عند الوقف", 639, "نۢ", 11},
    {1985, "IKHFA", "الاخفاء، ويسقط عند الوقف. اخفاء التنوين", 639, "ن", 49},
    {1986, "IDGHAMGHUNA", "الادغام بغنة، ويسقط عند الوقف", 638, "مّ", 48},
    {1987, "GHUNA", "الغنة حركتان", 638, "نّ", 47},
    {1988, "IDGHAM", "الادغام، ويسقط عند الوقف", 638, "لّ", 46},
    {1989, "TANWEEN", "اظهار التنوين، ويسقط عند الوقف", 641, "بٌ", 18},
    {1990, "SUKOON", "سكون الحرف واظهار نطقه", 642, "بۡ", 15},
    {1991, "NEGLECTED", "حروف تركت رسما وتنطق تلاوة", 642, "ـٰ", 0},
    {1992, "MADLAZIM", "حركات: المد اللازم", 644, "٦", 45},
    {1993, "MADMUTISL", "حركات: المد المتصل ويصبح 4-6 وقفا. والمد المنفصل يصبح 2 حركتين وقفا", 644, "٤", 42},
    {1994, "MADARED", "حركات: المد العارض والمد اللين. ويظل 2 حركتين عند الوصل", 644, "٢", 44},
};

// Bit order; places in the dialog's two groups, right to left, top down.
constexpr MarkOption kOptions[] = {
    {2000, Mask::Show, 0, "MO_MADARED", "مد عارض", 44, 249, 75},
    {2001, Mask::Show, 1, "MO_MADMUTASIL", "متصل ومنفصل", 42, 249, 101},
    {2002, Mask::Show, 2, "MO_MADLAZIM", "مد لازم", 45, 249, 127},
    {2003, Mask::Show, 3, "MO_IDGHAM", "إدغام", 46, 129, 75},
    {2004, Mask::Show, 4, "MO_GUNA", "غنة", 47, 129, 101},
    {2005, Mask::Show, 5, "MO_IDGHAMGHUNA", "إدغام بغنة", 48, 129, 127},
    {2006, Mask::Show, 6, "MO_IKHFA", "إخفاء", 49, 189, 101},
    {2007, Mask::Show, 7, "MO_KALKALAH", "قلقلة خفيفة", 50, 69, 75},
    {2008, Mask::Show, 8, "MO_KALKALAL", "قلقلة ثقيلة", 51, 69, 101},
    {2009, Mask::Show, 9, "MO_TARKEEK", "ترقيق", 52, 189, 75},
    {2010, Mask::Colour, 0, "MO_NEGLECTED", "لا ينطق", 13, 249, 198},
    {2011, Mask::Colour, 1, "MO_SKOON", "سكون", 15, 249, 224},
    {2012, Mask::Colour, 2, "MO_TANWEEN", "تنوين", 18, 249, 250},
    {2013, Mask::Colour, 3, "MO_MEEMIKLAB", "إقلاب", 11, 69, 198},
    {2014, Mask::Colour, 4, "MO_ROUNDRECT", "صفر مستطيل", 14, 69, 224},
    {2015, Mask::Colour, 5, "MO_MEEM", "م", 23, 129, 198},
    {2016, Mask::Colour, 6, "MO_LA", "لا", 22, 129, 224},
    {2017, Mask::Colour, 7, "MO_SALA", "صلى", 24, 189, 198},
    {2018, Mask::Colour, 8, "MO_KALA", "قلى", 25, 189, 224},
    {2019, Mask::Colour, 9, "MO_JEEM", "ج", 21, 189, 250},
    {2020, Mask::Colour, 10, "MO_THREEDOTS", "معانقة", 26, 129, 250},
};

// Returns a reference into the caller's masks, so writing through it changes them.
std::uint16_t& field(MarkMasks& masks, Mask mask)
{
    return mask == Mask::Show ? masks.show : masks.colour;
}

} // namespace

std::span<const BarMark> barMarks()
{
    return kBarMarks;
}

// Searches the table in order and returns null for an unknown id, which callers must check.
const BarMark* findBarMark(int id)
{
    const auto* found = std::ranges::find(kBarMarks, id, &BarMark::id);
    return found == std::end(kBarMarks) ? nullptr : found;
}

// The options dialog pairs its toggles with this span by index, so the order must not change
// between calls.
std::span<const MarkOption> markOptions()
{
    return kOptions;
}

bool isOn(const MarkMasks& masks, const MarkOption& option)
{
    const std::uint16_t value = option.mask == Mask::Show ? masks.show : masks.colour;
    // The shift binds tighter than the `&`: with 0x180 and bit 7 the value becomes 3, whose lowest
    // bit is 1, so the option is on; with bit 9 it becomes 0, off.
    return (value >> option.bit & 1) != 0;
}

// Works on its own copy, so the caller's masks stay as they were and calls can be chained over all
// options. Only the option's mask is touched.
MarkMasks withOption(MarkMasks masks, const MarkOption& option, bool on)
{
    std::uint16_t& value = field(masks, option.mask);
    const auto bit = static_cast<std::uint16_t>(1u << option.bit);
    // Bit 3 is 0x008: switched on, it turns 0x010 into 0x018, and switched off it turns that back.
    // The operators widen to int, hence the cast to 16 bits.
    value = static_cast<std::uint16_t>(on ? value | bit : value & ~bit);
    return masks;
}

} // namespace marks
