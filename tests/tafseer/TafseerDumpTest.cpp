// tafseer-dump on the compiled files and on a damaged one.

#include "TafseerFixture.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode;
    QString out;
    QString err;
};

// Runs the tool to its end and gives back its exit code and both outputs, read as UTF-8. The
// arguments go as a list without a shell, so the space in "translation en.bin" does not split the
// path.
ToolRun dump(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(TAFSEER_DUMP_PATH), arguments);
    // Blocks for at most a minute; the outputs are read after it.
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(TafseerDump, PrintsTheBlockOfAnAyaUnderItsTitle)
{
    const QString data = QStringLiteral(QINDAR_DATA_DIR);
    const ToolRun english = dump({data + "/translation en.bin", "--sura", "2", "--aya", "255"});
    // The tool's own error text is shown when the exit code is wrong.
    ASSERT_EQ(english.exitCode, 0) << english.err.toStdString();
    EXPECT_TRUE(english.out.startsWith(QStringLiteral("Sura Al-Baqarah (The Cow), Aya 255\r\nAllah - there is no deity")));
    const ToolRun russian = dump({data + "/translation ru.bin", "--sura", "1", "--aya", "1"});
    ASSERT_EQ(russian.exitCode, 0);
    EXPECT_TRUE(russian.out.contains(QStringLiteral("Во имя Аллаха")));
    const ToolRun quran = dump({data + "/Quran output.bin", "--sura", "112", "--aya", "1"});
    ASSERT_EQ(quran.exitCode, 0);
    EXPECT_TRUE(quran.out.startsWith(QStringLiteral("تفسير سورة الإخلاص، آية 1\r\nقُلْ")));
}

TEST(TafseerDump, ExitsOneOnADamagedFileOrAnAyaOutsideIt)
{
    std::vector<std::uint8_t> bytes = writers::tafseerFile(fixtureTafseer());
    // Ten bytes off the end damage the last part of the file, and the run below asks for the very
    // last aya, 114:6.
    bytes.resize(bytes.size() - 10);
    const TafseerFile cut(bytes);
    const ToolRun damaged = dump({cut.path(), "--sura", "114", "--aya", "6"});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_TRUE(damaged.err.contains(cut.path())) << damaged.err.toStdString();
    // A failure must leave the standard output empty, so that a caller who reads only that gets no
    // broken text.
    EXPECT_TRUE(damaged.out.isEmpty());
    const TafseerFile good(fixtureTafseer());
    // Sura 1 has seven ayas, so 8 is the first number outside it.
    const ToolRun outside = dump({good.path(), "--sura", "1", "--aya", "8"});
    EXPECT_EQ(outside.exitCode, 1);
    EXPECT_TRUE(outside.err.contains(QStringLiteral("sura 1 has no aya 8")));
    // Exit code 2 is for arguments that are missing or no numbers, apart from 1 for a file or
    // place that gives no text.
    EXPECT_EQ(dump({good.path(), "--sura", "1"}).exitCode, 2);
    EXPECT_EQ(dump({good.path(), "--sura", "x", "--aya", "1"}).exitCode, 2);
}

} // namespace
