#pragma once
// The notes of a page's own footer: the places of prostration, and the few
// words that Hafs reads in a way of their own (a pause without breath, the
// one imala, ishmam, an eased hamza, a sad read as seen). Each is found by
// the sign the text writes on its word.

#include "PageLayout.h"

#include <vector>

namespace mushafc {

struct PageNoteRule {
    int sura; // 0: every aya whose word carries the sign
    int aya;
    char32_t sign;
    const char32_t* name;
    const char32_t* says;
};

extern const std::vector<PageNoteRule> kPageNoteRules;

// The rules (indices into kPageNoteRules) whose words page `laid` holds, in
// the order the words come.
std::vector<std::size_t> notesOnPage(const LaidPage& laid);

} // namespace mushafc
