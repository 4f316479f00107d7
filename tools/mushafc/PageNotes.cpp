/*
 * Finds which footer notes a page needs by testing each word on its text lines against a fixed
 * table of rules. The result holds positions in that table, so reordering rows changes the
 * indices, and a rule is listed once, where its first matching word stands.
 */
#include "PageNotes.h"

#include <algorithm>

namespace mushafc {

const std::vector<PageNoteRule> kPageNoteRules = {
    {0, 0, U'\u06E9', U"سجدة", U"موضع سجود التلاوة"},
    {2, 245, U'\u06DC', U"بالسين", U"تُقرأ ﴿ويبصط﴾ بالسين"},
    {7, 69, U'\u06DC', U"بالسين", U"تُقرأ ﴿بصطة﴾ بالسين"},
    {11, 41, U'\u065C', U"إمالة", U"تُمال الراء والألف في ﴿مجريها﴾ نحو الكسر"},
    {12, 11, U'\u06EC', U"إشمام", U"تُضم الشفتان عند إدغام النون في ﴿تأمنا﴾"},
    {18, 1, U'\u06DC', U"سكت", U"سكتة لطيفة على ﴿عوجا﴾ بلا تنفس"},
    {36, 52, U'\u06DC', U"سكت", U"سكتة لطيفة على ﴿مرقدنا﴾ بلا تنفس"},
    {41, 44, U'\u06EC', U"تسهيل", U"تُسهَّل الهمزة الثانية في ﴿ءاعجمي﴾ بين الهمزة والألف"},
    {52, 37, U'\u06DC', U"بالصاد والسين", U"تُقرأ ﴿المصيطرون﴾ بالصاد وبالسين"},
    {69, 28, U'\u06DC', U"سكت", U"سكتة لطيفة على ﴿ماليه﴾ بلا تنفس"},
    {75, 27, U'\u06DC', U"سكت", U"سكتة لطيفة على ﴿من﴾ بلا تنفس"},
    {83, 14, U'\u06DC', U"سكت", U"سكتة لطيفة على ﴿بل﴾ بلا تنفس"},
};

std::vector<std::size_t> notesOnPage(const LaidPage& laid)
{
    std::vector<std::size_t> notes;
    for (const LaidLine& line : laid.lines) {
        if (line.kind != LineKind::Text)
            continue;
        for (const PlacedWord& placed : line.words) {
            const MushafWord& w = *placed.word;
            for (std::size_t r = 0; r < kPageNoteRules.size(); ++r) {
                const PageNoteRule& rule = kPageNoteRules[r];
                // Sura 0 skips the aya test, so the sign alone is enough; other rules need sura,
                // aya and sign together. Two prostration words on one page still give a single
                // index 0, since later matches are dropped.
                if ((rule.sura == 0 || (rule.sura == w.sura && rule.aya == w.aya)) && w.text.find(rule.sign) != std::u32string::npos
                    && std::find(notes.begin(), notes.end(), r) == notes.end())
                    notes.push_back(r);
            }
        }
    }
    return notes;
}

} // namespace mushafc
