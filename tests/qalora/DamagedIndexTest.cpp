// Values of the tables and trees that index something outside what they
// index, or geometry no page can hold: each makes its file corrupt (1392),
// named, when it is loaded or its page read, before any drawing trusts it.

#include "support/DataFolder.h"

#include "qalora/PageGeometry.h"
#include "qalora/Qalora.h"

#include "pixkit/FileException.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& b, std::size_t at, int v)
{
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::size_t chunkOf(const Bytes& b, const char* tag)
{
    return static_cast<std::size_t>(le32(b, directoryEntry(b, tag) + 4));
}

// The record of block `block` of page `page` (1-based) of the page file.
std::size_t blockOf(const Bytes& b, int page, int block)
{
    const std::size_t record = chunkOf(b, "page") + 2 + static_cast<std::size_t>(page - 1) * qdf::kPageRecordSize;
    return static_cast<std::size_t>(le32(b, record + 6)) + static_cast<std::size_t>(block) * qdf::kBlockSize;
}

// The first record that entry `entry` of an indexed table ("htst", "tmbt") points at.
std::size_t indexedRecord(const Bytes& b, int entry)
{
    const std::size_t index = static_cast<std::size_t>(le32(b, 4)) + static_cast<std::size_t>(entry) * 6;
    return static_cast<std::size_t>(le32(b, index + 2));
}

struct Damage {
    const char* what;
    const char* file;
    std::function<void(Bytes&)> change;
};

// Section 9 of the standard folder lies on page 1; its record begins 4 + 9 × 24 bytes in.
constexpr std::size_t kSection9 = qdf::kMainTableSkip + 9 * qdf::kSectionSize;

const Damage kTableDamages[] = {
    {"an aya one past the last section", "Iya.tbl", [](Bytes& b) { put16(b, 2 * 6235, qdf::kSections); }},
    {"an aya before the first section", "Iya.tbl", [](Bytes& b) { put16(b, 2 * 100, -1); }},
    {"a page starting past the sections", "PgId.tbl", [](Bytes& b) { put16(b, 2 * 603, 0x7FFF); }},
    {"a section's first line of 0xFF", "Main.tbl", [](Bytes& b) { b[kSection9 + 2] = 0xFF; }},
    {"a section's last line of 15", "Main.tbl", [](Bytes& b) { b[kSection9 + 4] = qdf::kLinesPerPage; }},
    {"a section ending before it begins", "Main.tbl", [](Bytes& b) { b[kSection9 + 2] = b[kSection9 + 4] + 1; }},
    {"a section on page 605", "Main.tbl", [](Bytes& b) { put16(b, kSection9, qdf::kPages); }},
    {"a section on page 0", "Main.tbl", [](Bytes& b) { put16(b, kSection9, -1); }},
    {"a hit of a section past the last", "HitTest.tbl", [](Bytes& b) { put16(b, indexedRecord(b, 0) + 2, qdf::kSections); }},
    {"a mark of a negative bar line", "Tmb.tbl", [](Bytes& b) { put16(b, indexedRecord(b, 2), -1); }},
    {"a mark whose first glyph follows its last", "Tmb.tbl", [](Bytes& b) { put16(b, indexedRecord(b, 2) + 4, 30); }},
    {"a word mark on page 0", "marks table.bin", [](Bytes& b) { put32(b, 5, 5 * 32 + 2); }},
    {"a word mark on page 605", "marks table.bin", [](Bytes& b) { put32(b, 5, 605 * 1024 + 32 + 1); }},
    {"a word mark on line 16", "marks table.bin", [](Bytes& b) { put32(b, 5, 3 * 1024 + 16 * 32 + 1); }},
    {"a word mark of word 0", "marks table.bin", [](Bytes& b) { put32(b, 5, 3 * 1024 + 2 * 32); }},
    {"a page format of 0x7FFF tenths of a point", "Pages.qdf", [](Bytes& b) { put16(b, chunkOf(b, "frmt") + 2 + 2, 0x7FFF); }},
    {"a page format of size 0", "Pages.qdf", [](Bytes& b) { put16(b, chunkOf(b, "frmt") + 2 + 6 + 2, 0); }},
    {"a resource format past what a page holds", "Resources.qdf",
     [](Bytes& b) { put16(b, chunkOf(b, "frmt") + 2 + 2, geometry::kMaxTextSize + 1); }},
    // Pages 1 and 2 draw picture 0.
    {"a picture table cut to nothing", "Resources.qdf", [](Bytes& b) { put16(b, chunkOf(b, "imge"), 0); }},
};

TEST(DamagedIndex, EachBadIndexIsACorruptFileAtLoad)
{
    const DataFolderSpec spec = DataFolderSpec::standard();
    for (const Damage& d : kTableDamages) {
        SCOPED_TRACE(d.what);
        const DataFolder folder(spec);
        folder.patch(d.file, d.change);
        try {
            const Qalora engine(false, folder.path());
            ADD_FAILURE() << "loaded";
        } catch (const FileException& e) {
            EXPECT_EQ(e.code(), FileException::kCorruptFile) << e.what();
            EXPECT_EQ(e.fileName(), d.file) << e.what();
        }
        EXPECT_EQ(Qalora::sm_Active, 0);
    }
}

// One page's picture number past the table is that page's damage, found
// when the page is read.
TEST(DamagedIndex, OnePagesPictureNumberIsItsPagesDamage)
{
    const DataFolder folder(DataFolderSpec::standard());
    folder.patch("Pages.qdf", [](Bytes& b) { put16(b, blockOf(b, 1, 1) + 24, 1); });
    const Qalora engine(false, folder.path());
    EXPECT_TRUE(engine.readPageTree(2));
    try {
        engine.readPageTree(1);
        ADD_FAILURE() << "read";
    } catch (const FileException& e) {
        EXPECT_EQ(e.code(), FileException::kCorruptFile) << e.what();
        EXPECT_EQ(e.fileName(), "Pages.qdf") << e.what();
    }
}

// Page 1's blocks are its side bar, its picture and its main text; page 3's
// its main text, side bar and tajweed bar.
struct TreeDamage {
    const char* what;
    int page;
    std::function<void(Bytes&)> change;
};

const TreeDamage kTreeDamages[] = {
    {"a picture 0x7FFFFFFF wide", 1, [](Bytes& b) { put32(b, blockOf(b, 1, 1) + 8, 0x7FFFFFFF); }},
    {"a picture 0x7FFFFFFF high", 1, [](Bytes& b) { put32(b, blockOf(b, 1, 1) + 12, 0x7FFFFFFF); }},
    {"a side bar whose right end overflows", 3,
     [](Bytes& b) { put32(b, blockOf(b, 3, 1), 0x7FFFFFF0); }},
    {"a side bar past the page's box", 3,
     [](Bytes& b) { put32(b, blockOf(b, 3, 1) + 8, geometry::kPageBoxUnits); }},
    {"a main text block at x = 0x80000000", 3, [](Bytes& b) { put32(b, blockOf(b, 3, 0), 0x80000000); }},
    {"a main text block of width 0", 3, [](Bytes& b) { put32(b, blockOf(b, 3, 0) + 8, 0); }},
    {"a main text block of half the width", 3,
     [](Bytes& b) { put32(b, blockOf(b, 3, 0) + 8, geometry::kBlockWidth / 2); }},
    {"a tajweed bar of negative height", 3, [](Bytes& b) { put32(b, blockOf(b, 3, 2) + 12, 0xFFFFFFFF); }},
    {"a baseline of 0x7FFFFFFF", 3,
     [](Bytes& b) { put32(b, static_cast<std::size_t>(le32(b, blockOf(b, 3, 0) + 26)), 0x7FFFFFFF); }},
    {"a line extent of -0x80000000", 3,
     [](Bytes& b) { put32(b, static_cast<std::size_t>(le32(b, blockOf(b, 3, 0) + 26)) + 4, 0x80000000); }},
};

TEST(DamagedIndex, GeometryNoPageHoldsIsACorruptPage)
{
    const DataFolderSpec spec = DataFolderSpec::standard();
    for (const TreeDamage& d : kTreeDamages) {
        SCOPED_TRACE(d.what);
        const DataFolder folder(spec);
        folder.patch("Pages.qdf", d.change);
        const Qalora engine(false, folder.path());
        EXPECT_TRUE(engine.readPageTree(4)) << "the other pages stay readable";
        try {
            engine.readPageTree(d.page);
            ADD_FAILURE() << "read";
        } catch (const FileException& e) {
            EXPECT_EQ(e.code(), FileException::kCorruptFile) << e.what();
            EXPECT_EQ(e.fileName(), "Pages.qdf") << e.what();
        }
    }
}

// The band of a section on a line that its page does not have: none (the
// standard pages hold two lines).
TEST(DamagedIndex, NoBandForASectionBelowItsPagesLines)
{
    const DataFolder folder(DataFolderSpec::standard());
    Qalora engine(false, folder.path());
    QDFPageShape_ shape;
    ASSERT_TRUE(engine.GetPage(1, 0, {.width = 400, .antiAlias = false}, &shape));
    ASSERT_EQ(Qalora::sm_WaqfRecords[9].page, 0);
    ASSERT_GE(Qalora::sm_WaqfRecords[9].firstLine, 2);
    long top = 0;
    EXPECT_EQ(engine.getSection(9, 9, {}, false, &top), nullptr);
}

} // namespace
