// The timing table built from a folder of narrated books: the marks of the
// synthetic narration, a teacher's recording of another length in place of
// a page's file, pages without a file, and marks that cannot be read.

#include "NarrationFixture.h"

#include "narration/TableBuilder.h"
#include "narrator/BooksTableReader.h"
#include "writers/BooksTableWriter.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <stdexcept>

namespace {

struct SoundsFolder {
    QTemporaryDir dir;
    std::filesystem::path root() const { return dir.path().toStdString(); }
    std::filesystem::path book(const char* name) const { return root() / name; }

    void write(const char* name, const std::string& marks)
    {
        std::filesystem::create_directories(book(name));
        std::ofstream(book(name) / "pages.txt") << marks;
    }
    void wave(const char* name, int page, long samples)
    {
        narratortest::writeWave(narration::pageWave(book(name), page), std::vector<std::int16_t>(samples, 100));
    }
};

TEST(NarrationTable, ScalesAPagesMarksToTheFileThatIsThere)
{
    SoundsFolder sounds;
    // Book "a": page 2 narrated in three paragraphs; page 3's synthetic file
    // replaced by a recording twice as long; page 1 has no file.
    sounds.write("a", "pages 3\n2 9000 0 1 3000 0 6000 2\n3 4000 0 0 1000 3\n");
    sounds.wave("a", 2, 9000);
    sounds.wave("a", 3, 8000);
    sounds.write("b", "pages 1\n1 500 0 0\n");
    sounds.wave("b", 1, 500);
    BooksTableReader table(writers::writeBooksTable(narration::narratedBooks(sounds.root())));
    ASSERT_EQ(table.books().size(), 2u);
    EXPECT_EQ(table.bookNumber("a"), 500);
    EXPECT_EQ(table.bookNumber("b"), 501);
    EXPECT_FALSE(table.DoesFileExist(table.GetId(1, 0)));
    EXPECT_EQ(table.GetStartingSample(table.GetId(2, 2)), 3000);
    EXPECT_EQ(table.GetStartingSample(table.GetId(2, 3)), 6000);
    EXPECT_EQ(table.GetPageLength(3), 8000);
    EXPECT_EQ(table.GetStartingSample(table.GetId(3, 2)), 2000);
    EXPECT_EQ(table.GetEndingSample(table.GetId(3, 2)), 8000);
    BookRow row{};
    table.GetRow(row, table.GetId(2, 3));
    EXPECT_EQ(row.kind, 2);
    table.SetBook(501);
    EXPECT_EQ(table.GetPageLength(1), 500);
}

TEST(NarrationTable, TakesARecordedPageWithoutMarksAsOneParagraph)
{
    SoundsFolder sounds;
    sounds.write("a", "pages 2\n");
    sounds.wave("a", 2, 700);
    const BooksTableReader table(writers::writeBooksTable(narration::narratedBooks(sounds.root())));
    EXPECT_EQ(table.GetId(2, 1), 1);
    EXPECT_TRUE(table.DoesFileExist(1));
    EXPECT_EQ(table.GetEndingSample(1), 700);
}

TEST(NarrationTable, NamesTheLineOfBadMarks)
{
    for (const char* marks : {"", "pages x\n", "pages 2\n3 100 0 0\n", "pages 2\n1 100 5 0\n", "pages 2\n1 100 0 0 0 0\n",
                              "pages 2\n1 100 0 0 100 0\n", "pages 2\n1 100 0\n"}) {
        SoundsFolder sounds;
        sounds.write("a", marks);
        try {
            narration::narratedBooks(sounds.root());
            ADD_FAILURE() << "accepted: " << marks;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("pages.txt"), std::string::npos) << e.what();
        }
    }
}

} // namespace
