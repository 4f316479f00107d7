// Opening books: what setFile keeps of a written book, and the damaged
// files that it refuses.

#include "BookFixture.h"

#include "folio/Folio.h"

#include "pixkit/FileException.h"

#include "support/TestFonts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace bookfixture;

namespace {

// Saves the bytes as a book and opens it without installing fonts. The directory is declared
// before the folio, so it is destroyed after it and the file is there for as long as the folio
// lives. The result stays -1 until setFile has returned.
struct Opened {
    QTemporaryDir dir;
    Folio folio;
    long result = -1;
    explicit Opened(const std::vector<std::uint8_t>& bytes) { result = folio.setFile(save(dir, bytes).c_str(), false); }
};

// The sound book that most tests start from. It has an empty picture beside one of three bytes,
// and links on its second page only, so both the filled and the empty case are stored.
writers::SdfBookOut linkedBook()
{
    writers::SdfBookOut b = book(3);
    b.comment = "Sample comment";
    b.pictures = {{1, 2, 3}, {}};
    b.pages[1].links = {{sdf::kLinkRecite, 10, 20, 30, 40, "2,255,255"}, {sdf::kLinkPage, 1, 2, 3, 4, "3,1500"}};
    return b;
}

std::int32_t readI32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    // Copied byte by byte because the offsets need not be aligned; the directory offset, for one,
    // is at byte 6. Nothing checks the range, so four bytes must exist at the place given.
    std::int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

void writeI32(std::vector<std::uint8_t>& b, std::size_t at, std::int32_t v)
{
    std::memcpy(b.data() + at, &v, 4);
}

// The offset of a chunk of a written book, by its tag.
std::size_t chunkAt(const std::vector<std::uint8_t>& b, const char* tag)
{
    // Byte 6 of the header holds the directory's offset. The directory is a 16-bit count, low byte
    // first, then entries of 8 bytes: a 4-byte tag and the chunk's offset in the file. Entry 5
    // therefore starts 2 + 5 × 8 = 42 bytes in.
    const std::size_t directory = static_cast<std::size_t>(readI32(b, 6));
    const int count = b[directory] | b[directory + 1] << 8;
    for (int i = 0; i < count; ++i) {
        const std::size_t entry = directory + 2 + static_cast<std::size_t>(i) * 8;
        if (std::memcmp(b.data() + entry, tag, 4) == 0)
            return static_cast<std::size_t>(readI32(b, entry + 4));
    }
    // Marks the test as failed but does not stop it; the caller goes on with offset 0, the start
    // of the header.
    ADD_FAILURE() << "no chunk " << tag;
    return 0;
}

} // namespace

TEST(BookFile, KeepsWhatTheWriterWrote)
{
    Opened book(writers::writeSdf(linkedBook()));
    ASSERT_EQ(book.result, 0);
    EXPECT_EQ(book.folio.getNoOfPages(), 3);
    EXPECT_EQ(book.folio.getComment(), "Sample comment");
    EXPECT_EQ(book.folio.fontNames(), std::vector<std::string>{kAmiriQuranFamily});
    EXPECT_EQ(book.folio.pictureSizes(), (std::vector<std::int32_t>{3, 0}));
    EXPECT_EQ(book.folio.pageWidth(), kPageWidth);
    EXPECT_EQ(book.folio.pageHeight(), kPageHeight);

    // Pages are numbered from 1 here, so the links put on pages[1] are found at page 2. A page
    // without links gives a record with count 0, while 0 and 4, outside the three pages, give
    // null.
    const LinkPage* none = book.folio.getpageLinks(1);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->count, 0);
    const LinkPage* links = book.folio.getpageLinks(2);
    ASSERT_NE(links, nullptr);
    ASSERT_EQ(links->count, 2);
    const LinkRecord_& recite = links->links[0];
    EXPECT_EQ(recite.kind, sdf::kLinkRecite);
    EXPECT_EQ((std::vector<std::int32_t>{recite.left, recite.top, recite.right, recite.bottom}),
              (std::vector<std::int32_t>{10, 20, 30, 40}));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(recite.data), static_cast<std::size_t>(recite.dataSize)),
              "2,255,255");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(links->links[1].data), 6), "3,1500");
    EXPECT_EQ(book.folio.getpageLinks(0), nullptr);
    EXPECT_EQ(book.folio.getpageLinks(4), nullptr);
}

