#pragma once
// The checks of the engine's tables against what their values index, made
// once at load so that drawing, hit-testing and positions can trust them: a
// value outside its table makes the file that holds it corrupt (1392).

#include "DataFile.h"

#include "qalora/QdfRecords.h"

#include <cstdint>
#include <vector>

namespace qalora {

// Each section lies on a page of the mushaf, its first line not after its
// last and both among the page's 15 lines.
void checkSections(const DataFile& file, const std::vector<WaqfRecord_>& sections);

// Each value is a section number; `what` names one value in a message.
void checkSectionNumbers(const DataFile& file, const std::vector<std::int16_t>& values, const char* what);

// The hit records of each page line name sections.
void checkHitRecords(const DataFile& file, const std::vector<std::vector<HitRecord_>>& lines);

// Each mark record names a bar line and a first glyph not after its last.
void checkMarkRecords(const DataFile& file, const std::vector<std::vector<MarkRecord_>>& pages);

// A word-mark key names a word: page 1-604, line 1-15, word 1-31.
void checkWordMarkKey(const DataFile& file, std::uint32_t key);

// The pictures that the pages draw against the resource file's picture
// table. Picture numbers past the table on two or more pages mean that the
// resource file lost pictures (one damaged block is left for the page's own
// reading to report); block tables outside the page file are too.
void checkPictureCount(const DataFile& pagesFile, const std::vector<QDFPage_>& pages, const DataFile& resourceFile,
                       std::size_t pictures);

} // namespace qalora
