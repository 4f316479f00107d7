/*
 * Runs the qdfinfo program on generated data folders and checks its exit code and both output
 * streams. A DataFolderSpec describes the contents, DataFolder writes them to disk, and the tool
 * gets that folder's path. Damage enters in two ways: by changing the spec before the folder is
 * written, which gives well-formed files that disagree, or by altering bytes in the written files.
 * A good folder must give exit code 0 and its summary on standard output. A damaged one must give
 * 1, the file's name on the error stream and no summary at all.
 */
#include "support/DataFolder.h"
#include "support/TestFonts.h"

#include "writers/FontPackWriter.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <functional>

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
    // 600 pages numbered up to 604 begin at 604 - 600 + 1 = 5, which is the range expected in the
    // first line below.
    const DataFolderSpec spec = DataFolderSpec::standard(600);
    const DataFolder folder(spec);
    const ToolRun run = qdfinfo(folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Counted from the spec, not from the written folder, so the tool's totals are checked against
    // an independent source.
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
        "font pack: none",
    };
    // The line break is part of what is sought, so "images: 1" is not satisfied by "images: 12".
    // The order of the lines is not checked.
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
    // Empty output means that the damage has to be found before the first summary line is printed.
    EXPECT_TRUE(run.out.empty()) << run.out;
}

using Bytes = std::vector<std::uint8_t>;

// The byte where a resource file's first font or picture record points.
std::size_t firstStoredAt(const Bytes& b, const char* tag, std::size_t offsetInRecord)
{
    // Two steps lead to the data: the directory entry holds the chunk's offset 4 bytes in, and the
    // first record starts 2 bytes into the chunk. The record's field at offsetInRecord is itself
    // an offset from the start of the file, so the result can index the bytes directly. Callers
    // pass 4 for a picture and 38 for a font.
    const std::size_t chunk = static_cast<std::size_t>(le32(b, directoryEntry(b, tag) + 4));
    return static_cast<std::size_t>(le32(b, chunk + 2 + offsetInRecord));
}

// The pack holds the face the pages are set in; a valid pack with another face is one of the
// failing cases below.
std::vector<std::uint8_t> amiriPack()
{
    return writers::writeFontPack({{"AmiriQuran.ttf", readTestFile(kAmiriQuranPath)}});
}

// Damage that the engine meets only when it draws, or drops at load: the
// tool must find each, name the file and print nothing else.
TEST(QdfInfo, FindsWhatDrawingWouldTripOn)
{
    // Each case uses one of the two hooks and fills the other with a function that does nothing:
    // describe changes the spec, damage the files on disk. The file named is the one the tool must
    // blame.
    struct Case {
        const char* what;
        const char* file;
        std::function<void(DataFolderSpec&)> describe;
        std::function<void(const DataFolder&)> damage;
    };
    const auto none = [](DataFolderSpec&) {};
    const auto intact = [](const DataFolder&) {};
    // In the first case, 2 * 6235 + 1 is the high byte of the last of 6236 two-byte entries.
    // Setting it to 0x7F makes the value at least 0x7F00, or 32512, far above the 10595 sections
    // in the summary. The font case flips its byte with 0xFF, which changes it whatever it held.
    const Case cases[] = {
        {"an aya past the last section", "Iya.tbl", none,
         [](const DataFolder& f) { f.patch("Iya.tbl", [](Bytes& b) { b[2 * 6235 + 1] = 0x7F; }); }},
        {"a picture block no page holds", "Pages.qdf", none,
         [](const DataFolder& f) { f.patch("Pages.qdf", [](Bytes& b) {
             const std::size_t record = static_cast<std::size_t>(le32(b, directoryEntry(b, "page") + 4)) + 2;
             // The page record's field at 6 points to that page's own data, so the byte changed
             // lies 30 + 11 = 41 bytes into the first page.
             b[static_cast<std::size_t>(le32(b, record + 6)) + 30 + 11] = 0x7F; }); }},
        {"a picture that is no bitmap", "Resources.qdf", none,
         [](const DataFolder& f) { f.patch("Resources.qdf", [](Bytes& b) { b[firstStoredAt(b, "imge", 4)] = 'X'; }); }},
        {"a page without its tajweed bar", "Pages.qdf",
         [](DataFolderSpec& s) { std::erase_if(s.pages.pages[40].blocks, [](const writers::BlockOut& b) {
             return b.subKind == qdf::kTajweedBar; }); },
         intact},
        {"a mark past its page's bar", "Tmb.tbl", [](DataFolderSpec& s) {
             // Replaces the whole standard spec, so anything set earlier would be lost; the mark
             // has to be placed after it.
             s = DataFolderSpec::marked();
             s.markBar[2][1] = {0, 6, 3}; },
         intact},
        {"a glossary cut short", "Quran.srh", none,
         [](const DataFolder& f) { f.patch("Quran.srh", [](Bytes& b) { b.resize(b.size() / 2); }); }},
        {"no glossary", "Quran.srh", none, [](const DataFolder& f) { f.remove("Quran.srh"); }},
        {"an embedded font that does not decode", "Resources.qdf", none,
         [](const DataFolder& f) { f.patch("Resources.qdf", [](Bytes& b) { b[firstStoredAt(b, "font", 38)] ^= 0xFF; }); }},
        {"a glyph past the embedded font's", "Resources.qdf",
         [](DataFolderSpec& s) { s.pages.pages[7].blocks[0].lines[0].words[0].glyphs[0].index = 0xFFF0; }, intact},
        {"a font pack whose font does not load", "udf.udf", none,
         [](const DataFolder& f) { f.write("udf.udf", writers::writeFontPack({{"x", Bytes(5000, 0x42)}})); }},
        {"a font pack without the pages' face", "udf.udf", none,
         [](const DataFolder& f) { f.write("udf.udf", writers::writeFontPack({{"x", readTestFile(kAmiriRegularPath)}})); }},
        {"a font pack that is not one", "udf.udf", none, [](const DataFolder& f) { f.write("udf.udf", Bytes(40, 1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolderSpec spec = DataFolderSpec::standard();
        // The order matters: the folder is written from the spec when it is constructed, so
        // describe must run before that and damage after it.
        c.describe(spec);
        const DataFolder folder(spec);
        c.damage(folder);
        const ToolRun run = qdfinfo(folder.path());
        EXPECT_EQ(run.exitCode, 1) << run.out;
        // Matching the program's prefix and the colon after the name makes sure that the file is
        // blamed as the source of the error, not just mentioned somewhere in the message.
        EXPECT_NE(run.err.find(std::string("qdfinfo: ") + c.file + ": "), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

TEST(QdfInfo, ChecksAGoodFontPack)
{
    const DataFolder folder(DataFolderSpec::standard());
    // The standard folder has no pack and passes without one, so this adds the optional file and
    // checks that a sound one is accepted and counted.
    folder.write("udf.udf", amiriPack());
    const ToolRun run = qdfinfo(folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("font pack: 1 fonts\n"), std::string::npos) << run.out;
}

} // namespace
