/*
 * Damages one data file at a time and checks how Qalora takes it. A helper edits, cuts or removes
 * the file, then the constructor or readPageTree runs, and a resulting FileException has to carry
 * the expected code and the name of the damaged file. The loaded tables are static members of
 * Qalora, so the state after a failed load is read from those statics and not from an object. The
 * last test replaces the hand-picked damages with a seeded run of cut and bit-flipped copies.
 */
#include "support/DataFolder.h"

#include "qalora/Qalora.h"

#include "pixkit/FileException.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>

namespace {

// Only ever shortens: a keep beyond the file's size is clamped by min, so resize can't pad the
// file with zeros.
void cut(const DataFolder& folder, const char* name, std::size_t keep)
{
    folder.patch(name, [keep](std::vector<std::uint8_t>& b) { b.resize(std::min(keep, b.size())); });
}

// Overwrites one byte, three past the position directoryEntry returns, so the file keeps its
// length and all its other bytes.
void renameChunk(const DataFolder& folder, const char* name, const char* tag)
{
    folder.patch(name, [tag](std::vector<std::uint8_t>& b) { b[directoryEntry(b, tag) + 3] = 'X'; });
}

// A constructor that throws leaves no object to destroy, so it has to take back its own count in
// sm_Active and empty whatever tables it had filled by then.
void expectNothingLoaded()
{
    EXPECT_EQ(Qalora::sm_Active, 0);
    EXPECT_EQ(Qalora::sm_ResFile, nullptr);
    EXPECT_EQ(Qalora::sm_PagesFile, nullptr);
    EXPECT_TRUE(Qalora::sm_FontList.empty());
    EXPECT_TRUE(Qalora::sm_QDFPages.empty());
    EXPECT_TRUE(Qalora::sm_WaqfRecords.empty());
    EXPECT_TRUE(Qalora::sm_SensitiveLines.empty());
    EXPECT_EQ(Qalora::glossary(), nullptr);
}

TEST(QaloraFailure, EachDamageNamesItsFile)
{
    struct Case {
        const char* what;
        std::function<void(const DataFolder&)> damage;
        int code;
        const char* file;
    };
    // A missing file gives kFileNotFound, wrong content kCorruptFile, and a file that ends too
    // soon kEndOfFile. A patched byte can lead to the last one too, as byte 9 of Pages.qdf does.
    const Case cases[] = {
        {"resource file missing", [](const DataFolder& f) { f.remove("Resources.qdf"); }, FileException::kFileNotFound,
         "Resources.qdf"},
        {"resource magic", [](const DataFolder& f) { f.patch("Resources.qdf", [](auto& b) { b[0] = 'R'; }); },
         FileException::kCorruptFile, "Resources.qdf"},
        {"page magic", [](const DataFolder& f) { f.patch("Pages.qdf", [](auto& b) { b[3] = 'x'; }); },
         FileException::kCorruptFile, "Pages.qdf"},
        {"no font chunk", [](const DataFolder& f) { renameChunk(f, "Resources.qdf", "font"); },
         FileException::kCorruptFile, "Resources.qdf"},
        {"no footer chunk", [](const DataFolder& f) { renameChunk(f, "Resources.qdf", "ctgb"); },
         FileException::kCorruptFile, "Resources.qdf"},
        {"no page chunk", [](const DataFolder& f) { renameChunk(f, "Pages.qdf", "page"); },
         FileException::kCorruptFile, "Pages.qdf"},
        {"no page formats", [](const DataFolder& f) { renameChunk(f, "Pages.qdf", "frmt"); },
         FileException::kCorruptFile, "Pages.qdf"},
        {"directory past the end",
         [](const DataFolder& f) { f.patch("Pages.qdf", [](auto& b) { b[9] = 0x7F; }); }, FileException::kEndOfFile,
         "Pages.qdf"},
        {"section table cut short", [](const DataFolder& f) { cut(f, "Main.tbl", 254283); }, FileException::kEndOfFile,
         "Main.tbl"},
        {"aya table cut short", [](const DataFolder& f) { cut(f, "Iya.tbl", 12470); }, FileException::kEndOfFile,
         "Iya.tbl"},
        {"page table missing", [](const DataFolder& f) { f.remove("PgId.tbl"); }, FileException::kFileNotFound,
         "PgId.tbl"},
        {"hit table magic", [](const DataFolder& f) { f.patch("HitTest.tbl", [](auto& b) { b[0] = 'H'; }); },
         FileException::kCorruptFile, "HitTest.tbl"},
        {"hit table cut short", [](const DataFolder& f) { cut(f, "HitTest.tbl", 1000); }, FileException::kEndOfFile,
         "HitTest.tbl"},
        {"mark bar magic", [](const DataFolder& f) { f.patch("Tmb.tbl", [](auto& b) { b[3] = 'T'; }); },
         FileException::kCorruptFile, "Tmb.tbl"},
        {"mark bar cut short", [](const DataFolder& f) { cut(f, "Tmb.tbl", 100); }, FileException::kEndOfFile,
         "Tmb.tbl"},
        {"word mark cut short", [](const DataFolder& f) { cut(f, "marks table.bin", 12); }, FileException::kEndOfFile,
         "marks table.bin"},
    };
    const DataFolderSpec spec = DataFolderSpec::standard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each case, so damages don't add up.
        const DataFolder folder(spec);
        c.damage(folder);
        try {
            // Loading happens in the constructor, so the statement after it is reached only when
            // the damage went unnoticed.
            const Qalora engine(false, folder.path());
            ADD_FAILURE() << "loaded a damaged folder";
        } catch (const FileException& e) {
            EXPECT_EQ(e.code(), c.code) << e.what();
            EXPECT_EQ(e.fileName(), c.file) << e.what();
        }
        expectNothingLoaded();
    }
    // Nothing of a failed load stands in the way of the next one.
    const DataFolder good(spec);
    const Qalora engine(false, good.path());
    EXPECT_EQ(Qalora::sm_Active, 1);
    EXPECT_EQ(Qalora::sm_NumPages, 604);
}

