#pragma once
// The contents of a page as drawing and searching read them from the open
// book: its block table, and a text block's lines with their words and,
// when asked, the words' texts and glyphs. Everything is checked to lie
// inside the file (FileException(kCorruptFile) otherwise) and freed by the
// caller's scope.

#include "Book.h"

#include <vector>

namespace folio {

using TextWord = SDFWordTree;
using TextLine = SDFLineTree;

std::vector<SDFBlock_> readBlocks(Book& book, const PageRecord& page);

enum class WordParts { Text, Glyphs };
std::vector<TextLine> readLines(Book& book, const SDFBlock_& block, WordParts parts);

} // namespace folio
