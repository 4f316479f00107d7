/*
 * Builds a data folder in two stages: a description in memory, then files in a temporary
 * directory. standard() fills the tables and takes its pages from standardPage(); marked() starts
 * from that result and changes page 3, the footer and the marks. A test can alter the description
 * until it constructs a DataFolder, which writes the files at once. After that only the bytes can
 * change, through write() or patch(); loseMainText() is such a patch and finds its byte with
 * directoryEntry() and le32().
 */
#include "DataFolder.h"

#include "TestFonts.h"

#include "qalora/WordMarkMap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

// An 8-bit bitmap file of w × h pixels with a grey palette.
std::vector<std::uint8_t> eightBitPicture(int w, int h)
{
    // Bitmap rows are padded to a multiple of four bytes: a width of 6 gives 9 / 4 * 4 = 8.
    const int stride = (w + 3) / 4 * 4;
    // The file header, the info header and 256 palette entries of four bytes come before the
    // pixels. A 6 × 3 picture starts them at 1078 and is 1078 + 8 * 3 = 1102 bytes long.
    const int pixelsAt = 14 + 40 + 1024;
    const int size = pixelsAt + stride * h;
    std::vector<std::uint8_t> b;
    auto u16 = [&](int v) { b.push_back(static_cast<std::uint8_t>(v)); b.push_back(static_cast<std::uint8_t>(v >> 8)); };
    auto u32 = [&](std::int64_t v) { u16(static_cast<int>(v & 0xFFFF)); u16(static_cast<int>((v >> 16) & 0xFFFF)); };
    b.push_back('B');
    b.push_back('M');
    u32(size);
    u32(0);
    u32(pixelsAt);
    u32(40);
    u32(w);
    u32(h);
    u16(1);
    u16(8);
    // No compression, and zero for the fields a reader can work out itself; zero colours used
    // means the full 256 at this depth.
    for (int i = 0; i < 6; ++i)
        u32(0);
    for (int i = 0; i < 256; ++i) {
        for (int c = 0; c < 3; ++c)
            b.push_back(static_cast<std::uint8_t>(i));
        b.push_back(0);
    }
    // Each row is the same ramp, so the bottom-up row order of bitmaps does not show. Six pixels
    // get 0, 51, 102, 153, 204 and 255, then two padding zeros; the max() keeps a width of 1 from
    // dividing by zero.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < stride; ++x)
            b.push_back(static_cast<std::uint8_t>(x < w ? (x * 255 / std::max(1, w - 1)) : 0));
    return b;
}

writers::WordOut word(const char* text, std::int16_t x, std::uint16_t firstGlyph, int glyphs, std::uint8_t format)
{
    writers::WordOut w;
    w.text = text;
    w.x = x;
    w.width = static_cast<std::int16_t>(glyphs * 500);
    for (int g = 0; g < glyphs; ++g)
        w.glyphs.push_back({static_cast<std::uint16_t>(firstGlyph + g), static_cast<std::int16_t>(g * 400),
                            static_cast<std::int16_t>(-g), format, static_cast<std::uint8_t>(g == 0 ? 0 : 41)});
    return w;
}

// A word without text, whose three consecutive glyphs stand 500 apart and so fill the width of
// 1500: 20 as first glyph gives 20, 21 and 22.
writers::WordOut barWord(std::int16_t x, std::uint16_t firstGlyph)
{
    writers::WordOut w;
    w.x = x;
    w.width = 1500;
    for (int g = 0; g < 3; ++g)
        w.glyphs.push_back({static_cast<std::uint16_t>(firstGlyph + g), static_cast<std::int16_t>(g * 500), 0, 0, 0});
    return w;
}

} // namespace

writers::PageOut DataFolderSpec::standardPage(int page)
{
    writers::PageOut p;
    // Runs through 1 to 14 and starts over: page 13 gets 14, page 14 gets 1.
    p.kind = static_cast<std::int16_t>(1 + page % 14);
    writers::BlockOut main;
    main.x = 1000;
    main.y = 2000;
    main.width = 311760;
    main.height = 570000;
    for (int line = 0; line < 2; ++line) {
        writers::LineOut l;
        l.baseline = 2534 * (line + 1);
        l.extent1 = l.baseline - 1000;
        l.extent2 = l.baseline + 800;
        // The page number serves as both position and first glyph, and the lines have 2 and 3
        // glyphs, so a test can tell from a word which page and line it came from.
        l.words.push_back(word("\xC8\xD3\xE3", static_cast<std::int16_t>(page), static_cast<std::uint16_t>(page), 2 + line, 0));
        l.words.push_back(word("\xC7\xE1\xE1\xE5", 9000, 7, 1, 1));
        // The last word of each line closes a section, which makes every line end at a section
        // boundary.
        l.words.back().kind = qdf::kSectionEndWord;
        main.lines.push_back(l);
    }
    writers::BlockOut side;
    side.subKind = qdf::kSideBar;
    side.x = 320000;
    side.y = 15000;
    side.width = 30000;
    side.height = 600000;
    side.lines.push_back({});
    side.lines[0].baseline = 1500;
    side.lines[0].words.push_back(word("\xD3", 100, 9, 1, 1));
    writers::BlockOut bar;
    bar.subKind = qdf::kTajweedBar;
    bar.width = 24000;
    bar.height = 570000;
    bar.lines.push_back(side.lines[0]);
    writers::BlockOut picture;
    picture.kind = qdf::kImageBlock;
    picture.image = 0;
    // On the first pages the side bar and a picture come before the main text.
    if (page <= 2) {
        // These pages have no tajweed bar, and their main text is the last block, so code that
        // takes the first block for the main text works only from page 3 on.
        p.blocks = {side, picture, main};
    } else {
        p.blocks = {main, side, bar};
    }
    return p;
}

