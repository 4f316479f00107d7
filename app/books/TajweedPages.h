#pragma once
// Where the tajweed book explains each rule that the mushaf colours: the
// file page and the height on it (page units from the top) of the rule's
// section, for the "More" buttons of the marks' descriptions. The book's
// tests hold this table to the compiled book.

#include <span>

namespace books {

struct RulePlace {
    int markClass = 0; // the mushaf's mark class, 41-54
    int page = 0;      // file page of "Tajweed Book.sdf"
    int position = 0;  // page units from the page's top
};

std::span<const RulePlace> tajweedRulePlaces();
// The place of mark class `markClass`, or null.
const RulePlace* tajweedRulePlace(int markClass);

} // namespace books
