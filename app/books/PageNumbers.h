#pragma once
// The page numbers that the reader sees for a book's file pages: the
// tajweed book numbers its six front pages with letters and the pages after
// them from 1; a catalogue book with printed numbers starts them at its
// offset; every other book counts its file pages.

#include <QString>

namespace books {

struct Numbering {
    int frontPages = 0; // lettered front pages
    int offset = 1;     // the printed number of file page 1 (after the front pages)

    // The numbering of a fixed book's mode, and of a catalogue book.
    static Numbering ofMode(int mode);
    static Numbering printedFrom(int offset) { return {0, offset}; }

    // The label of file page `page` (1-based).
    QString label(int page) const;
    // The file page of printed number `printed`.
    int filePage(int printed) const { return printed - offset + 1 + frontPages; }
    // The page selector's items for `pageCount` file pages: the printed
    // numbers of the pages after the front pages.
    int selectorCount(int pageCount) const { return pageCount - frontPages; }
    int selectorNumber(int item) const { return item + offset; }
};

} // namespace books