DataFolderSpec DataFolderSpec::standard(int pageCount)
{
    DataFolderSpec s;
    s.resources.fonts = {{kAmiriQuranFamily, readTestFile(kAmiriQuranPath)}, {"Plain Face", {}}};
    s.resources.images = {eightBitPicture(6, 3)};
    s.resources.colours = {{0, 0, 0}, {200, 30, 10}, {10, 100, 250}};
    s.resources.formats = {{0, 180, 0, 0}, {1, 120, qdf::kBold | qdf::kUnderline, 2}};
    writers::BlockOut footer;
    footer.subKind = qdf::kPageFooter;
    footer.lines.push_back({});
    footer.lines[0].words.push_back(word("\xE3\xCF", 100, 40, 3, 1));
    s.resources.footers = {footer};

    s.pages.formats = {{0, 200, 0, 0}, {0, 200, 0, 1}};
    // A page's index in the vector is its number less one only when all pages are written; with
    // fewer, index 0 holds a later page.
    for (int page = qdf::kPages - pageCount + 1; page <= qdf::kPages; ++page)
        s.pages.pages.push_back(standardPage(page));

    for (int i = 0; i < qdf::kSections; ++i) {
        WaqfRecord_ w;
        // Multiplying before dividing spreads the sections over the pages in rising order, from
        // page 0 and never reaching kPages. The aya and page tables below use the same scheme.
        w.page = static_cast<std::int16_t>(i * qdf::kPages / qdf::kSections);
        w.firstLine = static_cast<std::uint8_t>(i % 15);
        w.lastLine = w.firstLine;
        w.firstWord = 0;
        w.lastWord = 1;
        w.ayaStart = i % 2;
        w.startX = 20000 - i;
        w.y = 2534 * w.firstLine;
        w.endX = i;
        s.sections.push_back(w);
    }
    for (int i = 0; i < qdf::kAyas; ++i)
        s.ayaSections.push_back(static_cast<std::int16_t>(i * qdf::kSections / qdf::kAyas));
    for (int i = 0; i < qdf::kPages; ++i)
        s.pageSections.push_back(static_cast<std::int16_t>(i * qdf::kSections / qdf::kPages));
    // All lines but the first and the last stay without hits. The last one refers to kSections -
    // 1, the highest index in the section table.
    s.hitLines.resize(qdf::kPageLines);
    s.hitLines[0].hits = {{1, 0, 20000, 10000}, {0, 1, 10000, 0}};
    s.hitLines[qdf::kPageLines - 1].hits = {{1, qdf::kSections - 1, 5000, 100}};
    s.markBar.resize(qdf::kPages);
    s.markBar[2] = {{0, 5, 1}, {1, 9, 6}};
    s.markBar[603] = {{3, 2, 0}};
    // The key packs page, line and word: 3 * 1024 + 1 * 32 + 1 = 3105. The first and third entries
    // share it with the values 4 and 6, so the table is neither sorted nor free of duplicates.
    s.wordMarks = {{static_cast<std::uint32_t>(3 * 1024 + 1 * 32 + 1), 4},
                   {static_cast<std::uint32_t>(604 * 1024 + 15 * 32 + 2), 9},
                   {static_cast<std::uint32_t>(3 * 1024 + 1 * 32 + 1), 6}};

    static const int ayaCounts[qdf::kSuras] = {
        7,  286, 200, 176, 120, 165, 206, 75, 129, 109, 123, 111, 43, 52, 99, 128, 111, 110, 98, 135, 112, 78, 118,
        64, 77,  227, 93,  88,  69,  60,  34, 30,  73,  54,  45,  83, 182, 88, 75, 85, 54, 53, 89, 59, 37, 35, 38,
        29, 18,  45,  60,  49,  62,  55,  78, 96,  29,  22,  24,  13, 14,  11, 11, 18, 12, 12, 30, 52, 52, 44, 28,
        28, 20,  56,  40,  31,  50,  40,  46, 42,  29,  19,  36,  25, 22,  17, 19, 26, 30, 20, 15, 21, 11, 8,  8,
        19, 5,   8,   8,   11,  11,  8,   3,  9,   5,   4,   7,   3,  6,   3,  5,  4,  5,  6};
    for (int sura = 0; sura < qdf::kSuras; ++sura) {
        std::vector<writers::GlossaryAya> ayas;
        // Each entry carries its own aya number as text: the last of the second sura is at
        // [1][285] and says 286.
        for (int a = 1; a <= ayaCounts[sura]; ++a)
            ayas.push_back({"\xC7\xE1\xCD\xE3\xCF", std::to_string(a)});
        s.glossary.push_back(ayas);
    }
    return s;
}

