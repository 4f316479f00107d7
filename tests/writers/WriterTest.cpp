/*
 * Feeds the QDF writers small hand-built inputs and checks both outcomes. Bad input must throw
 * std::invalid_argument with a message that says where, and good input must give bytes whose
 * offsets lead to the right records. The reject cases start from a valid input, such as onePage()
 * or smallResources(), and spoil one thing in it, or pass a table of a wrong size. The layout
 * tests start at the file header and follow the stored offsets down, so they fix the record
 * layouts but seldom where the writer places a record.
 */
#include "writers/QdfWriters.h"

#include "writers/FieldChecks.h"

#include "pixkit/ByteBlock.h"
#include "pixkit/StoredBlock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

using namespace writers;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Little-endian fields read back with bounds checks, so that a wrong offset
// fails the test instead of reading past the file.
std::int16_t i16(const Bytes& b, std::size_t at)
{
    // The bytes widen to int before the shift, and the cast brings the sign back: 38 FF reads as
    // 0xFF38, which is -200.
    return static_cast<std::int16_t>(b.at(at) | b.at(at + 1) << 8);
}
std::uint16_t u16(const Bytes& b, std::size_t at)
{
    // Going back to unsigned undoes the sign: FE FF is -2 from i16 and 0xFFFE here.
    return static_cast<std::uint16_t>(i16(b, at));
}
std::int32_t i32(const Bytes& b, std::size_t at)
{
    // The halves are joined unsigned, since shifting a high half of 0x8000 or more by 16 would not
    // fit a signed int.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(u16(b, at)) |
                                     static_cast<std::uint32_t>(u16(b, at + 2)) << 16);
}
std::string text(const Bytes& b, std::size_t at, std::size_t length)
{
    // Checked before the iterators are formed, because even making one past the end is undefined.
    if (at + length > b.size())
        throw std::out_of_range("text past the end of the file");
    return {b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + length)};
}
std::size_t at32(const Bytes& b, std::size_t at)
{
    // Offsets are stored as signed 32-bit values; this gives them the type that indexing takes.
    return static_cast<std::size_t>(i32(b, at));
}

// The offset of chunk `tag`, found from the header as the engine finds it.
std::size_t chunkAt(const Bytes& file, const std::string& tag)
{
    // The header holds the directory's offset at byte 6. The directory is a 16-bit count and then
    // 8-byte entries of a 4-byte tag and a 4-byte offset, so entry 2 starts at directory + 18.
    const std::size_t directory = at32(file, 6);
    for (int i = 0; i < i16(file, directory); ++i) {
        const std::size_t entry = directory + 2 + 8 * static_cast<std::size_t>(i);
        if (text(file, entry, 4) == tag)
            return at32(file, entry + 4);
    }
    // A missing chunk throws, so that the test ends here and does not go on with a made-up offset.
    throw std::out_of_range("no chunk " + tag);
}

// Format 0 is valid in any table that has at least one format, so callers need to give it only
// when it matters.
QDFGlyph_ glyph(std::uint16_t index, std::uint8_t format = 0)
{
    QDFGlyph_ g;
    g.index = index;
    g.format = format;
    return g;
}

// One line of one word of one glyph, the least that reaches down to a glyph. The kind is not set,
// so the block relies on BlockOut's default being the text kind.
BlockOut textBlock(std::uint8_t subKind, std::string word = "w")
{
    BlockOut b;
    b.subKind = subKind;
    b.lines.resize(1);
    b.lines[0].words.push_back({std::move(word), 0, 0, 0, {glyph(1)}});
    return b;
}

// The image is an index into the resource images, counted from 0. The block has no lines, so its
// offset field is written as 0.
BlockOut imageBlock(std::int16_t image)
{
    BlockOut b;
    b.kind = qdf::kImageBlock;
    b.image = image;
    return b;
}

// The smallest input used here that writePages accepts: one format, and one page with the main
// text block it must have.
PagesOut onePage()
{
    PagesOut p;
    p.formats = {QDFFormat_{0, 120, 0, 0}};
    p.pages.push_back({1, {textBlock(qdf::kMainText)}});
    return p;
}

