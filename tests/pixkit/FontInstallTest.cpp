/*
 * Installs fonts through CPixkit, singly and from packs, then draws glyphs from them by index. An
 * installed font has a number that names two files in the temporary directory, and the helpers
 * look for those files and for the family. Fonts belong to the kit that installed them and leave
 * with it. The tests depend on that: the first one needs the face to be absent at its start, and
 * the last one expects it to be gone again.
 */
#include "pixkit/Canvas.h"
#include "pixkit/FontPack.h"
#include "pixkit/Pixkit.h"
#include "pixkit/StoredBlock.h"

#include "writers/FontPackWriter.h"
#include "writers/FontRename.h"
#include "support/TestFonts.h"

#include <QFile>
#include <QGlyphRun>
#include <QPainter>
#include <QFontDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The name holds the number in upper-case hexadecimal: 0x1a2b with ".tmp" ends in TMA1A2B.tmp. The
// directory is asked for on each call, so a changed TMPDIR takes effect at once.
QString tempFile(const char* ending, std::uint32_t number)
{
    return QDir::tempPath() + "/TMA" + QString::number(number, 16).toUpper() + ending;
}

bool filesOf(std::uint32_t number)
{
    return QFile::exists(tempFile(".tmp", number)) && QFile::exists(tempFile(".TMB", number));
}

// Not the opposite of filesOf: when just one of the two files is left, both functions return
// false, so a half-finished removal fails the check.
bool noFilesOf(std::uint32_t number)
{
    return !QFile::exists(tempFile(".tmp", number)) && !QFile::exists(tempFile(".TMB", number));
}

// Uses a new cache on each call, so that an answer found before an install or a removal is not
// reused.
bool faceAvailable()
{
    GlyphFontCache fonts;
    return fonts.find({kAmiriQuranFamily, 40}) != nullptr;
}

// The stream is a temporary that closes at the end of the statement, so the file is complete when
// the caller opens it. Opening it also empties an older file at the same path.
void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

TEST(FontInstall, TwoInstallsOfOneFontAndCleanRemoval)
{
    ASSERT_FALSE(faceAvailable()) << "the test's font configuration must start without the face";
    std::vector<std::uint32_t> numbers;
    {
        // The kit lives in this block only; its destructor has to delete the files and withdraw
        // the face before the checks below.
        CPixkit kit;
        const ByteBlock font(readTestFile(kAmiriQuranPath));
        ASSERT_GT(font.size(), 100000u);
        kit.installFont(font);
        // Installing the same bytes again is no error and is not merged with the first install: it
        // gets its own number, files and family entry.
        kit.installFont(font);
        // Stops the test here if an install failed, since both numbers are read by index below.
        ASSERT_EQ(kit.installedCount(), 2);
        numbers = kit.installedNumbers();
        EXPECT_NE(numbers[0], numbers[1]);
        for (std::uint32_t n : numbers) {
            EXPECT_TRUE(filesOf(n)) << n;
            EXPECT_EQ(QFile(tempFile(".tmp", n)).size(), static_cast<qint64>(font.size()));
        }
        EXPECT_EQ(kit.installedFamilies(), (std::vector<std::string>{kAmiriQuranFamily, kAmiriQuranFamily}));
        EXPECT_TRUE(faceAvailable());
    }
    for (std::uint32_t n : numbers)
        EXPECT_TRUE(noFilesOf(n)) << n;
    EXPECT_FALSE(faceAvailable());
}

TEST(FontInstall, RefusedFontLeavesNothing)
{
    CPixkit kit;
    // The odd length serves as a mark: a file of 5000 bytes left in the directory would be this
    // one.
    const std::vector<std::uint8_t> notAFont(5000, 0x42);
    kit.installFont(ByteBlock(notAFont));
    EXPECT_EQ(kit.installedCount(), 0);
    // Other programs or test runs may have TMA files here at the same time, so the test looks at
    // sizes and does not ask for an empty list.
    const QStringList leftovers = QDir(QDir::tempPath()).entryList({"TMA*"});
    for (const QString& name : leftovers)
        EXPECT_NE(QFile(QDir::tempPath() + "/" + name).size(), 5000) << name.toStdString();
}