TEST(QaloraFailure, PageWithoutMainTextBlock)
{
    const DataFolder folder(DataFolderSpec::standard());
    folder.loseMainText(3);
    // Stands outside the try block because the load has to succeed: the lost block is noticed only
    // when page 3 itself is read, and page 4 stays readable.
    const Qalora engine(false, folder.path());
    EXPECT_TRUE(engine.readPageTree(4));
    try {
        engine.readPageTree(3);
        ADD_FAILURE() << "read a page without a main text block";
    } catch (const FileException& e) {
        EXPECT_EQ(e.code(), FileException::kCorruptFile);
        EXPECT_EQ(e.fileName(), "Pages.qdf");
    }
}

TEST(QaloraFailure, DamagedGlossaryIsDropped)
{
    const DataFolder folder(DataFolderSpec::standard());
    cut(folder, "Quran.srh", 500);
    // A broken glossary raises nothing. The constructor returns, glossary() is null and the pages
    // stay usable, so users of the glossary must test the pointer.
    const Qalora engine(false, folder.path());
    EXPECT_EQ(Qalora::glossary(), nullptr);
    EXPECT_EQ(Qalora::sm_NumPages, 604);
}

// Cut and bit-flipped copies of every file either load or raise a
// FileException; none may make the loader read outside its buffers, which
// the sanitizer builds check.
TEST(QaloraFailure, SurvivesHostileCopies)
{
    const DataFolderSpec spec = DataFolderSpec::standard(40);
    const DataFolder folder(spec);
    const char* names[] = {"Resources.qdf", "Pages.qdf", "HitTest.tbl", "Tmb.tbl", "Main.tbl", "Quran.srh",
                           "marks table.bin"};
    // The fixed seed and the plain remainders, in place of library distributions, give the same
    // flips on every run and platform.
    std::mt19937 random(7);
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> original = folder.read(name);
        std::vector<std::vector<std::uint8_t>> variants;
        // The min covers files shorter than nine bytes. The files must not be empty, as the flips
        // below take a remainder by the size.
        for (std::size_t keep : {std::size_t{0}, std::size_t{3}, std::size_t{9}, original.size() / 2, original.size() - 1})
            variants.emplace_back(original.begin(), original.begin() + static_cast<long>(std::min(keep, original.size())));
        for (int v = 0; v < 40; ++v) {
            std::vector<std::uint8_t> flipped = original;
            // One to six flips: v = 0 makes one, v = 5 makes six and v = 6 starts again at one.
            for (int k = 0; k < 1 + v % 6; ++k)
                flipped[random() % flipped.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            variants.push_back(std::move(flipped));
        }
        int failures = 0;
        for (const auto& variant : variants) {
            folder.write(name, variant);
            try {
                const Qalora engine(false, folder.path());
                // Reading the pages matters as much as loading, since some damage shows only in
                // readPageTree. The first exception ends the loop, so a variant counts as one
                // failure at most.
                for (int page = 1; page <= qdf::kPages; ++page)
                    engine.readPageTree(page);
            } catch (const FileException& e) {
                ++failures;
                EXPECT_FALSE(e.fileName().empty());
            }
            EXPECT_EQ(Qalora::sm_Active, 0);
        }
        // Puts the intact file back, so the next name is tested with damage in that file alone.
        folder.write(name, original);
        // A damaged Quran.srh is dropped without an exception, so no failures can be demanded of
        // it. The word marks get no such allowance: that file may be absent, but not cut short.
        const bool optional = std::strcmp(name, "Quran.srh") == 0;
        if (!optional) {
            EXPECT_GT(failures, 0) << "the cut copies must fail";
        }
    }
}

} // namespace