// One font, image, colour and format each, so index 0 is valid everywhere and 1 is the first index
// outside. The chunk order stays at its default.
ResourcesOut smallResources()
{
    ResourcesOut r;
    r.fonts = {{"Face", {}}};
    r.images = {Bytes(60, 7)};
    r.colours = {{}};
    r.formats = {QDFFormat_{0, 120, 0, 0}};
    r.footers = {textBlock(qdf::kPageFooter), imageBlock(0)};
    return r;
}

// Every sura gets a copy of the same single aya, so a case can spoil one sura and leave the others
// valid.
std::vector<std::vector<GlossaryAya>> oneAyaSuras()
{
    return std::vector<std::vector<GlossaryAya>>(qdf::kSuras, {{"text", "1"}});
}

// DecompressHandle works in place, so it runs on a copy. It returns nonzero when it refuses the
// block, and the kind and prefix must be those the block was stored with.
Bytes unstore(const Bytes& stored, std::uint8_t kind, std::uint8_t prefix)
{
    ByteBlock block(stored);
    if (DecompressHandle(block, kind, prefix) != 0)
        throw std::runtime_error("does not decompress");
    return {block.bytes().begin(), block.bytes().end()};
}

// The block is cut out with text() for its bounds check, so a wrong size or offset throws.
Bytes unstore(const Bytes& file, std::size_t at, std::size_t size, std::uint8_t kind, std::uint8_t prefix)
{
    const std::string s = text(file, at, size);
    return unstore(Bytes(s.begin(), s.end()), kind, prefix);
}

// --- Rejected input ------------------------------------------------------

struct RejectCase {
    // Also the name of the test instance, so it must be unique and made of letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    // Held as a call and not run while the table is built, so that the exception arises inside the
    // test's try block.
    std::function<void()> write;
    const char* word; // the message must name it
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be shown as
// raw bytes.
void PrintTo(const RejectCase& c, std::ostream* os)
{
    *os << c.name;
}

class WriterRejects : public ::testing::TestWithParam<RejectCase> {};

TEST_P(WriterRejects, WithAMessageThatSaysWhere)
{
    const RejectCase& c = GetParam();
    // FAIL() returns from the test and throws nothing, so the catch cannot swallow it. An
    // exception of another type passes through and fails the test as well.
    try {
        c.write();
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(c.word), std::string::npos) << e.what();
    }
}

// Turns an edit of a valid page file into a call that writes it. The edit is captured by value
// because the call outlives the lambda passed in, and the input is built anew on each run.
template <typename Edit>
std::function<void()> pages(Edit edit)
{
    return [edit] {
        PagesOut p = onePage();
        edit(p);
        writePages(p);
    };
}

// The same for resources, starting from smallResources().
template <typename Edit>
std::function<void()> resources(Edit edit)
{
    return [edit] {
        ResourcesOut r = smallResources();
        edit(r);
        writeResources(r);
    };
}

// A reference into p, so changes reach the pages to be written. It needs p to still have its first
// page, block, line and word.
WordOut& firstWord(PagesOut& p)
{
    return p.pages[0].blocks[0].lines[0].words[0];
}

