// setFile's reading of a book: the directory, the checksum and the tables
// of every chunk, each checked to lie inside the file.

#include "Book.h"

#include <map>

namespace folio {

namespace {

// Packs four bytes into a number, lowest byte first, so that tags can be compared and used as map
// keys.
std::uint32_t tagValue(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8
        | static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The array type admits only four-letter literals, whose closing zero is left out of the value.
std::uint32_t tagValue(const char (&tag)[5])
{
    return tagValue(reinterpret_cast<const std::uint8_t*>(tag));
}

// Maps chunk tags to file offsets. It is built before any chunk is read, and it keeps a reference
// to the file for reporting errors, so it must not outlive it.
class Directory {
public:
    Directory(BookFile& file, const std::vector<std::uint8_t>& whole) : m_file(file)
    {
        // The size is tested first, so that the tag is not read from a file too short to hold a
        // header.
        if (whole.size() < static_cast<std::size_t>(sdf::kHeaderSize)
            || tagValue(whole.data()) != tagValue(sdf::kMagic))
            file.corrupt("not an sdf1 book");
        // The header holds the directory's offset at byte 6. The directory itself is an int16
        // count followed by its entries.
        Fields header(file, whole, 6);
        const std::int32_t at = header.i32();
        const std::vector<std::uint8_t> countBytes = file.read(at, 2);
        const int count = Fields(file, countBytes).i16();
        const std::vector<std::uint8_t> entries = file.read(at + 2, count, sdf::kDirectoryEntrySize);
        for (int i = 0; i < count; ++i) {
            const std::uint8_t* entry = entries.data() + i * sdf::kDirectoryEntrySize;
            // An entry starts with its four-byte tag, so its offset field lies 4 bytes in.
            Fields offset(file, entries, static_cast<std::size_t>(i * sdf::kDirectoryEntrySize + 4));
            m_entries.emplace(tagValue(entry), offset.i32()); // the first entry of a tag wins
        }
    }

    bool has(const char (&tag)[5]) const { return m_entries.count(tagValue(tag)) != 0; }

    // For chunks that a book must have; test with has first for an optional one. The return
    // depends on corrupt not coming back, since found is then the end of the map.
    std::int32_t offset(const char (&tag)[5]) const
    {
        const auto found = m_entries.find(tagValue(tag));
        if (found == m_entries.end())
            m_file.corrupt(std::string("no \"") + tag + "\" chunk");
        return found->second;
    }

private:
    BookFile& m_file;
    std::map<std::uint32_t, std::int32_t> m_entries;
};

// A chunk's int16 count and its records of `width` bytes after it.
struct Table {
    int count;
    std::vector<std::uint8_t> bytes;
};

// Reads the layout shared by the font, picture, colour and format chunks. Callers can loop up to
// count without further checks, as a negative count is refused and the bytes cover every record.
Table readTable(BookFile& file, std::int32_t at, int width, const char* what)
{
    const std::vector<std::uint8_t> countBytes = file.read(at, 2);
    const int count = Fields(file, countBytes).i16();
    if (count < 0)
        file.corrupt(std::string("a negative count of ") + what);
    // Added in 64 bits, so an offset near the top of the int32 range cannot wrap to a negative
    // one.
    return {count, file.read(static_cast<std::int64_t>(at) + 2, count, width)};
}

// Stops at the first zero or after size bytes, so a name that fills its field without a closing
// zero is still read within bounds.
std::string cString(const std::uint8_t* p, std::size_t size)
{
    std::size_t n = 0;
    while (n < size && p[n] != 0)
        ++n;
    return {reinterpret_cast<const char*>(p), n};
}

// The chunk holds the checksum in bytes 0 to 3, the text's length in bytes 4 to 7 and the text
// from byte 8.
void readComment(Book& book, const std::vector<std::uint8_t>& whole, std::int32_t at)
{
    BookFile& file = *book.file;
    const std::vector<std::uint8_t> head = file.read(at, 8);
    Fields fields(file, head);
    const std::uint32_t stored = fields.u32();
    const std::int32_t length = fields.i32();
    const std::vector<std::uint8_t> text = file.read(static_cast<std::int64_t>(at) + 8, length);
    book.comment.assign(text.begin(), text.end());
    if (sdf::checksum(whole, static_cast<std::size_t>(at)) != stored)
        file.corrupt("the checksum does not match");
}

// A stored font or a picture: its size and offset, the data inside the file.
PictureItem readItem(BookFile& file, Fields& fields, const std::string& what)
{
    PictureItem item;
    item.size = fields.i32();
    item.offset = fields.i32();
    // Compares with a subtraction because offset plus size could overflow. In a file of 1000
    // bytes, offset 900 with size 200 fails, as 200 > 100. An item of size 0 passes with whatever
    // offset it has, so the offset of an empty item means nothing.
    if (item.size < 0 || (item.size > 0 && (item.offset < 0 || item.offset > file.size()
                                             || item.size > file.size() - item.offset)))
        file.corrupt(what + " lies outside the file");
    return item;
}

// Names and files are added in pairs, so one index serves both lists.
void readFonts(Book& book, std::int32_t at)
{
    BookFile& file = *book.file;
    const Table t = readTable(file, at, sdf::kFontRecordSize, "fonts");
    for (int i = 0; i < t.count; ++i) {
        const std::uint8_t* record = t.bytes.data() + i * sdf::kFontRecordSize;
        book.fontNames.push_back(cString(record, sdf::kFontNameMax + 1));
        // Each record gets a cursor of its own, placed past the fixed-width name field however
        // short the name is.
        Fields fields(file, t.bytes, static_cast<std::size_t>(i * sdf::kFontRecordSize + sdf::kFontNameSize));
        book.fontFiles.push_back(readItem(file, fields, "font " + std::to_string(i)));
    }
}

// The records hold nothing but size and offset, so a single cursor runs through the table.
// Pictures keep their stored order and thus their index.
void readPictures(Book& book, std::int32_t at)
{
    BookFile& file = *book.file;
    const Table t = readTable(file, at, sdf::kImageRecordSize, "pictures");
    Fields fields(file, t.bytes);
    for (int i = 0; i < t.count; ++i)
        book.pictures.push_back(readItem(file, fields, "picture " + std::to_string(i)));
}

void readColours(Book& book, std::int32_t at)
{
    const Table t = readTable(*book.file, at, sdf::kColourSize, "colours");
    for (int i = 0; i < t.count; ++i) {
        const std::uint8_t* c = t.bytes.data() + i * sdf::kColourSize;
        // The first stored byte goes to the high end of the colour: bytes 0x11, 0x22, 0x33 become
        // 0x112233.
        book.colours.push_back(static_cast<Colour>(c[2]) | static_cast<Colour>(c[1]) << 8
                               | static_cast<Colour>(c[0]) << 16);
    }
}

void readFormats(Book& book, std::int32_t at)
{
    BookFile& file = *book.file;
    const Table t = readTable(file, at, sdf::kFormatSize, "formats");
    Fields fields(file, t.bytes);
    for (int i = 0; i < t.count; ++i) {
        SDFFormat_ f;
        f.font = fields.i16();
        f.size = fields.i16();
        f.style = fields.u8();
        // The unused byte after style has to be passed over, or colour would be read one byte
        // early.
        fields.skip(1);
        f.colour = fields.i16();
        book.formats.push_back(f);
    }
}

void readPages(Book& book, std::int32_t at)
{
    BookFile& file = *book.file;
    // Ten bytes: width and height as int32, then the number of entries as int16.
    const std::vector<std::uint8_t> head = file.read(at, 10);
    Fields size(file, head);
    book.pageWidth = size.i32();
    book.pageHeight = size.i32();
    const int count = size.i16();
    // Master pages are counted among the entries, and drawPage indexes them directly, so all of
    // them must be present. It also divides by the page's width or height, which therefore may not
    // be zero.
    if (count < sdf::kMasterPages || book.pageWidth <= 0 || book.pageHeight <= 0)
        file.corrupt("the page table is damaged");
    const std::vector<std::uint8_t> records = file.read(static_cast<std::int64_t>(at) + 10, count, sdf::kPageRecordSize);
    Fields fields(file, records);
    for (int i = 0; i < count; ++i) {
        PageRecord r;
        r.master = fields.i16();
        // The count is later compared with the number of whole block records that fit between
        // blockTable and the end of the file. Dividing the space, rather than multiplying the
        // count, avoids overflow.
        r.blockCount = fields.i32();
        r.blockTable = fields.i32();
        // The block table must lie inside the file; its contents are read
        // when the page is drawn.
        if (r.blockCount < 0 || r.blockTable < 0 || r.blockTable > file.size()
            || r.blockCount > (file.size() - r.blockTable) / sdf::kBlockSize)
            file.corrupt("the block table of page entry " + std::to_string(i) + " lies outside the file");
        book.pages.push_back(r);
    }
}

// Must run after readPages, because the table has one entry for each page and no count of its own.
void readLinks(Book& book, std::int32_t at)
{
    BookFile& file = *book.file;
    const int pages = book.pageCount();
    const std::vector<std::uint8_t> entries = file.read(at, pages, sdf::kLinkEntrySize);
    Fields fields(file, entries);
    book.hasLinks = true;
    // Both lists get their full length here, so a page without links keeps an empty entry and page
    // positions stay aligned.
    book.links.resize(static_cast<std::size_t>(pages));
    book.linkRecords.resize(static_cast<std::size_t>(pages));
    for (int p = 0; p < pages; ++p) {
        const std::int32_t count = fields.i32();
        const std::int32_t offset = fields.i32();
        if (count == 0)
            continue;
        const std::vector<std::uint8_t> records = file.read(offset, count, sdf::kLinkRecordSize);
        Fields r(file, records);
        std::vector<LinkRecord_>& out = book.linkRecords[static_cast<std::size_t>(p)];
        // Holds the data offsets beside the records until all records of the page are read; entry
        // i belongs to out[i].
        std::vector<std::int32_t> dataOffsets;
        for (std::int32_t i = 0; i < count; ++i) {
            LinkRecord_ link;
            link.kind = r.u8();
            r.skip(3);
            link.left = r.i32();
            link.top = r.i32();
            link.right = r.i32();
            link.bottom = r.i32();
            link.dataSize = r.i32();
            dataOffsets.push_back(r.i32());
            out.push_back(link);
        }
        for (std::size_t i = 0; i < out.size(); ++i) {
            book.linkData.push_back(file.read(dataOffsets[i], out[i].dataSize));
            // The pointer leads into a buffer owned by linkData, so that buffer must stay
            // unchanged for as long as the link is used.
            out[i].data = book.linkData.back().data();
        }
        // Taken only when out is complete, as adding a record could move the array and leave this
        // pointer dangling.
        book.links[static_cast<std::size_t>(p)] = {count, out.data()};
    }
}

} // namespace

// Takes over the file and returns a complete book, or none: when a reader reports corruption, the
// unique_ptr frees what was built so far.
std::unique_ptr<Book> readBook(std::unique_ptr<BookFile> file)
{
    auto book = std::make_unique<Book>();
    // The file moves into the book first, since the readers reach it through book.file.
    book->file = std::move(file);
    BookFile& f = *book->file;
    const std::vector<std::uint8_t> whole = f.readAll();
    const Directory directory(f, whole);
    // The comment chunk carries the checksum, so a mismatch stops the reading before the other
    // tables are parsed.
    readComment(*book, whole, directory.offset("cmnt"));
    readFonts(*book, directory.offset("font"));
    readPictures(*book, directory.offset("imge"));
    readColours(*book, directory.offset("colr"));
    readFormats(*book, directory.offset("frmt"));
    readPages(*book, directory.offset("page"));
    // Links are optional; the chunks above are required, as offset reports a missing one as
    // corruption.
    if (directory.has("link"))
        readLinks(*book, directory.offset("link"));
    return book;
}

} // namespace folio