TEST(FontInstall, MovingKeepsOneOwner)
{
    CPixkit first;
    first.installFont(ByteBlock(readTestFile(kAmiriQuranPath)));
    const std::uint32_t number = first.installedNumbers().at(0);
    {
        CPixkit second = std::move(first);
        // The emptied kit must not hold the number any more, or two destructors would remove the
        // same files.
        EXPECT_EQ(first.installedCount(), 0);
        EXPECT_EQ(second.installedCount(), 1);
        EXPECT_TRUE(filesOf(number));
    }
    // The first kit is still alive at this point, so it was the second one that removed the files.
    EXPECT_TRUE(noFilesOf(number));
}

TEST(FontInstall, FontPack)
{
    QTemporaryDir dir;
    const std::vector<std::uint8_t> font = readTestFile(kAmiriQuranPath);
    std::vector<std::uint8_t> pack = writers::writeFontPack({{"AmiriQuran.ttf", font}, {"second", font}, {"third", font}});
    // Clear the second entry's offset: such an entry holds no font.
    const std::size_t secondOffset = fontpack::kHeaderSize + 2 + fontpack::kEntrySize + fontpack::kEntryNameSize + 4;
    std::fill(pack.begin() + static_cast<long>(secondOffset), pack.begin() + static_cast<long>(secondOffset) + 4, 0);
    const std::string path = dir.filePath("udf.udf").toStdString();
    writeBytes(path, pack);

    CPixkit kit;
    // An entry without a font does not make the call fail; the first and third fonts are still
    // installed.
    EXPECT_TRUE(kit.installFonts(path, storedkind::kFontKind, storedkind::kFontPrefix));
    EXPECT_EQ(kit.installedCount(), 2);

    CPixkit wrongKind;
    EXPECT_TRUE(wrongKind.installFonts(path, storedkind::kGlossaryKind, storedkind::kFontPrefix))
        << "the file was read; its blocks just do not decode as asked";
    EXPECT_EQ(wrongKind.installedCount(), 0);
}

