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
#include <vector>

namespace bookc {

struct BookFonts {
    std::string prose; // Amiri
    std::string quran; // Amiri Quran
};

// A paragraph as the narration speaks it: the page it starts on, its kind
// and its words. The Qur'an quotations are never among them.
struct SpokenParagraph {
    int page;
    ItemKind kind;
    std::u32string text;
};

// Throws SourceError naming the source line of an item that cannot be set.
// `spoken`, when given, receives the paragraphs of every page in order.
writers::SdfBookOut layOutBook(const BookSource& source, const BookFonts& fonts, const QuranQuotes& quotes,
                               std::vector<SpokenParagraph>* spoken = nullptr);

} // namespace bookc