TEST(BookFile, EdgesOfAnOpenBook)
{
    writers::SdfBookOut empty = book(0);
    empty.comment.clear();
    empty.linkTable = false;
    Opened noPages(writers::writeSdf(empty));
    ASSERT_EQ(noPages.result, 0);
    EXPECT_EQ(noPages.folio.getNoOfPages(), 0);
    EXPECT_EQ(noPages.folio.getComment(), "");

    writers::SdfBookOut unlinked = book(2);
    unlinked.linkTable = false;
    Opened noLinks(writers::writeSdf(unlinked));
    ASSERT_EQ(noLinks.result, 0);
    // With no link table in the book even an existing page gives null, unlike a page that merely
    // has no links.
    EXPECT_EQ(noLinks.folio.getpageLinks(1), nullptr);
}

TEST(BookFile, AnyChangedByteBreaksTheChecksumUntilItIsMadeAgain)
{
    const std::vector<std::uint8_t> good = writers::writeSdf(linkedBook());
    const std::size_t checksum = writers::sdfChecksumOffset(good);
    QTemporaryDir dir;
    Folio folio;
    // The unread header bytes, a picture's data, the comment's text and the
    // page size.
    const std::size_t page = chunkAt(good, "page");
    // The checksum's 4 bytes are followed by the 4-byte length of the comment, so checksum + 9 is
    // the second letter of its text.
    for (std::size_t at : {std::size_t{4}, std::size_t{11}, checksum + 9, page + 1}) {
        std::vector<std::uint8_t> bytes = good;
        // Flipping a bit changes the byte whatever it held, which writing a fixed value would not
        // ensure.
        bytes[at] ^= 0x10;
        EXPECT_EQ(folio.setFile(save(dir, bytes).c_str(), false), 1392) << "byte " << at;
        // The folio is shared by all rounds, so from the second on this also shows that a refused
        // file closes the book opened before it.
        EXPECT_EQ(folio.getNoOfPages(), 0);
        // With the checksum made again the same changed byte is accepted, so the checksum alone
        // caused the refusal.
        writers::resealSdf(bytes);
        EXPECT_NE(readI32(bytes, checksum), readI32(good, checksum));
        EXPECT_EQ(folio.setFile(save(dir, bytes).c_str(), false), 0) << "byte " << at;
    }
}

TEST(BookFile, RefusesDamagedBooks)
{
    const std::vector<std::uint8_t> good = writers::writeSdf(linkedBook());
    using Damage = std::function<void(std::vector<std::uint8_t>&)>;
    struct Case {
        const char* what;
        Damage damage;
        // When true, the checksum is made again after the damage, so the refusal has to come from
        // the check of that structure and not from the checksum.
        bool reseal;
    };
    // The page chunk has its entry count at byte 8 and 52 entries of 10 bytes from byte 10, so the
    // first page's record starts at 10 + 520 = 530, its block count at 532 and its block table's
    // offset at 536. The value 1 << 30 is positive but far past the end of the file, so it tests
    // the upper bound; -5 tests the lower.
    const std::vector<Case> cases = {
        {"empty file", [](auto& b) { b.clear(); }, false},
        {"truncated", [](auto& b) { b.resize(b.size() / 2); }, false},
        {"header only", [](auto& b) { b.resize(10); }, false},
        {"wrong magic", [](auto& b) { b[3] = '2'; }, true},
        {"wrong checksum", [](auto& b) { b[chunkAt(b, "cmnt")] ^= 1; }, false},
        {"directory outside", [](auto& b) { writeI32(b, 6, static_cast<std::int32_t>(b.size())); }, false},
        {"directory count too large", [](auto& b) { b[static_cast<std::size_t>(readI32(b, 6)) + 1] = 0x40; }, true},
        {"no page chunk", [](auto& b) { std::memcpy(b.data() + static_cast<std::size_t>(readI32(b, 6)) + 2 + 5 * 8, "pagx", 4); }, true},
        {"comment longer than the file", [](auto& b) { writeI32(b, chunkAt(b, "cmnt") + 4, 1 << 30); }, true},
        {"font count outside", [](auto& b) { b[chunkAt(b, "font")] = 0xFF; b[chunkAt(b, "font") + 1] = 0x7F; }, true},
        {"picture outside", [](auto& b) { writeI32(b, chunkAt(b, "imge") + 2, 1 << 30); }, true},
        {"picture offset negative", [](auto& b) { writeI32(b, chunkAt(b, "imge") + 6, -5); }, true},
        {"negative colour count", [](auto& b) { b[chunkAt(b, "colr") + 1] = 0x80; }, true},
        {"too few page entries", [](auto& b) { b[chunkAt(b, "page") + 8] = 51; }, true},
        {"block table outside", [](auto& b) { writeI32(b, chunkAt(b, "page") + 10 + 52 * 10 + 6, 1 << 30); }, true},
        {"block count too large", [](auto& b) { writeI32(b, chunkAt(b, "page") + 10 + 52 * 10 + 2, 1 << 28); }, true},
        {"link records outside", [](auto& b) { writeI32(b, chunkAt(b, "link") + 8 + 4, 1 << 30); }, true},
        {"link data outside", [](auto& b) {
             // The link chunk leads to the records elsewhere in the file, so their offset is read
             // first and the damage is done in the first record, at its byte 20.
             const std::size_t records = static_cast<std::size_t>(readI32(b, chunkAt(b, "link") + 8 + 4));
             writeI32(b, records + 20, 1 << 30);
         }, true},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        if (c.reseal)
            writers::resealSdf(bytes);
        Folio folio;
        EXPECT_EQ(folio.setFile(save(dir, bytes).c_str(), false), 1392) << c.what;
        EXPECT_EQ(folio.getNoOfPages(), 0) << c.what;
        EXPECT_EQ(folio.getpageLinks(1), nullptr) << c.what;
    }
}