// Counts are stored as signed 16-bit values, so 32768 is the first that does not fit. The face
// field has 32 bytes with its terminator, so 32 characters are one too many.
const RejectCase kRejectCases[] = {
    {"FaceOver31Characters", resources([](ResourcesOut& r) { r.fonts[0].face = std::string(32, 'f'); }),
     "font 0: face"},
    {"ColoursOverInt16", resources([](ResourcesOut& r) { r.colours.resize(32768); }), "32768 colours"},
    {"FootersOverInt16", resources([](ResourcesOut& r) { r.footers.resize(32768); }), "32768 footer blocks"},
    {"PageFormatsOverInt16", pages([](PagesOut& p) { p.formats.resize(32768); }), "32768 formats"},
    {"WordTextOverInt16", pages([](PagesOut& p) { firstWord(p).text.assign(32768, 'a'); }),
     "word 0: 32768 text bytes"},
    {"GlyphsOverInt16", pages([](PagesOut& p) { firstWord(p).glyphs.resize(32768); }), "word 0: 32768 glyphs"},
    {"WordsOverInt16", pages([](PagesOut& p) { p.pages[0].blocks[0].lines[0].words.resize(32768); }),
     "line 0: 32768 words"},
    {"LinesOverInt16", pages([](PagesOut& p) { p.pages[0].blocks[0].lines.resize(32768); }),
     "block 0: 32768 lines"},
    {"HitRecordsOverInt16",
     [] {
         std::vector<SensitiveLine_> lines(qdf::kPageLines);
         lines[16].hits.resize(32768);
         writeHitTest(lines);
     },
     "page 2 line 1 (entry 16): 32768 hit records"},
    {"MarkRecordsOverInt16",
     [] {
         // Index 5 is page 6, as the message counts pages from 1.
         std::vector<std::vector<MarkRecord_>> pages(qdf::kPages);
         pages[5].resize(32768);
         writeTmb(pages);
     },
     "page 6: 32768 mark records"},
    {"AyasOverInt16",
     [] {
         auto suras = oneAyaSuras();
         suras[1].resize(32768);
         writeGlossary(suras);
     },
     "sura 2: 32768 ayas"},
    // An image block of sub-kind 0 is no main text block, nor is a text block
    // of another sub-kind.
    {"PageWithoutMainText",
     pages([](PagesOut& p) {
         // Page numbers count back from 604 at the last entry. The insertion makes two pages, so
         // entry 0 is page 603, while in the one-page cases it is page 604.
         p.pages.insert(p.pages.begin(), {1, {imageBlock(0), textBlock(qdf::kTajweedBar)}});
         p.pages[0].blocks[0].subKind = qdf::kMainText;
     }),
     "page 603 (file entry 0): no main text block"},
    {"NoPages", pages([](PagesOut& p) { p.pages.clear(); }), "no pages"},
    {"MorePagesThanTheMushaf", pages([](PagesOut& p) { p.pages.resize(605, p.pages[0]); }), "605 pages"},
    {"ShortMainTable", [] { writeMainTable(std::vector<WaqfRecord_>(qdf::kSections - 1)); }, "10594 sections"},
    {"LongIyaTable", [] { writeIyaTable(std::vector<std::int16_t>(qdf::kAyas + 1)); }, "6237 ayas"},
    {"ShortPgIdTable", [] { writePgIdTable(std::vector<std::int16_t>(qdf::kPages - 1)); }, "603 pages"},
    {"ShortHitTest", [] { writeHitTest(std::vector<SensitiveLine_>(qdf::kPageLines - 1)); }, "9059 page lines"},
    {"LongTmb", [] { writeTmb(std::vector<std::vector<MarkRecord_>>(qdf::kPages + 1)); }, "605 pages"},
    {"ShortGlossary", [] { writeGlossary(std::vector<std::vector<GlossaryAya>>(qdf::kSuras - 1)); }, "113 suras"},
    {"PageGlyphFormatOutsidePageFormats", pages([](PagesOut& p) { firstWord(p).glyphs[0].format = 1; }),
     "page 604 (file entry 0), block 0, line 0, word 0, glyph 0: format 1 is not in the page format table"},
    // The footers use the resource formats even when the page file has more.
    {"FooterGlyphFormatOutsideResourceFormats",
     resources([](ResourcesOut& r) { r.footers[0].lines[0].words[0].glyphs[0].format = 1; }),
     "footer 0, line 0, word 0, glyph 0: format 1 is not in the resource format table"},
    {"FormatFontOutsideFonts", resources([](ResourcesOut& r) { r.formats[0].font = 1; }), "format 0: font 1"},
    {"FormatFontNegative", resources([](ResourcesOut& r) { r.formats[0].font = -1; }), "format 0: font -1"},
    {"FormatColourOutsideColours", resources([](ResourcesOut& r) { r.formats[0].colour = 1; }),
     "format 0: colour 1"},
    {"FooterImageOutsideImages", resources([](ResourcesOut& r) { r.footers[1].image = 1; }),
     "footer 1: image 1"},
    {"ChunkOrderWithARepeat",
     resources([](ResourcesOut& r) { r.chunkOrder = {"font", "font", "colr", "frmt", "ctgb"}; }), "chunk order"},
    {"ChunkOrderWithAStrangeTag",
     resources([](ResourcesOut& r) { r.chunkOrder = {"font", "imge", "colr", "frmt", "page"}; }), "chunk order"},
    {"ChunkOrderShort", resources([](ResourcesOut& r) { r.chunkOrder.pop_back(); }), "chunk order"},
    // No fixture can reach 2 GiB cheaply; every writer narrows its offsets
    // through this one check.
    {"OffsetPast2GiB", [] { offset32(std::size_t{1} << 31, "Pages.qdf, page 1"); }, "page 1: offset 2147483648"},
    {"GlossaryTextWithHash",
     [] {
         // A "#" divides the text from the marker in the stored glossary, so one inside the text
         // would end it early.
         auto suras = oneAyaSuras();
         suras[2][0].text = "a#b";
         writeGlossary(suras);
     },
     "sura 3, aya 1: the text"},
    {"GlossaryMarkerWithSpace",
     [] {
         // A space follows each marker as its end, so the marker itself may not hold one.
         auto suras = oneAyaSuras();
         suras[2][0].marker = "1 2";
         writeGlossary(suras);
     },
     "sura 3, aya 1: the marker"},
};

