#pragma once
// BooksTableReader: the narration timing table of the narrated books, read
// from the table compiled into the narrator library (or from given bytes):
// where each paragraph of a book page starts and ends in the page's wave
// file, whether the page has audio, where the reader pauses. Look-ups
// throw SoundException as their comments say.

#include "narrator/BooksTableRecords.h"
#include "narrator/Export.h"

#include <cstdint>
#include <string>
#include <vector>

class NARRATOR_API BooksTableReader {
public:
    struct Book {
        int number;
        long firstRow;
        long lastRow;
        std::string name; // its wave files are in "Sound/Books/NAME/"
    };

    // The table compiled into the library. Throws SoundException kind 1
    // code 6 when the library has none, code 7 when it is damaged.
    BooksTableReader();
    // A table's bytes, as the writer makes them. Throws kind 1 code 7 when
    // they are damaged.
    explicit BooksTableReader(std::vector<std::uint8_t> table);

    // Throws kind 2 code 4 for a number the table has no book of; the
    // current book then stays.
    void SetBook(int book);
    int GetCurretBook() const { return m_book; }

    // The row of a paragraph of the current book's page; 1 when the current
    // book is none of the table's, the row after the book's last when the
    // book has no such paragraph.
    long GetId(int page, int paragraph) const;
    // 1 for a negative id. Throws kind 2 code 5 past the table.
    int GetPageNumber(long rowId) const;
    std::int16_t GetParaNumber(long rowId) const;
    // True for a negative id. Throws kind 2 code 5 past the table.
    bool DidReaderStop(long rowId) const;
    // Throw kind 2 code 5 past the current book's last row.
    bool DoesFileExist(long rowId) const;
    std::int64_t GetStartingSample(long rowId) const;
    std::int64_t GetEndingSample(long rowId) const;
    // Throws kind 2 code 5 for a page the current book does not have.
    std::int64_t GetPageLength(int page) const;
    void GetRow(BookRow& row, long rowId) const;

    const std::vector<Book>& books() const { return m_books; }
    // The number of the book named `name`, -1 when the table has none.
    int bookNumber(const std::string& name) const;
    // The current book, or null when it is none of the table's.
    const Book* currentBook() const;
    long rowCount() const { return static_cast<long>(m_rows.size()); }

private:
    const BookRow& row(long rowId) const; // throws past the table
    // The current book's rows; an empty range [0, -1] when it has none.
    long firstRow() const;
    long lastRow() const;

    std::vector<Book> m_books;
    std::vector<BookRow> m_rows;
    int m_book = narration::kFirstBookNumber;
};
