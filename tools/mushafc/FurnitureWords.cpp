/*
 * Shapes the fixed labels of the page furniture once, so that pages can share the results. Each
 * list is filled in the order of its source or number, and its users find an entry by position
 * alone. Reordering a list here therefore changes which label is shown without any error.
 */
#include "FurnitureWords.h"

#include "FooterLegend.h"
#include "PageNotes.h"

#include <algorithm>

namespace mushafc {

namespace {

// A number shaped within a right-to-left word: the shaper lays a run out
// right to left without reordering digits, so they go in reversed to come
// out in reading order.
std::u32string rtlDigits(int n)
{
    // 12 goes in as 2 then 1 and comes out reading 12; single digits are unaffected.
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
    // Juz n is at index n - 1, as hizb n is below.
    for (int juz = 1; juz <= 30; ++juz)
        w.juz.push_back(shapeWord(U"\u0627\u0644\u062C\u0632\u0621 " + rtlDigits(juz), shaper, false));
    // Shaped as one word each, so the space inside "ثلاثة أرباع" is part of the word and can't
    // stretch or wrap.
    for (const char32_t* part : {U"\u0627\u0644\u062D\u0632\u0628", U"\u0627\u0644\u0631\u0628\u0639", U"\u0627\u0644\u0646\u0635\u0641",
                                 U"\u062B\u0644\u0627\u062B\u0629 \u0623\u0631\u0628\u0627\u0639"})
        w.quarterParts.push_back(shapeWord(part, shaper, false));
    // The order is that of glyph classes 41 to 54: class c has its name at index c - 41.
    for (const char32_t* name : {U"\u0645\u062F \u0637\u0628\u064A\u0639\u064A", U"\u0645\u062F \u0648\u0627\u062C\u0628",
                                 U"\u0645\u062F \u062C\u0627\u0626\u0632", U"\u0645\u062F \u0639\u0627\u0631\u0636",
                                 U"\u0645\u062F \u0644\u0627\u0632\u0645", U"\u0625\u062F\u063A\u0627\u0645", U"\u063A\u0646\u0629",
                                 U"\u0625\u062F\u063A\u0627\u0645 \u0628\u063A\u0646\u0629", U"\u0625\u062E\u0641\u0627\u0621",
                                 U"\u0642\u0644\u0642\u0644\u0629", U"\u0642\u0644\u0642\u0644\u0629 \u0643\u0628\u0631\u0649",
                                 U"\u062A\u0631\u0642\u064A\u0642", U"\u0625\u0642\u0644\u0627\u0628",
                                 U"\u0644\u0627 \u064A\u0646\u0637\u0642"})
        w.markNames.push_back(shapeWord(name, shaper, false));
    // Unlike the labels above, these are split at spaces, so that their texts can wrap.
    for (const LegendEntry& entry : kLegend)
        w.legend.push_back(shapeNote(entry.name, entry.says, shaper));
    for (const PageNoteRule& rule : kPageNoteRules)
        w.notes.push_back(shapeNote(rule.name, rule.says, shaper));
    w.joints = shapeNoteJoints(shaper);
    for (int hizb = 1; hizb <= 60; ++hizb)
        w.hizbNumbers.push_back(shapeWord(rtlDigits(hizb), shaper, false));
    return w;
}

} // namespace mushafc