INSTANTIATE_TEST_SUITE_P(Cases, WriterRejects, ::testing::ValuesIn(kRejectCases),
                         [](const ::testing::TestParamInfo<RejectCase>& info) { return info.param.name; });

// --- Byte layout -----------------------------------------------------------

TEST(WriterResources, DirectoryLeadsToEachChunkAndItsData)
{
    ResourcesOut r;
    // The longest face that fits: 31 characters and the terminator fill the 32-byte field.
    const std::string face31(31, 'F');
    Bytes trueType;
    for (int i = 0; i < 500; ++i)
        trueType.push_back(static_cast<std::uint8_t>(i * 7));
    r.fonts = {{face31, trueType}, {"Plain", {}}};
    // The two images differ in size and content, so reading the wrong entry cannot pass.
    r.images = {Bytes(40, 1), Bytes{'B', 'M', 3, 4, 5}};
    r.colours = {{10, 20, 30}, {200, 100, 50}, {}};
    // The first format uses the highest indexes allowed: font 1 of two and colour 2 of three.
    r.formats = {QDFFormat_{1, 120, qdf::kBold, 2}, QDFFormat_{0, 80, 0, 0}};
    r.footers = {textBlock(qdf::kPageFooter, "foot"), imageBlock(1)};
    // Not the usual order: the entries must follow it, and chunks must still
    // be found by tag.
    r.chunkOrder = {"ctgb", "colr", "font", "frmt", "imge"};
    const Bytes file = writeResources(r);

    ASSERT_EQ(text(file, 0, 4), "rsrc");
    const std::size_t directory = at32(file, 6);
    ASSERT_EQ(i16(file, directory), 5);
    for (std::size_t i = 0; i < r.chunkOrder.size(); ++i)
        EXPECT_EQ(text(file, directory + 2 + 8 * i, 4), r.chunkOrder[i]);

    // After the 16-bit count come font entries of 42 bytes: the face at 0, the stored size at 34
    // and the data's offset at 38.
    const std::size_t fonts = chunkAt(file, "font");
    ASSERT_EQ(i16(file, fonts), 2);
    EXPECT_EQ(text(file, fonts + 2, 32), face31 + '\0');
    EXPECT_EQ(unstore(file, at32(file, fonts + 2 + 38), at32(file, fonts + 2 + 34), storedkind::kFontKind,
                      storedkind::kFontPrefix),
              trueType);
    // The second entry is 42 bytes on. A font without data has size 0 and offset 0, not an empty
    // stored block.
    const std::size_t plain = fonts + 2 + 42;
    EXPECT_EQ(text(file, plain, 6), std::string("Plain") + '\0');
    EXPECT_EQ(i32(file, plain + 34), 0);
    EXPECT_EQ(i32(file, plain + 38), 0);

    // Image entries are 8 bytes, a size and then an offset, so those of image 1 are at 10 and 14
    // from the chunk. The image bytes are in the file as given, where the font's had to be
    // unpacked.
    const std::size_t images = chunkAt(file, "imge");
    ASSERT_EQ(i16(file, images), 2);
    EXPECT_EQ(text(file, at32(file, images + 2 + 8 + 4), at32(file, images + 2 + 8)), "BM\3\4\5");

    // Colour entries are 4 bytes, the last one 0. {200, 100, 50} is stored in reverse as 32 64 C8
    // in hex.
    const std::size_t colours = chunkAt(file, "colr");
    ASSERT_EQ(i16(file, colours), 3);
    EXPECT_EQ(text(file, colours + 2 + 4, 4), std::string("\x32\x64\xC8", 3) + '\0'); // blue, green, red

    const std::size_t formats = chunkAt(file, "frmt");
    ASSERT_EQ(i16(file, formats), 2);
    EXPECT_EQ(i16(file, formats + 2), 1);
    EXPECT_EQ(i16(file, formats + 4), 120);
    EXPECT_EQ(file.at(formats + 6), qdf::kBold);
    EXPECT_EQ(file.at(formats + 7), 2);

    // A block record is 30 bytes: kind at 22, sub-kind at 23, a 16-bit field at 24 and an offset
    // at 26. For a text block the last two are the line count and the lines' offset.
    const std::size_t footers = chunkAt(file, "ctgb");
    ASSERT_EQ(i16(file, footers), 2);
    const std::size_t textFooter = footers + 2;
    EXPECT_EQ(file.at(textFooter + 22), qdf::kTextBlock);
    EXPECT_EQ(file.at(textFooter + 23), qdf::kPageFooter);
    ASSERT_EQ(i16(file, textFooter + 24), 1);
    // A line record has its word count at 12 and the words' offset at 14. A word record starts
    // with its text length, and the text's offset follows at 2.
    const std::size_t line = at32(file, textFooter + 26);
    ASSERT_EQ(i16(file, line + 12), 1);
    const std::size_t word = at32(file, line + 14);
    EXPECT_EQ(text(file, at32(file, word + 2), static_cast<std::size_t>(i16(file, word))), "foot");
    // For an image block the field at 24 holds the image index and the offset is 0.
    const std::size_t imageFooter = textFooter + 30;
    EXPECT_EQ(file.at(imageFooter + 22), qdf::kImageBlock);
    EXPECT_EQ(i16(file, imageFooter + 24), 1);
    EXPECT_EQ(i32(file, imageFooter + 26), 0);
}