TEST(BookFile, AFileThatCannotBeOpenedGivesItsCodeAndClosesTheLastBook)
{
    Opened book(writers::writeSdf(linkedBook()));
    ASSERT_EQ(book.result, 0);
    EXPECT_EQ(book.folio.setFile(book.dir.filePath("missing.sdf").toStdString().c_str(), false), 2);
    EXPECT_EQ(book.folio.getNoOfPages(), 0);
    DibHandle page;
    // With the last book closed, drawing its page 1 must neither throw nor fill the handle.
    book.folio.GetPage(1, 600, kPage, false, nullptr, &page, nullptr, true);
    EXPECT_EQ(page, nullptr);
}

TEST(BookFile, DamagedPageContentsRaiseTheBooksErrorWhenDrawnOrSearched)
{
    writers::SdfBookOut b = book(1);
    b.pages[0].blocks.push_back(textBlock(0, 0, {{"abc", "def"}}));
    std::vector<std::uint8_t> bytes = writers::writeSdf(b);
    // The first page's block table, then its text block's line table.
    const std::size_t table = static_cast<std::size_t>(readI32(bytes, chunkAt(bytes, "page") + 10 + 52 * 10 + 6));
    // The page has a single block, so its line table's offset is at byte 30 of the block table.
    // setFile still returns 0 below: this damage shows only when the block is used.
    writeI32(bytes, table + 30, 1 << 30);
    writers::resealSdf(bytes);
    Opened book(bytes);
    ASSERT_EQ(book.result, 0);
    DibHandle page;
    EXPECT_THROW(book.folio.GetPage(1, 600, kPage, false, nullptr, &page, nullptr, true), FileException);
    short p = 1, blk = Folio::kFromEnd, line = Folio::kFromEnd, word = Folio::kFromEnd, endLine = 0, endWord = 0;
    // Caught by hand, where EXPECT_THROW would do for the type alone, because the code and the
    // file name are checked too. The name comes without its directory.
    try {
        book.folio.find("abc", 0, &p, &blk, &line, &word, &endLine, &endWord);
        ADD_FAILURE() << "find read a damaged line table";
    } catch (const FileException& e) {
        EXPECT_EQ(e.code(), 1392);
        EXPECT_EQ(e.fileName(), "book.sdf");
    }
}

TEST(BookFile, InstallsItsEmbeddedFontsAndRefusesADamagedOne)
{
    std::vector<std::uint8_t> bytes = writers::writeSdf(book(1, true));
    Opened good(bytes);
    ASSERT_EQ(good.result, 0);
    // Saved under a second name so that the file of the book already open is not overwritten.
    EXPECT_EQ(good.folio.setFile(save(good.dir, bytes, "fonts.sdf").c_str(), true), 0);
    // The first font's stored block gets another kind byte.
    const std::size_t font = chunkAt(bytes, "font") + 2;
    // The count takes the chunk's first 2 bytes, and byte 38 of the first font's record holds the
    // file offset of its stored block.
    bytes[static_cast<std::size_t>(readI32(bytes, font + 38))] ^= 0x01;
    writers::resealSdf(bytes);
    QTemporaryDir dir;
    Folio folio;
    EXPECT_EQ(folio.setFile(save(dir, bytes).c_str(), false), 0) << "the fonts are read only to install them";
    EXPECT_EQ(folio.setFile(save(dir, bytes).c_str(), true), 1392);
    // The same file was open after the call without fonts, so a font that cannot be installed
    // costs the whole book.
    EXPECT_EQ(folio.getNoOfPages(), 0);
}
