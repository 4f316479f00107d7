#pragma once
// The writer of the narration timing table (narrator/BooksTableRecords.h),
// which BooksTableReader reads: the books numbered from 500 in the order
// given, their rows one after the other.

#include "narrator/BooksTableRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace writers {

struct NarratedBookOut {
    std::string name;          // the folder "Sound/Books/NAME/" of its wave files
    std::vector<BookRow> rows; // page by page, at least one row a page; ids and reserved bytes are set here
};

// Throws std::invalid_argument for a name that does not fit, a book without
// rows, more rows than an id can number, or a book whose last row is not a
// pause point.
std::vector<std::uint8_t> writeBooksTable(const std::vector<NarratedBookOut>& books);

} // namespace writers
