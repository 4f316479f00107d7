#pragma once
// The contents of a page as drawing and searching read them from the open
// book: its block table, and a text block's lines with their words and,
// when asked, the words' texts and glyphs. Everything is checked to lie
// inside the file (FileException(kCorruptFile) otherwise) and freed by the
// caller's scope.

#include "Book.h"

#include <cstdint>
#include <string>
#include <vector>

namespace folio {

struct TextWord {
    std::string text; // code page 1256
    std::vector<SDFGlyph_> glyphs;
    std::uint16_t x = 0; // glyph units from the block's left
    std::int16_t width = 0;
};

struct TextLine {
    std::int32_t baseline = 0; // glyph units from the block's top
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    std::vector<TextWord> words;
};

std::vector<SDFBlock_> readBlocks(Book& book, const PageRecord& page);

enum class WordParts { Text, Glyphs };
std::vector<TextLine> readLines(Book& book, const SDFBlock_& block, WordParts parts);

} // namespace folio