TEST(WriterPages, PageTreeOffsetsLeadToTheWordsAndGlyphs)
{
    PagesOut p;
    // The formats name fonts 3 and 2 though no fonts are given: writePages gets no font table, so
    // it has nothing to check them against.
    p.formats = {QDFFormat_{3, 100, 0, 1}, QDFFormat_{2, 90, qdf::kItalic, 0}};
    BlockOut main = textBlock(qdf::kMainText);
    main.x = 100;
    main.y = -200;
    main.width = 30000;
    main.height = 40000;
    LineOut second;
    second.baseline = 2534;
    second.extent1 = 11;
    second.extent2 = -12;
    second.words.push_back({"first", 10, 20, 0, {glyph(5)}});
    // The text has bytes above 0x7F, which must come through unchanged. Index 0xFFFE shows that
    // the field is unsigned, and the glyph's format 1 is valid only because two formats were set
    // above.
    second.words.push_back({"\xC7\xE1\xE1\xE5", -30, 400, qdf::kSectionEndWord,
                            {QDFGlyph_{0xFFFE, -7, 300, 1, 45}, QDFGlyph_{9, 8, -9, 0, 3}}});
    main.lines.push_back(second);
    // The checked word is the second word of the second line of the third block on the second
    // page, so each record size below is used with an index above 0.
    PageOut last{14, {imageBlock(3), textBlock(qdf::kTajweedBar), main}};
    p.pages = {PageOut{1, {textBlock(qdf::kMainText)}}, last};
    const Bytes file = writePages(p);

    ASSERT_EQ(text(file, 0, 4), "page");
    const std::size_t directory = at32(file, 6);
    ASSERT_EQ(i16(file, directory), 2);
    EXPECT_EQ(text(file, directory + 2, 4), "frmt");
    EXPECT_EQ(text(file, directory + 10, 4), "page");

    const std::size_t formats = chunkAt(file, "frmt");
    ASSERT_EQ(i16(file, formats), 2);
    EXPECT_EQ(i16(file, formats + 2 + 6), 2);
    EXPECT_EQ(file.at(formats + 2 + 6 + 4), qdf::kItalic);

    const std::size_t table = chunkAt(file, "page");
    ASSERT_EQ(i16(file, table), 2);
    // Page entries are 10 bytes: a 16-bit value, a 32-bit block count at 2 and the blocks' offset
    // at 6. The block count is the wide one; the line, word and glyph counts are 16-bit.
    const std::size_t page = table + 2 + 10;
    EXPECT_EQ(i16(file, page), 14);
    ASSERT_EQ(i32(file, page + 2), 3);
    const std::size_t blocks = at32(file, page + 6);

    EXPECT_EQ(file.at(blocks + 22), qdf::kImageBlock);
    EXPECT_EQ(i16(file, blocks + 24), 3);
    EXPECT_EQ(i32(file, blocks + 26), 0);
    EXPECT_EQ(file.at(blocks + 30 + 23), qdf::kTajweedBar);

    // The third block, two records of 30 bytes on.
    const std::size_t block = blocks + 60;
    EXPECT_EQ(i32(file, block), 100);
    EXPECT_EQ(i32(file, block + 4), -200);
    EXPECT_EQ(i32(file, block + 8), 30000);
    EXPECT_EQ(i32(file, block + 12), 40000);
    // The six bytes between the height and the kind are written as zeros.
    EXPECT_EQ(text(file, block + 16, 6), std::string(6, '\0'));
    EXPECT_EQ(file.at(block + 22), qdf::kTextBlock);
    EXPECT_EQ(file.at(block + 23), qdf::kMainText);
    ASSERT_EQ(i16(file, block + 24), 2);

    // Line records are 18 bytes, so this is the second line.
    const std::size_t line = at32(file, block + 26) + 18;
    EXPECT_EQ(i32(file, line), 2534);
    EXPECT_EQ(i32(file, line + 4), 11);
    EXPECT_EQ(i32(file, line + 8), -12);
    ASSERT_EQ(i16(file, line + 12), 2);

    // Word records are 18 bytes too: the glyph count is at 6, the glyphs' offset at 8, and the
    // three last fields from 12.
    const std::size_t word = at32(file, line + 14) + 18;
    const WordOut& expected = second.words[1];
    EXPECT_EQ(text(file, at32(file, word + 2), static_cast<std::size_t>(i16(file, word))), expected.text);
    EXPECT_EQ(i16(file, word + 12), -30);
    EXPECT_EQ(i16(file, word + 14), 400);
    EXPECT_EQ(i16(file, word + 16), qdf::kSectionEndWord);
    ASSERT_EQ(i16(file, word + 6), 2);
    const std::size_t glyphs = at32(file, word + 8);
    for (std::size_t g = 0; g < expected.glyphs.size(); ++g) {
        const std::size_t at = glyphs + 8 * g;
        EXPECT_EQ(u16(file, at), expected.glyphs[g].index) << "glyph " << g;
        EXPECT_EQ(i16(file, at + 2), expected.glyphs[g].dx) << "glyph " << g;
        EXPECT_EQ(i16(file, at + 4), expected.glyphs[g].dy) << "glyph " << g;
        EXPECT_EQ(file.at(at + 6), expected.glyphs[g].format) << "glyph " << g;
        EXPECT_EQ(file.at(at + 7), expected.glyphs[g].cls) << "glyph " << g;
    }
}

