// The timing file: what its writer writes its reader reads back, and a
// damaged file is refused with the line that is wrong.

#include "Thrown.h"

#include "voxline/SectionTimings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

namespace {

// The stream is a temporary, so it is flushed and closed at the end of its statement, before the
// path goes to a reader.
std::filesystem::path writeText(const QTemporaryDir& dir, const std::string& text)
{
    const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / kTimingFileName;
    std::ofstream(file) << text;
    return file;
}

TEST(TimingFile, ReadsBackWhatItsWriterWroteWithConfidenceAndPauses)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The first entry has pauses, the second leaves them out and the third gives an empty list.
    // Three sections go with two pauses here, while the damaged case below gives two pauses for
    // two sections.
    const TimingTable table = {
        {{2, 2}, {{{0, 1200}, {1200, 1900}, {1900, 3100}}, 0.734, {480, 35}}},
        {{2, 3}, {{{0, 5000}}, 1.0}},
        {{114, 6}, {{{0, 800}, {800, 1700}}, 0.25, {}}},
    };
    const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / kTimingFileName;
    writeTimingFile(file, table);
    EXPECT_EQ(readTimingFile(file), table);
    // The name with ".partial" added must be gone once the write has succeeded.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".partial"));
}

TEST(TimingFile, AHandWrittenFileNeedsNoCommentsAndMayLeaveGaps)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The comment and the blank line are skipped. With no confidence given the entry reads as 1.0
    // without pauses, and the gap from 900 to 1100 is kept.
    const TimingTable table = readTimingFile(writeText(dir, "# made by hand\n\n3 7 1 0 900\n3 7 2 1100 2000\n"));
    const TimingTable expected = {{{3, 7}, {{{0, 900}, {1100, 2000}}, 1.0, {}}}};
    EXPECT_EQ(table, expected);
}

TEST(TimingFile, DamagedFilesAreRefusedNamingTheLine)
{
    // In the fourth case section 2 starts at 50, before section 1 ends at 100; in the fifth, 300
    // to 100 runs backwards.
    const struct {
        const char* text;
        const char* said;
    } cases[] = {
        {"2 2 1 0 100\n2 2 x 100 200\n", "line 2"},
        {"2 2 1 0 100 7\n", "line 1"},
        {"2 2 2 0 100\n", "section 2 out of order"},
        {"2 2 1 0 100\n2 2 2 50 200\n", "line 2"},
        {"2 2 1 300 100\n", "line 1"},
        {"115 1 1 0 100\n", "line 1"},
        {"# pauses 2 2 400 400\n2 2 1 0 100\n2 2 2 100 200\n", "the pauses of 2:2"},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so no file is left over from the one before.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::filesystem::path file = writeText(dir, c.text);
        const SoundException e = thrownBy([&] { readTimingFile(file); });
        EXPECT_EQ(e.GetKind(), SoundException::kSystem) << c.text;
        EXPECT_EQ(e.GetCode(), SoundException::kLoadFailed) << c.text;
        const std::string text = e.ToString();
        EXPECT_NE(text.find(file.string()), std::string::npos) << text;
        EXPECT_NE(text.find(c.said), std::string::npos) << text;
    }
}

} // namespace
