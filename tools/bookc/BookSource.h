#pragma once
// The source of a book: "book.txt" in a folder, UTF-8 plain text, read into
// the items that the typesetter lays out. The markup is described in the
// README beside this file. A bad source throws SourceError naming the file
// and the line.

#include <stdexcept>
#include <string>
#include <vector>

namespace bookc {

struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class ItemKind {
    Paragraph,
    Heading,     // level 1 or 2
    Bullet,      // "- "
    Numbered,    // "1. "
    Note,        // "@note": a boxed paragraph
    PageLink,    // "@see LABEL": a paragraph that opens the page of a heading
    Quotation,   // "@quran S:A" or "@quran S:A-B"
    Picture,     // "@picture FILE [PERCENT]"
    Contents,    // "@contents"
    PageBreak,   // "@page"
};

struct Item {
    ItemKind kind = ItemKind::Paragraph;
    std::u32string text; // the words of the text kinds
    int level = 0;       // headings 1-2; numbered items their number
    std::string label;   // a heading's label, or the label a page link names
    int sura = 0, firstAya = 0, lastAya = 0;
    std::string file;    // a picture's path
    int percent = 60;    // a picture's width, percent of the text width
    std::string where;   // "book.txt:LINE", for errors found later
};

struct BookSource {
    std::u32string title;
    std::u32string subtitle;
    int frontPages = 0; // pages numbered with letters, before page 1
    std::vector<Item> items;
};

// Reads `folder`/book.txt. Pictures are named relative to the folder and
// must exist; labels must be unique and every page link's label known.
BookSource readBookSource(const std::string& folder);

std::u32string fromUtf8(const std::string& text);

} // namespace bookc