TEST(WriterGlossary, HeaderLeadsToEachSurasText)
{
    // Suras get one, two and three ayas in turn, so their texts differ in length. Sura 3 becomes
    // "s3a1#(1) s3a2#(2) s3a3#(3) ", with a space after the last marker too.
    std::vector<std::vector<GlossaryAya>> suras(qdf::kSuras);
    for (std::size_t s = 0; s < suras.size(); ++s)
        for (std::size_t a = 0; a <= s % 3; ++a)
            suras[s].push_back({std::string("s").append(std::to_string(s + 1)).append("a").append(std::to_string(a + 1)),
                                std::string("(").append(std::to_string(a + 1)).append(")")});
    // The whole glossary file is one stored block, so the offsets below count from the start of
    // the unpacked payload.
    const Bytes payload = unstore(writeGlossary(suras), storedkind::kGlossaryKind, storedkind::kGlossaryPrefix);

    const std::size_t table = at32(payload, 8);
    const std::size_t area = at32(payload, 12);
    EXPECT_GE(table, static_cast<std::size_t>(qdf::kGlossaryHeaderSize));
    for (std::size_t s = 0; s < suras.size(); ++s) {
        std::string expected;
        for (const GlossaryAya& aya : suras[s])
            expected += aya.text + "#" + aya.marker + " ";
        // Entries are 10 bytes: the aya count, then at 2 the text's offset, which counts from the
        // text area and not from the payload.
        const std::size_t entry = table + 10 * s;
        EXPECT_EQ(static_cast<std::size_t>(i16(payload, entry)), suras[s].size()) << "sura " << s + 1;
        // A sura's text runs up to the next sura's, the last one to the end.
        const std::size_t begin = area + at32(payload, entry + 2);
        // The next entry's offset is read only when there is one; after the last sura that place
        // holds no entry.
        const std::size_t end = s + 1 < suras.size() ? area + at32(payload, entry + 10 + 2) : payload.size();
        // Asserted because end - begin is unsigned and would wrap to a huge length.
        ASSERT_LE(begin, end) << "sura " << s + 1;
        EXPECT_EQ(text(payload, begin, end - begin), expected) << "sura " << s + 1;
    }
}

