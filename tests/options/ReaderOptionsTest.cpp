// The reading options' transfer word, the volume slider's scale and the
// count of the ayas a reciter's folder holds.

#include "options/ReaderOptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using options::ReaderOptions;

// Each row from the second to the sixth differs from the default in one field, so a swapped or
// shared bit shows up. The first field takes bit 0, set for 502 and clear for 501. The four flags
// take bits 8 to 11 in the order of the fields, and all five together give 0x0F01.
TEST(ReaderOptions, EachOptionHasItsBitOfTheTransferWord)
{
    const struct {
        ReaderOptions options;
        std::uint16_t word;
    } table[] = {
        {{}, 0x0000},
        {{502, false, false, false, false}, 0x0001},
        {{501, true, false, false, false}, 0x0100},
        {{501, false, true, false, false}, 0x0200},
        {{501, false, false, true, false}, 0x0400},
        {{501, false, false, false, true}, 0x0800},
        {{502, true, true, true, true}, 0x0F01},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(options::transferWord(c.options), c.word);
        EXPECT_EQ(options::fromTransferWord(c.word), c.options);
    }
    // Bits the dialog does not use change nothing.
    EXPECT_EQ(options::fromTransferWord(0xF0FE), ReaderOptions{});
}

TEST(ReaderOptions, TheSliderRunsFromLoudestAtTheTopToSilentAtTheBottom)
{
    EXPECT_EQ(options::volumeAt(0), 0xFFFF);
    EXPECT_EQ(options::volumeAt(64), 0);
    // 65535 * 32 / 64 is 32767.5, and the fraction is dropped. One volume step higher, 0x8000,
    // already belongs to position 31, so the two scales are not exact inverses and the loop below
    // allows a difference of one.
    EXPECT_EQ(options::volumeAt(32), 0x7FFF);
    EXPECT_EQ(options::sliderPosition(0x8000), 31);
    EXPECT_EQ(options::sliderPosition(0xFFFF), 0);
    EXPECT_EQ(options::sliderPosition(0), 64);
    for (int position = 0; position <= options::kSliderRange; ++position)
        EXPECT_LE(std::abs(options::sliderPosition(options::volumeAt(position)) - position), 1) << position;
}

TEST(ReaderOptions, AFolderCountsTheAyasItHoldsOnce)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"001001.mp3", "001007.WAV", "001007.ogg", "114006.flac", "002286.opus",
                             // not an aya, or not a sound
                             "001008.mp3", "115001.mp3", "000001.mp3", "001002.txt", "01001.mp3", "timings.txt"}) {
        QFile f(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir(folder.path()).mkdir(QStringLiteral("001003.mp3"));
    const auto ayas = [](int sura) { return sura == 1 ? 7 : sura == 2 ? 286 : 6; };
    // The four are 001001, 001007 (its two sound files count once), 114006 and 002286. The files
    // are empty, so only their names and kinds decide, and the directory 001003.mp3 does not count
    // although its name fits.
    EXPECT_EQ(options::ayasInFolder(folder.path(), ayas), 4);
    EXPECT_EQ(options::ayasInFolder(folder.filePath(QStringLiteral("missing")), ayas), 0);
}