DataFolderSpec DataFolderSpec::marked(bool pageHasBar)
{
    DataFolderSpec spec = standard();
    // Index 2 is page 3 only because standard() is called here with its full page count.
    writers::PageOut& page = spec.pages.pages[2];
    for (writers::BlockOut& b : page.blocks)
        if (b.subKind == qdf::kTajweedBar) {
            b.lines[0].words = {barWord(2000, 20), barWord(100, 30)};
            b.lines[0].baseline = 1500;
        }
    // Done after the loop, since erasing inside it would invalidate the iteration. The marks set
    // below stay, so the page then has marks but no glyphs that describe them.
    if (!pageHasBar)
        std::erase_if(page.blocks, [](const writers::BlockOut& b) { return b.subKind == qdf::kTajweedBar; });
    spec.resources.footers[0].width = 20000;
    spec.resources.footers[0].height = 30000;
    // Drops the standard entries of all pages, so that only the two marks of page 3 remain.
    spec.markBar.assign(qdf::kPages, {});
    // Glyphs are counted across both bar words: 0 to 2 describe the first mark, 3 to 5 the second.
    spec.markBar[2] = {{0, 2, 0}, {0, 5, 3}};
    // The stored value is one more than the mark's index: 1 for mark 0, 2 for mark 1.
    spec.wordMarks = {{WordMarkMap::key(3, 1, 1), 1}, {WordMarkMap::key(3, 2, 2), 2}};
    return spec;
}

// m_path is taken from m_dir, which must therefore stay declared before it. The folder is deleted
// together with m_dir.
DataFolder::DataFolder(const DataFolderSpec& spec) : m_path(m_dir.path().toStdString())
{
    writers::writeDataFolder(spec, m_path);
}

std::vector<std::uint8_t> DataFolder::read(const char* name) const
{
    return readTestFile(file(name).c_str());
}

void DataFolder::write(const char* name, const std::vector<std::uint8_t>& bytes) const
{
    writers::writeFile(file(name), bytes);
}

void DataFolder::remove(const char* name) const
{
    // Removing a file that does not exist is no error here; the call just returns false.
    std::filesystem::remove(file(name));
}

void DataFolder::patch(const char* name, const std::function<void(std::vector<std::uint8_t>&)>& change) const
{
    std::vector<std::uint8_t> bytes = read(name);
    change(bytes);
    write(name, bytes);
}

void DataFolder::loseMainText(int page) const
{
    patch("Pages.qdf", [page](std::vector<std::uint8_t>& b) {
        // A directory entry holds a four-byte tag and then the chunk's offset. The chunk has a
        // two-byte head before its page records, and each record keeps at byte 6 the file offset
        // of its first block. For page 3 the record is at chunk + 2 + 2 * kPageRecordSize.
        const std::size_t chunk = static_cast<std::size_t>(le32(b, directoryEntry(b, "page") + 4));
        const std::size_t record = chunk + 2 + static_cast<std::size_t>(page - 1) * qdf::kPageRecordSize;
        const std::size_t firstBlock = static_cast<std::size_t>(le32(b, record + 6));
        b[firstBlock + 23] = qdf::kSideBar;
    });
}

std::int32_t le32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    // The top byte is widened to unsigned before the shift, as a value from 0x80 up would run into
    // the sign bit of an int. Four bytes of 0xFF give -1.
    return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::size_t directoryEntry(const std::vector<std::uint8_t>& file, const char* tag)
{
    const std::size_t directory = static_cast<std::size_t>(le32(file, 6));
    const int count = file[directory] | file[directory + 1] << 8;
    for (int i = 0; i < count; ++i) {
        const std::size_t entry = directory + 2 + static_cast<std::size_t>(i) * 8;
        // Compares exactly four bytes with no regard to a terminator, so `tag` must have at least
        // four characters.
        if (std::memcmp(&file[entry], tag, 4) == 0)
            return entry;
    }
    // The fatal FAIL cannot be used in a function that returns a value, so the test is marked as
    // failed and the caller goes on with offset 0.
    ADD_FAILURE() << "no directory entry " << tag;
    return 0;
}