TEST(WriterTables, FixedTablesPutEachRecordAtItsIndex)
{
    std::vector<WaqfRecord_> sections(qdf::kSections);
    // Only the last record is filled, so its bytes turn up at the right place only if the index
    // and the record size are both right.
    sections.back() = {603, 14, 20, 14, 21, 1, 41000, -2534, 300};
    const Bytes main = writeMainTable(sections);
    // Four bytes come before the first record, and each record is 24 bytes.
    ASSERT_EQ(main.size(), 4u + 24u * qdf::kSections);
    const std::size_t s = 4 + 24 * (qdf::kSections - 1);
    EXPECT_EQ(i16(main, s), 603);
    // The length is given because the text holds a zero byte, at which a plain literal would stop.
    // That sixth byte fills the record up before the 32-bit fields.
    EXPECT_EQ(text(main, s + 2, 6), std::string("\x0E\x14\x0E\x15\x01\x00", 6));
    EXPECT_EQ(i32(main, s + 8), 41000);
    EXPECT_EQ(i32(main, s + 12), -2534);
    EXPECT_EQ(i32(main, s + 16), 300);

    std::vector<std::int16_t> ayas(qdf::kAyas, 0);
    ayas.back() = 10594;
    const Bytes iya = writeIyaTable(ayas);
    ASSERT_EQ(iya.size(), 2u * qdf::kAyas);
    EXPECT_EQ(i16(iya, 2 * (qdf::kAyas - 1)), 10594);

    std::vector<std::int16_t> firsts(qdf::kPages, 0);
    firsts[1] = 7;
    const Bytes pgId = writePgIdTable(firsts);
    ASSERT_EQ(pgId.size(), 2u * qdf::kPages);
    EXPECT_EQ(i16(pgId, 2), 7);

    // A mark takes 5 bytes, a 32-bit value and one byte, with no padding, so the second starts at
    // 5. The four different bytes of 0x01020304 would show a wrong byte order.
    const Bytes marks = writeWordMarks({{604u * 1024 + 15 * 32 + 9, 4}, {0x01020304, 255}});
    ASSERT_EQ(marks.size(), 10u);
    EXPECT_EQ(i32(marks, 0), 604 * 1024 + 15 * 32 + 9);
    EXPECT_EQ(marks.at(4), 4);
    EXPECT_EQ(i32(marks, 5), 0x01020304);
    EXPECT_EQ(marks.at(9), 255);
}

