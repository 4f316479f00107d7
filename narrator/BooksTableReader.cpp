/*
 * Tells where each paragraph of a narrated book lies in its page's recording, from a binary table
 * kept in the library's resources. The constructor checks the table's structure once, and the
 * look-ups rely on that when they index the rows. SetBook chooses the book whose first and last
 * rows bound the sample look-ups and the search by page and paragraph. Row ids run on through all
 * the books rather than starting again in each.
 */
#include "narrator/BooksTableReader.h"

#include "qindar/SoundException.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace {

// Where the build puts the table in the library's resources.
const char* const kCompiledTable = ":/narrator/BooksTable.bin";

[[noreturn]] void damaged(const std::string& why)
{
    throw SoundException(SoundException::kSystem, SoundException::kLoadFailed, 0, "the narration timing table: " + why);
}

[[noreturn]] void pastTheEnd()
{
    throw SoundException(SoundException::kArgument, SoundException::kBadId);
}

std::vector<std::uint8_t> compiledTable()
{
    QFile file(kCompiledTable);
    if (!file.open(QIODevice::ReadOnly))
        throw SoundException(SoundException::kSystem, 6, 0, "the narration timing table is not in the library");
    const QByteArray bytes = file.readAll();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

} // namespace

BooksTableReader::BooksTableReader() : BooksTableReader(compiledTable()) {}

// The bytes hold a TableHead, then head.books entries, then rows to the end. They are copied out
// with memcpy because a byte vector promises no alignment for these structs.
BooksTableReader::BooksTableReader(std::vector<std::uint8_t> table)
{
    using namespace narration;
    TableHead head{};
    if (table.size() < sizeof head)
        damaged("shorter than its head");
    std::memcpy(&head, table.data(), sizeof head);
    if (std::memcmp(head.magic, kTableMagic, sizeof head.magic) != 0)
        damaged("not a timing table");
    const std::size_t rowsAt = sizeof head + head.books * sizeof(BookEntry);
    if (table.size() < rowsAt || (table.size() - rowsAt) % sizeof(BookRow) != 0)
        damaged("its size does not match its books and rows");
    m_rows.resize((table.size() - rowsAt) / sizeof(BookRow));
    // An empty vector may give a null pointer, which memcpy must not get even for zero bytes.
    if (!m_rows.empty())
        std::memcpy(m_rows.data(), table.data() + rowsAt, m_rows.size() * sizeof(BookRow));
    // A row's id has to equal its index, since row() uses the id as the index.
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].rowId != static_cast<std::int16_t>(i))
            damaged("row " + std::to_string(i) + " carries the id " + std::to_string(m_rows[i].rowId));
    // The row at which the coming book must start. With books over rows 0-9 and 10-24 it goes 0,
    // 10, 25, and 25 must then be the row count.
    long next = 0;
    for (std::uint16_t b = 0; b < head.books; ++b) {
        // The order of the tests below matters: lastRow is known to lie inside m_rows before it is
        // used as an index.
        BookEntry entry{};
        std::memcpy(&entry, table.data() + sizeof head + b * sizeof entry, sizeof entry);
        // A name that fills its whole field has no closing zero, so the field's size bounds the
        // search.
        const std::string name(entry.folder, strnlen(entry.folder, sizeof entry.folder));
        // Each book's rows follow the last one's, each book has a row, and
        // its last row is where the reader stops.
        if (entry.firstRow != next || entry.lastRow < entry.firstRow ||
            entry.lastRow >= static_cast<long>(m_rows.size()) || name.empty() ||
            m_rows[static_cast<std::size_t>(entry.lastRow)].continues != 0)
            damaged("book " + std::to_string(entry.number) + " does not match the rows");
        m_books.push_back({entry.number, entry.firstRow, entry.lastRow, name});
        next = entry.lastRow + 1;
    }
    if (next != static_cast<long>(m_rows.size()))
        damaged("rows that belong to no book");
}

// An unknown number throws before m_book changes, so the earlier choice stays in force.
void BooksTableReader::SetBook(int book)
{
    if (std::none_of(m_books.begin(), m_books.end(), [book](const Book& b) { return b.number == book; }))
        throw SoundException(SoundException::kArgument, SoundException::kNoSuchReader);
    m_book = book;
}

const BooksTableReader::Book* BooksTableReader::currentBook() const
{
    for (const Book& b : m_books)
        if (b.number == m_book)
            return &b;
    return nullptr;
}