TEST(FontInstall, ForeignOrDamagedPacks)
{
    QTemporaryDir dir;
    const std::vector<std::uint8_t> good =
        writers::writeFontPack({{"AmiriQuran.ttf", readTestFile(kAmiriQuranPath)}});
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        // The result of installFonts, which tells whether the pack and its table could be read. It
        // can be true with nothing installed.
        bool read;
        int installed;
    };
    std::vector<std::uint8_t> noEntries = good;
    noEntries[10] = noEntries[11] = 0;
    std::vector<std::uint8_t> badMagic = good;
    badMagic[3] = '2';
    // The table is still in the first half and can be read, but the font's bytes are cut off, so
    // the call succeeds and installs nothing.
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<std::uint8_t> tableOutside = good;
    // The four bytes, lowest first, make 0x00FFFFFF, a place beyond the end of this pack.
    tableOutside[6] = 0xFF;
    tableOutside[7] = 0xFF;
    tableOutside[8] = 0xFF;
    tableOutside[9] = 0x00;
    const Case cases[] = {
        {"good", good, true, 1},
        {"no entries", noEntries, false, 0},
        {"another magic", badMagic, false, 0},
        {"cut in half", truncated, true, 0},
        {"table past the end", tableOutside, false, 0},
        {"empty file", {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.filePath("pack.udf").toStdString();
        writeBytes(path, c.bytes);
        // A new kit for each case keeps the counts apart and removes the fonts of the case before.
        CPixkit kit;
        EXPECT_EQ(kit.installFonts(path, storedkind::kFontKind, storedkind::kFontPrefix), c.read);
        EXPECT_EQ(kit.installedCount(), c.installed);
    }
    CPixkit kit;
    EXPECT_FALSE(kit.installFonts(dir.filePath("missing.udf").toStdString(), storedkind::kFontKind, storedkind::kFontPrefix));
}

// What cannot be installed is counted; what is, is found by family with
// its glyph count.
TEST(FontInstall, CountsRefusedFontsAndGlyphs)
{
    QTemporaryDir dir;
    const std::vector<std::uint8_t> font = readTestFile(kAmiriQuranPath);
    std::vector<std::uint8_t> pack =
        writers::writeFontPack({{"good", font}, {"not a font", std::vector<std::uint8_t>(5000, 0x42)}, {"damaged", font}});
    // The third entry's stored block gets another kind byte: it does not decode.
    const std::size_t third = fontpack::kHeaderSize + 2 + 2 * fontpack::kEntrySize + fontpack::kEntryNameSize + 4;
    // Reads the low three bytes of the entry's offset, lowest first, which is enough while the
    // pack is smaller than 16 MB. Flipping all bits makes sure that the byte changes whatever it
    // was.
    pack[static_cast<std::size_t>(pack[third] | pack[third + 1] << 8 | pack[third + 2] << 16)] ^= 0xFF;
    const std::string path = dir.filePath("udf.udf").toStdString();
    writeBytes(path, pack);

    CPixkit kit;
    ASSERT_TRUE(kit.installFonts(path, storedkind::kFontKind, storedkind::kFontPrefix));
    EXPECT_EQ(kit.installedCount(), 1);
    // Counts the bytes that are no font and the block that does not decode; neither stops the good
    // font from being installed.
    EXPECT_EQ(kit.refusedCount(), 2);
    // The family is matched without regard to case but as a whole name: "Amiri" finds nothing,
    // although the installed name starts with it.
    EXPECT_GT(kit.glyphCount("AMIRI QURAN"), 1000);
    EXPECT_EQ(kit.glyphCount("Amiri"), 0);
    const CPixkit moved = std::move(kit);
    EXPECT_EQ(moved.refusedCount(), 2);
}

// Font files carry their process's id; those of ended processes are swept,
// those of live ones and other files stay.
TEST(FontInstall, StaleFilesOfEndedProcessesAreRemoved)
{
    QTemporaryDir dir;
    const QByteArray oldTemp = qgetenv("TMPDIR");
    // Points the temporary directory at an empty one of the test's own, so that the number of
    // removed files is exact and no other program's files are touched. It has to happen before the
    // kit writes its files.
    qputenv("TMPDIR", dir.path().toLocal8Bit());
    // Gives a process id that surely belonged to a process that has ended. The child leaves
    // through _exit, so it runs none of the test program's exit handlers.
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    ASSERT_GT(ended, 0);
    // Until it is waited for, an ended child keeps its entry in the process table and would still
    // seem to exist.
    waitpid(ended, nullptr, 0);
    // The process id stands above the low ten bits, which hold the count: id 1000 with count 7
    // gives 1024007, or FA007 in the file name.
    const auto number = [](pid_t pid, int count) { return static_cast<std::uint32_t>(pid) * 1024 + static_cast<std::uint32_t>(count); };
    const QStringList stale = {tempFile(".tmp", number(ended, 7)), tempFile(".TMB", number(ended, 7)), tempFile(".tmp", number(ended, 8))};
    // Each of these fails one condition for removal: the first two belong to this running process,
    // XYZ is not a hexadecimal number, and .txt is not an ending of font files.
    const QStringList kept = {tempFile(".tmp", number(getpid(), 9)), tempFile(".TMB", number(getpid(), 9)),
                              dir.filePath("TMAXYZ.tmp"), dir.filePath("TMA12.txt")};
    for (const QString& path : stale + kept)
        QFile(path).open(QIODevice::WriteOnly);
    {
        CPixkit kit;
        kit.installFont(ByteBlock(readTestFile(kAmiriQuranPath)));
        ASSERT_EQ(kit.installedCount(), 1);
        // Dividing by 1024 drops the count and leaves the process id, which is what the sweep goes
        // by.
        EXPECT_EQ(kit.installedNumbers()[0] / 1024, static_cast<std::uint32_t>(getpid()));
        // Files are counted, not numbers: the pair with count 7 and the single file with count 8
        // make three.
        EXPECT_EQ(CPixkit::removeStaleFonts(), 3);
        EXPECT_TRUE(filesOf(kit.installedNumbers()[0])) << "a live process's fonts stay";
    }
    for (const QString& path : stale)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    for (const QString& path : kept)
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    // Puts the variable back for the tests that follow; one that was unset or empty is removed.
    if (oldTemp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTemp);
}

// A renamed font installs under its new family only, and still draws.
TEST(FontInstall, RenamedFontBringsItsNewFamily)
{
    const std::vector<std::uint8_t> renamed = writers::renameFont(readTestFile(kAmiriRegularPath), "Qindar Dialog");
    CPixkit kit;
    kit.installFont(ByteBlock(renamed));
    ASSERT_EQ(kit.installedCount(), 1);
    EXPECT_EQ(kit.installedFamilies(), std::vector<std::string>{"Qindar Dialog"});
    GlyphFontCache fonts;
    const QRawFont* raw = fonts.find({"Qindar Dialog", 30});
    ASSERT_NE(raw, nullptr);
    // Index 0 stands for a missing glyph, so any other index shows that the character map survived
    // the renaming.
    EXPECT_NE(raw->glyphIndexesForString(QStringLiteral("\u0628")).value(0), 0u) << "the Arabic glyphs are still there";
    // The old family must give null, not a substitute face.
    EXPECT_EQ(fonts.find({"Amiri", 30}), nullptr);
    EXPECT_THROW(writers::renameFont(std::vector<std::uint8_t>(100, 7), "X"), std::invalid_argument);
}

// A glyph drawn by index lands where its outline says, in two colours only.
TEST(CanvasGlyph, DrawsTheOutlineOfTheIndexedGlyph)
{
    CPixkit kit;
    kit.installFont(ByteBlock(readTestFile(kAmiriQuranPath)));
    GlyphFontCache fonts;
    const FontSpec spec{kAmiriQuranFamily, 80};
    const QRawFont* raw = fonts.find(spec);
    ASSERT_NE(raw, nullptr);
    const QList<quint32> glyphs = raw->glyphIndexesForString(QStringLiteral("\u0643")); // kaf
    ASSERT_EQ(glyphs.size(), 1);
    ASSERT_NE(glyphs[0], 0u);
    // The outline is in pixels from the glyph's origin, with y growing downwards, so the part
    // above the baseline has negative values. Adding the origin gives the place in the bitmap.
    const QRectF outline = raw->pathForGlyph(glyphs[0]).boundingRect();
    ASSERT_GT(outline.width(), 10);

    constexpr int kX = 60;
    constexpr int kBaseline = 120;
    DibHandle dib = CPixkit::Px_CreateDib(200, 200, nullptr, nullptr, 24, 0);
    {
        Canvas c(*dib, fonts);
        c.fill({0, 0, 200, 200}, 0xE6FFFF);
        ASSERT_TRUE(c.selectFont(spec));
        c.setTextColour(0x00112233);
        ASSERT_TRUE(c.glyph(kX, kBaseline, glyphs[0]));
    }
    int ink = 0;
    // Starts inside out, so that the first ink pixel sets all four sides; right and bottom end one
    // past the last ink.
    int left = 200, top = 200, right = 0, bottom = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            const std::uint8_t* p = dib->row(y) + x * 3;
            // The text colour 0x00112233 is stored as blue 0x11, green 0x22, red 0x33.
            const bool isInk = p[0] == 0x11 && p[1] == 0x22 && p[2] == 0x33;
            const bool isPage = p[0] == 0xE6 && p[1] == 0xFF && p[2] == 0xFF;
            // Smoothed edges would mix ink and page into a third colour, so any such pixel fails
            // the test.
            ASSERT_TRUE(isInk || isPage) << "antialiased pixel at " << x << "," << y;
            if (isInk) {
                ++ink;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
    ASSERT_GT(ink, 50);
    // Hinting may move edges by a pixel or two.
    EXPECT_NEAR(left, kX + outline.left(), 2);
    EXPECT_NEAR(right, kX + outline.right(), 2);
    EXPECT_NEAR(top, kBaseline + outline.top(), 2);
    EXPECT_NEAR(bottom, kBaseline + outline.bottom(), 2);
}

// Glyphs of Qt's cached sizes come from masks too; the pixels are those of
// the glyph run that Qt's painter draws at the same place, over several
// sizes and letters, at origins inside the bitmap and cut at its edges.
TEST(CanvasGlyph, SmallGlyphsMatchTheGlyphRunDrawn)
{
    CPixkit kit;
    kit.installFont(ByteBlock(readTestFile(kAmiriQuranPath)));
    GlyphFontCache fonts;
    struct Origin {
        int x, baseline;
    };
    // The first origin lies well inside the 100 × 100 bitmap. The others start left of it, close
    // to its top, and near its bottom right corner, so that glyphs are cut on different sides.
    const Origin origins[] = {{40, 60}, {-7, 60}, {70, 8}, {88, 95}};
    for (const int size : {9, 14, 23, 40, 55, 64}) {
        const FontSpec spec{kAmiriQuranFamily, size};
        const QRawFont* raw = fonts.find(spec);
        ASSERT_NE(raw, nullptr);
        for (const quint32 glyph : raw->glyphIndexesForString(QStringLiteral("\u0643\u0644\u0647\u06DD\u0628"))) {
            for (const Origin& o : origins) {
                SCOPED_TRACE("size " + std::to_string(size) + " glyph " + std::to_string(glyph) + " at "
                             + std::to_string(o.x) + "," + std::to_string(o.baseline));
                DibHandle ours = CPixkit::Px_CreateDib(100, 100, nullptr, nullptr, 24, 0);
                DibHandle painted = CPixkit::Px_CreateDib(100, 100, nullptr, nullptr, 24, 0);
                {
                    Canvas c(*ours, fonts);
                    c.fill({0, 0, 100, 100}, 0xE6FFFF);
                    ASSERT_TRUE(c.selectFont(spec));
                    c.setTextColour(0x00112233);
                    ASSERT_TRUE(c.glyph(o.x, o.baseline, glyph));
                }
                {
                    QImage image = painted->image();
                    QPainter painter(&image);
                    painter.fillRect(QRect(0, 0, 100, 100), toQColor(0xE6FFFF));
                    painter.setPen(toQColor(0x00112233));
                    QGlyphRun run;
                    run.setRawFont(*raw);
                    const QPointF origin;
                    // setRawData keeps the pointers and copies nothing, so glyph and origin must
                    // stay alive until the run is drawn. The origin is zero because drawGlyphRun
                    // is given the position.
                    run.setRawData(&glyph, &origin, 1);
                    painter.drawGlyphRun(QPointF(o.x, o.baseline), run);
                }
                for (int y = 0; y < 100; ++y)
                    ASSERT_EQ(std::memcmp(ours->row(y), painted->row(y), 300), 0) << "row " << y;
            }
        }
    }
}

TEST(CanvasGlyph, MissingFaceFailsAndDrawsNothing)
{
    DibHandle dib = CPixkit::Px_CreateDib(50, 50, nullptr, nullptr, 24, 0);
    GlyphFontCache fonts;
    Canvas c(*dib, fonts);
    EXPECT_FALSE(c.selectFont({"No Such Face", 30}));
    // With no face selected there is nothing to take a glyph from, so the call reports failure.
    EXPECT_FALSE(c.glyph(10, 40, 5));
    // Holds only because the kits of the earlier tests are gone and took the face with them.
    EXPECT_FALSE(c.selectFont({kAmiriQuranFamily, 30})) << "not installed in this test";
    // The bitmap starts out all zero and is never filled here, so one byte that is not zero would
    // mean that something was drawn.
    for (int i = 0; i < dib->stride() * 50; ++i)
        ASSERT_EQ(dib->bits()[i], 0);
}

} // namespace
