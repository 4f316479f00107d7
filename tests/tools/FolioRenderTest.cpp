// folio-render and bookc from the command line: what they print and write,
// and their exit codes on damaged books, bad sources and bad arguments.

#include "folio/BookFixture.h"

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <fstream>

using namespace bookfixture;

namespace {

struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Output is collected only once waitForFinished has returned: the exit code is not meaningful
// before the program ends, and QProcess keeps both streams in separate buffers until they are read
// here. The wait is bounded at 60 seconds.
ToolRun run(const char* tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

ToolRun render(const QStringList& arguments)
{
    return run(FOLIO_RENDER_PATH, arguments);
}

bool has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class FolioRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One book serves all the tests below. Picture 0 is declared with no bytes, so the book
        // opens and can be listed, yet drawing page 1 has nothing to show for the picture block.
        // The word "abc" stands on both text lines and "def" only on the first, which is what the
        // search counts rest on.
        writers::SdfBookOut b = book(3, true);
        b.pictures = {{}};
        b.pages[0].blocks = {textBlock(0, 0, {{"abc", "def"}, {"abc"}}),
                             {shape(sdf::kPicture, 0, 300000, 30000, 30000), {}}};
        b.pages[0].links = {{sdf::kLinkRecite, 1, 2, 3, 4, "2,255,255"}};
        bytes = writers::writeSdf(b);
        path = QString::fromStdString(save(dir, bytes));
    }

    QTemporaryDir dir;
    // Kept beside the saved file so that a test can cut a damaged copy without reading the book
    // back.
    std::vector<std::uint8_t> bytes;
    QString path;
};

} // namespace

TEST_F(FolioRender, DescribesTheBook)
{
    const ToolRun info = render({path, "--info"});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    EXPECT_TRUE(has(info.out, "pages 3\n"));
    EXPECT_TRUE(has(info.out, "page size 450000 x 600000\n"));
    EXPECT_TRUE(has(info.out, "font Amiri Quran\n"));
    EXPECT_TRUE(has(info.out, "picture 0 0 bytes\n"));
    EXPECT_TRUE(has(info.out, "link page 1 kind 5 at 1,2-3,4 \"2,255,255\"\n")) << info.out;
}

TEST_F(FolioRender, DrawsPagesAndSpreads)
{
    const QString one = dir.filePath("one.png");
    const ToolRun page = render({path, "--page", "1", "--width", "300", "--out", one});
    ASSERT_EQ(page.exitCode, 0) << page.err;
    // A picture that can't be drawn is reported on the error stream but does not fail the run: the
    // exit code is 0 and the page is still written.
    EXPECT_TRUE(has(page.err, "A Picture not found"));
    // The height follows from the page's proportions: 300 * 600000 / 450000 = 400.
    EXPECT_EQ(QImage(one).size(), QSize(300, 400));
    const QString spread = dir.filePath("spread.png");
    const ToolRun two = render({path, "--page", "3", "--width", "300", "--aa", "--two-pages", "--out", spread});
    ASSERT_EQ(two.exitCode, 0) << two.err;
    // Two pages of 300 side by side, though page 3 is the last of the book.
    EXPECT_EQ(QImage(spread).size(), QSize(600, 400));
}

TEST_F(FolioRender, FindsEveryMatch)
{
    const ToolRun found = render({path, "--find", "abc"});
    ASSERT_EQ(found.exitCode, 0) << found.err;
    // The whole output is compared, so an extra or missing match fails. Places read line:word,
    // both counted from 1.
    EXPECT_EQ(found.out, "page 1 block 1 words 1:1-1:1\npage 1 block 1 words 2:1-2:1\n2 matches\n");
    const ToolRun phrase = render({path, "--find", "ABC DEF", "--options", "3"});
    // Capitals find the small letters under these options. The range ends at word 3, not 2, so the
    // gap between "abc" and "def" takes a number of its own.
    EXPECT_EQ(phrase.out, "page 1 block 1 words 1:1-1:3\n1 match\n");
}

TEST_F(FolioRender, FailsOnDamagedBooksAndBadArguments)
{
    std::vector<std::uint8_t> truncated(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
    const QString damaged = QString::fromStdString(save(dir, truncated, "damaged.sdf"));
    const ToolRun opened = render({damaged, "--info"});
    EXPECT_EQ(opened.exitCode, 1);
    EXPECT_TRUE(has(opened.err, "damaged.sdf: the book is damaged (1392)")) << opened.err;
    EXPECT_EQ(render({dir.filePath("none.sdf"), "--info"}).exitCode, 1);
    // Page 4 is a well-formed number that this three-page book lacks, hence 1. The cases after it
    // are wrong in the command line itself and give 2.
    EXPECT_EQ(render({path, "--page", "4", "--width", "300", "--out", dir.filePath("x.png")}).exitCode, 1);
    EXPECT_EQ(render({path, "--page", "1", "--width", "wide", "--out", dir.filePath("x.png")}).exitCode, 2);
    EXPECT_EQ(render({path, "--page", "1"}).exitCode, 2);
    EXPECT_EQ(render({"--info"}).exitCode, 2);
    EXPECT_EQ(render({path, "--colour"}).exitCode, 2);
}

TEST(Bookc, ExitsWithTheSourceLineOrTheUsage)
{
    QTemporaryDir dir;
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // bookc starts. The faulty directive stands on the third line, counting the blank one.
    std::ofstream(dir.filePath("book.txt").toStdString()) << "@title T\n\n@quran 2:300\n";
    const ToolRun bad = run(BOOKC_PATH, {dir.path(), "--out", dir.filePath("b.sdf")});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(has(bad.err, "book.txt:3: sura 2 has 286 ayas, not 300")) << bad.err;
    EXPECT_FALSE(QFile::exists(dir.filePath("b.sdf")));
    EXPECT_EQ(run(BOOKC_PATH, {dir.path()}).exitCode, 2);
    EXPECT_EQ(run(BOOKC_PATH, {dir.path(), "--out"}).exitCode, 2);

    // Opening the stream again truncates the file, so the good source replaces the bad one. No
    // b.sdf was left by the failed run, as checked above, so the one rendered below comes from
    // this run.
    std::ofstream(dir.filePath("book.txt").toStdString()) << "@title T\n\nنص قصير.\n";
    const ToolRun good = run(BOOKC_PATH, {dir.path(), "--out", dir.filePath("b.sdf")});
    EXPECT_EQ(good.exitCode, 0) << good.err;
    EXPECT_TRUE(has(render({dir.filePath("b.sdf"), "--info"}).out, "pages 2\n"));
}
