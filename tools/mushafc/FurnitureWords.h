#pragma once
// The words of the page furniture, shaped once: for the position side bars
// the sura names, the juz labels ("الجزء" and the number) and, for each of
// the 240 quarters, the words that mark its start ("الحزب", "الربع", "النصف"
// or "ثلاثة أرباع") and the hizb's number; the tajweed marks' names; the
// footers' legend and the pages' own notes.

#include "FooterNotes.h"

#include <vector>

namespace mushafc {

struct FurnitureWords {
    std::vector<MushafWord> suraNames;
    std::vector<MushafWord> juz;
    std::vector<MushafWord> quarterParts; // 4: the hizb, a quarter, a half, three quarters
    std::vector<MushafWord> hizbNumbers;  // 60
    std::vector<MushafWord> markNames;    // the tajweed marks' names, classes 41-54
    std::vector<Note> legend;             // the footers' 14 entries, as kLegend
    std::vector<Note> notes;              // the pages' own notes, as kPageNoteRules
    NoteJoints joints;
};

FurnitureWords buildFurnitureWords(const std::vector<SourceSura>& text, const Shaper& shaper);

} // namespace mushafc
