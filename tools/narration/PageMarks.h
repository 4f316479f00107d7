#pragma once
// The marks file "pages.txt" that `narrate` writes beside a book's wave
// files and `narration-table` reads: a line "pages N" (the book's page
// count), then one line a narrated page,
//   PAGE LENGTH START KIND START KIND ...
// LENGTH the samples of the page's wave file as it was made, then each
// paragraph's first sample and kind. A recording that replaces the file
// keeps the marks, scaled to its own length, unless its line is rewritten.

#include <filesystem>
#include <map>
#include <vector>

namespace narration {

struct ParagraphMark {
    long start = 0;
    int kind = 0;
};

struct PageMarks {
    long length = 0;
    std::vector<ParagraphMark> paragraphs;
};

struct BookMarks {
    int pages = 0;
    std::map<int, PageMarks> narrated; // by page
};

// Throws std::runtime_error naming the file and line of a bad line.
BookMarks readMarks(const std::filesystem::path& file);
void writeMarks(const std::filesystem::path& file, const BookMarks& marks);

} // namespace narration
