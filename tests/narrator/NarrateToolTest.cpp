// The narrate tool with espeak-ng: a page's paragraphs spoken into one
// wave file with their first samples marked, a page without paragraphs
// left silent, and a teacher's recording taking a page's place by name.

#include "NarrationFixture.h"

#include "narration/PageMarks.h"
#include "narration/TableBuilder.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <fstream>

namespace {

TEST(NarrateTool, SpeaksEachPageAndTakesARecordingInItsPlace)
{
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    std::ofstream(root / "paragraphs.txt") << "pages\t3\n"
                                           << "1\t1\t\xd9\x85\xd9\x82\xd8\xaf\xd9\x85\xd8\xa9\n"       // a heading
                                           << "1\t0\t\xd9\x87\xd8\xb0\xd8\xa7 \xd9\x83\xd8\xaa\xd8\xa7\xd8\xa8\n" // a paragraph
                                           << "3\t0\t\xd8\xae\xd8\xa7\xd8\xaa\xd9\x85\xd8\xa9\n";
    std::filesystem::create_directories(root / "recordings");
    narratortest::writeWave(root / "recordings/P003.wav", std::vector<std::int16_t>(12345, 300));
    const std::filesystem::path out = root / "Sound/Books/test";
    QProcess narrate;
    narrate.start(NARRATE_TOOL, {QString::fromStdString((root / "paragraphs.txt").string()), "--out",
                                 QString::fromStdString(out.string()), "--recordings",
                                 QString::fromStdString((root / "recordings").string())});
    ASSERT_TRUE(narrate.waitForFinished(60000));
    ASSERT_EQ(narrate.exitCode(), 0) << narrate.readAllStandardError().toStdString();

    const narration::BookMarks marks = narration::readMarks(out / "pages.txt");
    EXPECT_EQ(marks.pages, 3);
    ASSERT_EQ(marks.narrated.count(1), 1u);
    const narration::PageMarks& page1 = marks.narrated.at(1);
    ASSERT_EQ(page1.paragraphs.size(), 2u);
    EXPECT_EQ(page1.paragraphs[0].kind, 1);
    // The second paragraph starts after the first one's speech and pause.
    EXPECT_GT(page1.paragraphs[1].start, 8000);
    EXPECT_EQ(narratortest::framesOf(out / "P001.wav"), page1.length);
    EXPECT_FALSE(std::filesystem::exists(out / "P002.wav"));
    EXPECT_EQ(narratortest::framesOf(out / "P003.wav"), 12345);

    const std::vector<writers::NarratedBookOut> books = narration::narratedBooks(root / "Sound/Books");
    ASSERT_EQ(books.size(), 1u);
    ASSERT_EQ(books[0].rows.size(), 4u); // two paragraphs, a silent page, the recording
    EXPECT_EQ(books[0].rows[1].startSample, static_cast<std::uint32_t>(page1.paragraphs[1].start));
    EXPECT_EQ(books[0].rows[2].hasAudio, 0);
    EXPECT_EQ(books[0].rows[3].pageLength, 12345u);
}

} // namespace
