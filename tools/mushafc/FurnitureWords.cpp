#include "MushafText.h"

#include <algorithm>

namespace mushafc {

namespace {

// A number shaped within a right-to-left word: the shaper lays a run out
// right to left without reordering digits, so they go in reversed to come
// out in reading order.
std::u32string rtlDigits(int n)
{
    std::u32string digits = arabicDigits(n);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

} // namespace

FurnitureWords buildFurnitureWords(const std::vector<SourceSura>& text, const Shaper& shaper)
{
    FurnitureWords w;
    for (const SourceSura& sura : text)
        w.suraNames.push_back(shapeWord(sura.name, shaper, false));
    for (int juz = 1; juz <= 30; ++juz)
        w.juz.push_back(shapeWord(U"\u0627\u0644\u062C\u0632\u0621 " + rtlDigits(juz), shaper, false));
    for (const char32_t* part : {U"\u0627\u0644\u062D\u0632\u0628", U"\u0627\u0644\u0631\u0628\u0639", U"\u0627\u0644\u0646\u0635\u0641",
                                 U"\u062B\u0644\u0627\u062B\u0629 \u0623\u0631\u0628\u0627\u0639"})
        w.quarterParts.push_back(shapeWord(part, shaper, false));
    for (int hizb = 1; hizb <= 60; ++hizb)
        w.hizbNumbers.push_back(shapeWord(rtlDigits(hizb), shaper, false));
    return w;
}

} // namespace mushafc
