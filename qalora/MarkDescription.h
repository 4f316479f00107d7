#pragma once
// The description of a tajweed mark on its page's tajweed bar: the glyphs
// that its mark record names, glyphs being numbered through the record's bar
// line from its last word to its first.

#include "qalora/QdfRecords.h"

#include <vector>

namespace qalora {

// The glyphs first-last of mark `mark` of page `page` (1-based) on `bar`.
// Throws FileException(kCorruptFile) naming "Tmb.tbl" when the record names
// a line or glyph that the bar does not have.
std::vector<const QDFGlyph_*> markDescription(const QDFBlockTree& bar, const MarkRecord_& record, int page, int mark);

} // namespace qalora
