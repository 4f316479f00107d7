/*
 * Lays out the narration table in memory: a head, one entry a book, then the rows of all books in
 * the same order. The first loop checks the books and gives each its range of row numbers; the
 * second writes the rows and numbers them. Both must walk the books in the same order, or the
 * ranges would point at other books' rows.
 */
#include "BooksTableWriter.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace writers {

namespace {

// Copies the record's memory as it is, so T must be a plain struct whose layout is exactly that of
// the file.
template <typename T>
void append(std::vector<std::uint8_t>& out, const T& record)
{
    // The records are little-endian, as the machines the project builds on.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    out.insert(out.end(), bytes, bytes + sizeof record);
}

} // namespace

std::vector<std::uint8_t> writeBooksTable(const std::vector<NarratedBookOut>& books)
{
    using namespace narration;
    std::vector<std::uint8_t> out;
    TableHead head{};
    std::memcpy(head.magic, kTableMagic, sizeof head.magic);
    // The narrowing is covered further down: each book has at least one row, so the limit on rows
    // also keeps the number of books within 32767.
    head.books = static_cast<std::uint16_t>(books.size());
    append(out, head);
    long next = 0;
    for (std::size_t b = 0; b < books.size(); ++b) {
        const NarratedBookOut& book = books[b];
        BookEntry entry{};
        // A name as long as the field is refused too, which leaves at least one zero byte after it
        // in the zeroed entry.
        if (book.name.empty() || book.name.size() >= sizeof entry.folder)
            throw std::invalid_argument("narrated book name \"" + book.name + "\" does not fit the table");
        if (book.rows.empty() || book.rows.back().continues != 0)
            throw std::invalid_argument("narrated book " + book.name + " has no rows or does not end in a pause");
        entry.number = kFirstBookNumber + static_cast<std::int32_t>(b);
        entry.firstRow = static_cast<std::int32_t>(next);
        // The last row is inclusive: books of 3 and 2 rows get 0 to 2 and 3 to 4.
        entry.lastRow = static_cast<std::int32_t>(next + static_cast<long>(book.rows.size()) - 1);
        std::memcpy(entry.folder, book.name.data(), book.name.size());
        append(out, entry);
        next = entry.lastRow + 1;
    }
    if (next > std::numeric_limits<std::int16_t>::max())
        throw std::invalid_argument("the narrated books have more rows than a row id can number");
    long id = 0;
    for (const NarratedBookOut& book : books)
        for (BookRow row : book.rows) {
            // `row` is a copy, so the caller's rows keep their own ids and reserved bytes. Ids run
            // on across books, in step with the ranges above.
            row.rowId = static_cast<std::int16_t>(id++);
            std::memset(row.reserved, kFill, sizeof row.reserved);
            std::memset(row.reserved2, kFill, sizeof row.reserved2);
            append(out, row);
        }
    return out;
}

} // namespace writers
