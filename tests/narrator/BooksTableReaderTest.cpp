// The timing table's look-ups over a table the writer makes, its checks of
// a damaged table, and the table compiled into the library against the
// narration of our books that the build made.

#include "NarrationFixture.h"

#include "narrator/BooksTableReader.h"
#include "voxline/Thrown.h"
#include "writers/BooksTableWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace {

BookRow rowOf(int page, int paragraph, std::uint32_t length, std::uint32_t start, std::uint8_t kind = 0)
{
    BookRow r{};
    r.page = static_cast<std::uint8_t>(page);
    r.paragraph = static_cast<std::uint8_t>(paragraph);
    r.kind = kind;
    r.pageLength = length;
    r.startSample = start;
    r.hasAudio = length > 0 ? 1 : 0;
    return r;
}

// Book 500 "first": page 1 without audio (row 0), page 2 three paragraphs
// (rows 1-3), page 3 two (rows 4-5). Book 501 "second": page 1 one
// paragraph (row 6), page 2 without audio (row 7).
std::vector<std::uint8_t> twoBooks()
{
    return writers::writeBooksTable({
        {"first", {rowOf(1, 0, 0, 0), rowOf(2, 1, 9000, 0, 1), rowOf(2, 2, 9000, 3000), rowOf(2, 3, 9000, 7000),
                   rowOf(3, 1, 5000, 0), rowOf(3, 2, 5000, 2500, 3)}},
        {"second", {rowOf(1, 1, 4000, 0), rowOf(2, 0, 0, 0)}},
    });
}

void expectThrows(const std::function<void()>& call, int kind, int code)
{
    const SoundException e = thrownBy(call);
    EXPECT_EQ(e.GetKind(), kind) << e.ToString();
    EXPECT_EQ(e.GetCode(), code) << e.ToString();
}

TEST(BooksTableReader, FindsTheRowsOfPagesAndParagraphs)
{
    BooksTableReader table(twoBooks());
    EXPECT_EQ(table.GetCurretBook(), 500);
    EXPECT_EQ(table.bookNumber("second"), 501);
    EXPECT_EQ(table.bookNumber("third"), -1);
    EXPECT_EQ(table.GetId(2, 1), 1);
    EXPECT_EQ(table.GetId(3, 2), 5);
    EXPECT_EQ(table.GetId(1, 0), 0);
    // No such paragraph, no such page: the row after the book's last.
    EXPECT_EQ(table.GetId(2, 9), 6);
    EXPECT_EQ(table.GetId(7, 1), 6);
    table.SetBook(501);
    EXPECT_EQ(table.GetId(1, 1), 6);
    EXPECT_EQ(table.GetId(2, 0), 7);
    EXPECT_EQ(table.GetPageNumber(7), 2);
    EXPECT_EQ(table.GetParaNumber(4), 1);
    EXPECT_EQ(table.GetPageNumber(-2), 1);
    EXPECT_EQ(table.GetParaNumber(-2), 1);
}

TEST(BooksTableReader, GivesEachParagraphsSamplesWithinTheCurrentBook)
{
    BooksTableReader table(twoBooks());
    EXPECT_EQ(table.GetStartingSample(-3), 0);
    EXPECT_EQ(table.GetStartingSample(2), 3000);
    EXPECT_EQ(table.GetEndingSample(1), 3000);
    // The last paragraph of a page ends with the page.
    EXPECT_EQ(table.GetEndingSample(3), 9000);
    // The book's last row: the next row starts another book.
    EXPECT_EQ(table.GetEndingSample(5), 5000);
    // Before the book: its first row.
    EXPECT_EQ(table.GetEndingSample(-1), 0);
    EXPECT_EQ(table.GetPageLength(2), 9000);
    EXPECT_EQ(table.GetPageLength(1), 0);
    EXPECT_FALSE(table.DoesFileExist(0));
    EXPECT_TRUE(table.DoesFileExist(4));
    EXPECT_TRUE(table.DidReaderStop(5));
    EXPECT_TRUE(table.DidReaderStop(-1));
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { table.GetStartingSample(6); }, [&] { table.GetEndingSample(6); },
             [&] { table.DoesFileExist(6); }, [&] { table.GetPageLength(4); }, [&] { table.DidReaderStop(8); }})
        expectThrows(call, SoundException::kArgument, 5);

    table.SetBook(501);
    // Rows before the book's own count as none of its.
    EXPECT_EQ(table.GetStartingSample(2), 0);
    EXPECT_FALSE(table.DoesFileExist(4));
    EXPECT_EQ(table.GetEndingSample(6), 4000);
    // The table's final row ends with its page.
    EXPECT_EQ(table.GetEndingSample(7), 0);
}

