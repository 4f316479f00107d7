// qalora-render from the command line on the data folder the build made:
// the search's hexadecimal options, bare or with "0x".

#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

ToolRun search(const QString& text, const QString& options)
{
    QProcess process;
    process.start(QALORA_RENDER_PATH, {"--data", QINDAR_DATA_DIR, "--search", text, "--options", options});
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

TEST(QaloraRenderOptions, HexadecimalWithPrefixReadsAsBareDigits)
{
    const QString word = QString::fromUtf8("ٱلرَّحۡمَٰنِ");
    // 5 and 7 differ (signs skipped or not) only where a sign stands in the
    // word, so compare each prefixed form with its own bare form.
    for (const char* bare : {"5", "7", "f", "0"}) {
        const ToolRun plain = search(word, bare);
        ASSERT_EQ(plain.exitCode, 0) << plain.err;
        for (const QString& prefixed : {QString("0x") + bare, QString("0X") + bare}) {
            const ToolRun hex = search(word, prefixed);
            ASSERT_EQ(hex.exitCode, 0) << prefixed.toStdString() << ": " << hex.err;
            EXPECT_EQ(hex.out, plain.out) << prefixed.toStdString();
        }
    }
    EXPECT_NE(search(word, "0x7").out.find("1:1 "), std::string::npos);
}

TEST(QaloraRenderOptions, RejectsAPrefixWithoutDigitsAndNonHexadecimal)
{
    for (const char* bad : {"0x", "0xg", "x7", "0x100", "-1", "7h"}) {
        const ToolRun run = search("abc", bad);
        EXPECT_EQ(run.exitCode, 2) << bad;
        EXPECT_NE(run.err.find("--options: bad value"), std::string::npos) << bad << ": " << run.err;
    }
}

} // namespace