int BooksTableReader::bookNumber(const std::string& name) const
{
    for (const Book& b : m_books)
        if (b.name == name)
            return b.number;
    return -1;
}

long BooksTableReader::firstRow() const
{
    const Book* book = currentBook();
    return book ? book->firstRow : 0;
}

// Without a book the range is 0 to -1, which is empty, so the sample look-ups throw for id 0 and
// above.
long BooksTableReader::lastRow() const
{
    const Book* book = currentBook();
    return book ? book->lastRow : -1;
}

const BookRow& BooksTableReader::row(long rowId) const
{
    if (rowId < 0 || rowId >= rowCount())
        pastTheEnd();
    return m_rows[static_cast<std::size_t>(rowId)];
}

// Walks to the page, then to the paragraph within it; when either is not found the result is one
// past the book's last row. For a book that starts at row 100, the search for page 5 starts at row
// 104.
long BooksTableReader::GetId(int page, int paragraph) const
{
    const Book* book = currentBook();
    if (!book)
        return 1;
    // A page's rows start no earlier than page - 1 rows into the book.
    long id = std::max(book->firstRow, book->firstRow + page - 1);
    while (id <= book->lastRow && m_rows[static_cast<std::size_t>(id)].page < page)
        ++id;
    while (id <= book->lastRow && m_rows[static_cast<std::size_t>(id)].page == page &&
           m_rows[static_cast<std::size_t>(id)].paragraph != paragraph)
        ++id;
    if (id <= book->lastRow && m_rows[static_cast<std::size_t>(id)].page == page &&
        m_rows[static_cast<std::size_t>(id)].paragraph == paragraph)
        return id;
    return book->lastRow + 1;
}

int BooksTableReader::GetPageNumber(long rowId) const
{
    return rowId < 0 ? 1 : row(rowId).page;
}

std::int16_t BooksTableReader::GetParaNumber(long rowId) const
{
    return rowId < 0 ? 1 : row(rowId).paragraph;
}

bool BooksTableReader::DidReaderStop(long rowId) const
{
    return rowId < 0 || row(rowId).continues == 0;
}

// Goes by the table's mark and does not look at the disk. A row before the book gives false but
// one after it throws, so callers test the upper bound first.
bool BooksTableReader::DoesFileExist(long rowId) const
{
    if (rowId > lastRow())
        pastTheEnd();
    return rowId >= firstRow() && currentBook() && row(rowId).hasAudio == 1;
}

std::int64_t BooksTableReader::GetStartingSample(long rowId) const
{
    if (rowId > lastRow())
        pastTheEnd();
    if (rowId < firstRow() || !currentBook())
        return 0;
    return row(rowId).startSample;
}

// A row ends where the next one starts, or at the page's length when the next starts at 0, on a
// new page. With starts 0, 48000, 0 and a page length of 120000, the first two rows end at 48000
// and 120000.
std::int64_t BooksTableReader::GetEndingSample(long rowId) const
{
    if (rowId > lastRow())
        pastTheEnd();
    const long id = std::max(rowId, firstRow());
    const BookRow& r = row(id);
    if (id + 1 >= rowCount())
        return r.pageLength;
    const BookRow& following = m_rows[static_cast<std::size_t>(id + 1)];
    return following.startSample != 0 ? following.startSample : r.pageLength;
}

// The rows carry their page's length, so the first row found on the page gives it.
std::int64_t BooksTableReader::GetPageLength(int page) const
{
    const Book* book = currentBook();
    if (book)
        for (long id = std::max(book->firstRow, book->firstRow + page - 1); id <= book->lastRow; ++id)
            if (m_rows[static_cast<std::size_t>(id)].page == page)
                return m_rows[static_cast<std::size_t>(id)].pageLength;
    pastTheEnd();
}

// An id before the book gives the book's first row. pageLength is not copied, so out keeps what it
// held there.
void BooksTableReader::GetRow(BookRow& out, long rowId) const
{
    if (rowId > lastRow())
        pastTheEnd();
    const BookRow& r = row(std::max(rowId, firstRow()));
    out.rowId = r.rowId;
    out.page = r.page;
    out.paragraph = r.paragraph;
    out.kind = r.kind;
    out.startSample = r.startSample;
    out.continues = r.continues;
    out.hasAudio = r.hasAudio;
}
