#include "support/DataFolder.h"
#include "support/TestFonts.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

ToolRun qdfinfo(const std::string& folder)
{
    QProcess process;
    process.start(QDFINFO_PATH, {QString::fromStdString(folder)});
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

TEST(QdfInfo, PrintsTheTrueSummary)
{
    const DataFolderSpec spec = DataFolderSpec::standard(600);
    const DataFolder folder(spec);
    const ToolRun run = qdfinfo(folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    long blocks = 0, lines = 0, words = 0, glyphs = 0;
    for (const auto& p : spec.pages.pages)
        for (const auto& b : p.blocks) {
            ++blocks;
            for (const auto& l : b.lines) {
                ++lines;
                for (const auto& w : l.words) {
                    ++words;
                    glyphs += static_cast<long>(w.glyphs.size());
                }
            }
        }
    const std::string expected[] = {
        "pages: 600 (pages 5-604), " + std::to_string(blocks) + " blocks, " + std::to_string(lines) + " lines, "
            + std::to_string(words) + " words, " + std::to_string(glyphs) + " glyphs",
        "fonts: 2 \"Amiri Quran\" \"Plain Face\"",
        "embedded fonts installed: 1 \"Amiri Quran\"",
        "images: 1",
        "colours: 3",
        "formats: 2 in the resource file, 2 in the page file",
        "footer blocks: 1",
        "sections: 10595, ayas: 6236, page starts: 604",
        "hit records: 3 on 9060 page lines",
        "mark-bar records: 3, word marks: 2",
        "glossary: 114 suras, 6236 ayas",
    };
    for (const std::string& line : expected)
        EXPECT_NE(run.out.find(line + "\n"), std::string::npos) << line << "\n--- in ---\n" << run.out;
}

TEST(QdfInfo, NamesTheDamagedFile)
{
    const DataFolder folder(DataFolderSpec::standard());
    std::vector<std::uint8_t> tmb = folder.read("Tmb.tbl");
    tmb[0] = 'x';
    folder.write("Tmb.tbl", tmb);
    const ToolRun run = qdfinfo(folder.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Tmb.tbl"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
}

} // namespace