TEST(BooksTableReader, CopiesARowWithoutItsPageLength)
{
    const BooksTableReader table(twoBooks());
    BookRow row{};
    row.pageLength = 77;
    table.GetRow(row, 5);
    EXPECT_EQ(row.rowId, 5);
    EXPECT_EQ(row.page, 3);
    EXPECT_EQ(row.paragraph, 2);
    EXPECT_EQ(row.kind, 3);
    EXPECT_EQ(row.startSample, 2500u);
    EXPECT_EQ(row.hasAudio, 1);
    EXPECT_EQ(row.pageLength, 77u);
    expectThrows([&] { table.GetRow(row, 6); }, SoundException::kArgument, 5);
}

TEST(BooksTableReader, KeepsItsBookWhenAskedForOneItLacks)
{
    BooksTableReader table(twoBooks());
    const SoundException e = thrownBy([&] { table.SetBook(502); });
    EXPECT_EQ(e.GetKind(), SoundException::kArgument);
    EXPECT_EQ(e.GetCode(), 4);
    EXPECT_EQ(e.ToString(), "No such reader !");
    EXPECT_EQ(table.GetCurretBook(), 500);
}

TEST(BooksTableReader, RefusesADamagedTable)
{
    const std::vector<std::uint8_t> good = twoBooks();
    std::vector<std::vector<std::uint8_t>> damaged;
    damaged.push_back({}); // empty
    damaged.push_back(good);
    damaged.back()[0] = 'X'; // not a table
    damaged.push_back(good);
    damaged.back().pop_back(); // a row cut short
    damaged.push_back(good);
    damaged.back()[8 + 2 * 64 + 20] = 9; // row 1 carries the id 9
    damaged.push_back(good);
    damaged.back()[8 + 8] = 9; // book 500 ends at row 9
    damaged.push_back(good);
    damaged.back()[8 + 2 * 64 + 5 * 20 + 16] = 1; // book 500's last row runs on
    for (const std::vector<std::uint8_t>& table : damaged) {
        const SoundException e = thrownBy([&] { BooksTableReader reader(table); });
        EXPECT_EQ(e.GetKind(), SoundException::kSystem);
        EXPECT_EQ(e.GetCode(), 7);
        EXPECT_NE(e.ToString().find("narration timing table"), std::string::npos) << e.ToString();
    }
}

// The paragraphs that bookc found on each page of the sample book.
std::map<int, int> paragraphsByPage(int& pages)
{
    std::ifstream in(QINDAR_BUILD_DIR "/narration/sample.txt");
    std::map<int, int> byPage;
    std::string line;
    std::getline(in, line);
    pages = std::stoi(line.substr(line.find('\t') + 1));
    while (std::getline(in, line))
        ++byPage[std::stoi(line.substr(0, line.find('\t')))];
    return byPage;
}

TEST(BooksTableReader, CompiledTableMatchesTheNarrationOfOurBooks)
{
    BooksTableReader table;
    const int sample = table.bookNumber("sample");
    ASSERT_GE(sample, 500);
    table.SetBook(sample);
    int pages = 0;
    const std::map<int, int> paragraphs = paragraphsByPage(pages);
    ASSERT_FALSE(paragraphs.empty());
    const BooksTableReader::Book& book = *table.currentBook();
    EXPECT_EQ(table.GetPageNumber(book.lastRow), pages);
    for (int page = 1; page <= pages; ++page) {
        const auto found = paragraphs.find(page);
        const int count = found == paragraphs.end() ? 0 : found->second;
        char name[16];
        std::snprintf(name, sizeof name, "P%03d.wav", page);
        const std::filesystem::path wave = std::filesystem::path(QINDAR_DATA_DIR "/Sound/Books/sample") / name;
        SCOPED_TRACE("page " + std::to_string(page));
        if (count == 0) {
            EXPECT_FALSE(std::filesystem::exists(wave));
            EXPECT_EQ(table.GetPageLength(page), 0);
            EXPECT_FALSE(table.DoesFileExist(table.GetId(page, 0)));
            continue;
        }
        EXPECT_EQ(table.GetPageLength(page), narratortest::framesOf(wave));
        std::int64_t previous = -1;
        for (int p = 1; p <= count; ++p) {
            const long id = table.GetId(page, p);
            ASSERT_LE(id, book.lastRow);
            EXPECT_TRUE(table.DoesFileExist(id));
            EXPECT_TRUE(table.DidReaderStop(id));
            EXPECT_GT(table.GetStartingSample(id), previous);
            EXPECT_GT(table.GetEndingSample(id), table.GetStartingSample(id));
            previous = table.GetStartingSample(id);
        }
        EXPECT_EQ(table.GetStartingSample(table.GetId(page, 1)), 0);
        EXPECT_EQ(table.GetEndingSample(table.GetId(page, count)), narratortest::framesOf(wave));
        EXPECT_EQ(table.GetId(page, count + 1), book.lastRow + 1);
    }
}

} // namespace
