#pragma once
// Lays a book source out into the pages of a book file: a title page, the
// content pages on a master page (frame, running title, rule), each page's
// number in a medallion, and the items of the source set in the column
// with their links. Page breaks leave no heading alone at a page's foot
// and no single line of a paragraph on either side of a break.

#include "BookSource.h"
#include "QuranQuotes.h"

#include "writers/SdfWriter.h"

#include <string>

namespace bookc {

struct BookFonts {
    std::string prose; // Amiri
    std::string quran; // Amiri Quran
};

// Throws SourceError naming the source line of an item that cannot be set.
writers::SdfBookOut layOutBook(const BookSource& source, const BookFonts& fonts, const QuranQuotes& quotes);

} // namespace bookc