TEST(WriterTables, IndexedTablesLeadFromEachEntryToItsRecords)
{
    // Only the first and the last line have hits; the entries between must still be there, with
    // count 0.
    std::vector<SensitiveLine_> lines(qdf::kPageLines);
    lines[0].hits = {HitRecord_{1, 0, 900, 100}};
    lines.back().hits = {HitRecord_{0, 10593, 500, 20}, HitRecord_{1, 10594, 19, -5}};
    const Bytes hit = writeHitTest(lines);
    ASSERT_EQ(text(hit, 0, 4), "htst");
    // The table's offset is at byte 4 here, not at 6 as in the page and resource files. Its
    // entries are 6 bytes, a 16-bit count and an offset.
    const std::size_t hitTable = at32(hit, 4);
    EXPECT_EQ(i16(hit, hitTable + 6), 0);
    const std::size_t lastLine = hitTable + 6 * (qdf::kPageLines - 1);
    ASSERT_EQ(i16(hit, lastLine), 2);
    // Hit records are 12 bytes, so this is the second hit of the last line.
    const std::size_t second = at32(hit, lastLine + 2) + 12;
    EXPECT_EQ(i16(hit, second), 1);
    EXPECT_EQ(i16(hit, second + 2), 10594);
    EXPECT_EQ(i32(hit, second + 4), 19);
    EXPECT_EQ(i32(hit, second + 8), -5);
    EXPECT_EQ(i16(hit, at32(hit, hitTable + 2) + 2), 0) << "the first line's record";

    std::vector<std::vector<MarkRecord_>> pages(qdf::kPages);
    pages[2] = {MarkRecord_{1, 2, 3}};
    pages.back() = {MarkRecord_{0, 0, 0}, MarkRecord_{7, 40, 33}};
    const Bytes tmb = writeTmb(pages);
    ASSERT_EQ(text(tmb, 0, 4), "tmbt");
    const std::size_t tmbTable = at32(tmb, 4);
    EXPECT_EQ(i16(tmb, tmbTable), 0);
    // Page 3 is entry 2, at 2 * 6 = 12, and entry 0 before it has no marks.
    ASSERT_EQ(i16(tmb, tmbTable + 12), 1);
    EXPECT_EQ(i16(tmb, at32(tmb, tmbTable + 12 + 2) + 4), 3);
    const std::size_t lastPage = tmbTable + 6 * (qdf::kPages - 1);
    ASSERT_EQ(i16(tmb, lastPage), 2);
    // Mark records are 6 bytes, three 16-bit fields, so this is the last page's second mark.
    const std::size_t mark = at32(tmb, lastPage + 2) + 6;
    EXPECT_EQ(i16(tmb, mark), 7);
    EXPECT_EQ(i16(tmb, mark + 2), 40);
    EXPECT_EQ(i16(tmb, mark + 4), 33);
}

TEST(WriterFile, WritesTheBytesAndNamesAPathItCannotWrite)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "qindar_writer_test.bin";
    // The line feed and carriage return would be changed or dropped if the file were written in
    // text mode on Windows.
    const Bytes bytes{0, 1, 2, 255, '\n', '\r'};
    writeFile(path.string(), bytes);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), bytes);
    // Closed before the removal, because Windows does not delete a file that is open.
    in.close();
    std::filesystem::remove(path);

    // The parent folder does not exist, so the file cannot be opened, and the message must give
    // the full path.
    const std::string bad = (std::filesystem::temp_directory_path() / "no such folder" / "Pages.qdf").string();
    try {
        writeFile(bad, bytes);
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
    }
}

} // namespace
