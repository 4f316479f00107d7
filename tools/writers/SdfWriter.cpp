/*
 * Builds a whole book file in memory. writeSdf checks the tables, writes fonts, pictures and pages
 * while noting their offsets, then writes the chunks that hold those offsets, and last has
 * resealSdf fill in the checksum. writePage puts down one page's text, block table, link data and
 * link table, with writeText doing the text blocks. resealSdf finds the checksum through the
 * file's own directory, so it needs only the bytes of a finished book, not the SdfBookOut they
 * came from.
 */
#include "SdfWriter.h"

#include "ContainerWriter.h"
#include "FieldChecks.h"

#include "pixkit/ByteBlock.h"
#include "pixkit/StoredBlock.h"

#include <cstring>
#include <stdexcept>

namespace writers {

namespace {

constexpr const char* kFile = "book";

std::string where(const char* what, std::size_t page, std::size_t index)
{
    return std::string(kFile) + ", " + what + " " + std::to_string(page) + ", block " + std::to_string(index);
}

void checkTables(const SdfBookOut& b)
{
    // writeSdf fills exactly kMasterPages slots, so a surplus master page would be dropped in
    // silence if it were let through.
    if (b.masters.size() > static_cast<std::size_t>(sdf::kMasterPages))
        throw std::invalid_argument(std::string(kFile) + ": " + std::to_string(b.masters.size()) +
                                    " master pages, at most 52 fit");
    if (b.pageWidth <= 0 || b.pageHeight <= 0)
        throw std::invalid_argument(std::string(kFile) + ": the page size must be positive");
    for (std::size_t i = 0; i < b.fonts.size(); ++i)
        if (b.fonts[i].face.size() > static_cast<std::size_t>(sdf::kFontNameMax))
            throw std::invalid_argument(std::string(kFile) + ", font " + std::to_string(i) + ": face \"" +
                                        b.fonts[i].face + "\" is longer than 31 characters");
    for (std::size_t i = 0; i < b.formats.size(); ++i) {
        const SDFFormat_& f = b.formats[i];
        // Both indexes are signed here, so each is tested for below zero before the cast that
        // would turn -1 into a huge number.
        if (f.font < 0 || static_cast<std::size_t>(f.font) >= b.fonts.size() || f.colour < 0
            || static_cast<std::size_t>(f.colour) >= b.colours.size())
            throw std::invalid_argument(std::string(kFile) + ", format " + std::to_string(i) +
                                        ": its font or colour is not in the book");
    }
}

void checkBlock(const SdfBookOut& b, const SdfBlockOut& block, const std::string& at)
{
    // For a picture block, value is the index of its picture. In a text block the same field is
    // the line count, which writeText sets.
    if (block.block.kind == sdf::kPicture
        && (block.block.value < 0 || static_cast<std::size_t>(block.block.value) >= b.pictures.size()))
        throw std::invalid_argument(at + ": picture " + std::to_string(block.block.value) + " is not in the book");
    // writePage writes only the record of a block that is not text, so its lines would be lost.
    if (block.block.kind != sdf::kText && !block.lines.empty())
        throw std::invalid_argument(at + ": only text blocks have lines");
    for (const SdfLineOut& line : block.lines)
        for (const SdfWordOut& word : line.words)
            for (const SDFGlyph_& g : word.glyphs)
                if (g.format < 0 || static_cast<std::size_t>(g.format) >= b.formats.size())
                    throw std::invalid_argument(at + ": a glyph names format " + std::to_string(g.format));
}

void putBlock(ByteSink& out, const SDFBlock_& b)
{
    out.i32(b.x);
    out.i32(b.y);
    out.i32(b.width);
    out.i32(b.height);
    out.i16(b.penWidth);
    out.u8(b.penBlue);
    out.u8(b.penGreen);
    out.u8(b.penRed);
    out.u8(0);
    for (std::uint8_t c : b.fill)
        out.u8(c);
    out.u8(b.kind);
    out.u8(b.gradient);
    out.i16(b.value);
    out.i32(b.lineTable);
}

// Writes a text block's glyphs, texts, words and lines; the block's own
// record then points at the line table.
SDFBlock_ writeText(ByteSink& out, const SdfBlockOut& in, const std::string& at)
{
    SDFBlock_ block = in.block;
    std::vector<std::int32_t> wordTables;
    for (const SdfLineOut& line : in.lines) {
        // Offsets of the line's words, kept until its word table is written. Texts and glyphs
        // alternate: if the sink stands at 100, a word of 3 bytes and 2 glyphs has its text at 100
        // and its glyphs at 103, and the next word starts at 119.
        std::vector<std::pair<std::int32_t, std::int32_t>> placed; // text, glyphs
        for (const SdfWordOut& word : line.words) {
            const std::int32_t text = offset32(out.size(), at);
            out.bytes({reinterpret_cast<const std::uint8_t*>(word.text.data()), word.text.size()});
            const std::int32_t glyphs = offset32(out.size(), at);
            for (const SDFGlyph_& g : word.glyphs) {
                out.u16(g.index);
                out.i16(g.x);
                out.i16(g.y);
                out.i16(g.format);
            }
            placed.emplace_back(text, glyphs);
        }
        // The word table follows the last glyph of the line, 16 bytes a word and without gaps,
        // since the line's texts and glyphs are all down by now.
        wordTables.push_back(offset32(out.size(), at));
        for (std::size_t w = 0; w < line.words.size(); ++w) {
            const SdfWordOut& word = line.words[w];
            out.i16(count16(word.text.size(), at, "characters"));
            out.i32(placed[w].first);
            out.i16(count16(word.glyphs.size(), at, "glyphs"));
            out.i32(placed[w].second);
            out.u16(word.x);
            out.i16(word.width);
        }
    }
    // Replaces whatever value the caller gave, so the count always matches the lines written.
    block.value = count16(in.lines.size(), at, "lines");
    block.lineTable = offset32(out.size(), at);
    for (std::size_t l = 0; l < in.lines.size(); ++l) {
        const SdfLineOut& line = in.lines[l];
        out.i32(line.baseline);
        out.i32(line.top);
        out.i32(line.bottom);
        out.i16(count16(line.words.size(), at, "words"));
        out.i32(wordTables[l]);
    }
    return block;
}

struct PlacedPage {
    // One past the last master index, so a default entry names no master page.
    std::int16_t master = sdf::kMasterPages;
    std::int32_t blockCount = 0;
    std::int32_t blockTable = 0;
    std::int32_t linkCount = 0;
    std::int32_t linkTable = 0;
};

PlacedPage writePage(ByteSink& out, const SdfBookOut& book, const SdfPageOut& page, const char* what,
                     std::size_t number)
{
    std::vector<SDFBlock_> blocks;
    for (std::size_t i = 0; i < page.blocks.size(); ++i) {
        const std::string at = where(what, number, i);
        checkBlock(book, page.blocks[i], at);
        blocks.push_back(page.blocks[i].block.kind == sdf::kText ? writeText(out, page.blocks[i], at)
                                                                 : page.blocks[i].block);
    }
    const std::string at = std::string(kFile) + ", " + what + " " + std::to_string(number);
    PlacedPage placed;
    placed.master = page.master;
    placed.blockCount = count32(blocks.size(), at, "blocks");
    placed.blockTable = offset32(out.size(), at);
    // The block table is written in one run, after the text of all the page's blocks, which would
    // otherwise split it.
    for (const SDFBlock_& b : blocks)
        putBlock(out, b);

    std::vector<std::int32_t> data;
    for (const SdfLinkOut& link : page.links) {
        data.push_back(offset32(out.size(), at));
        out.bytes({reinterpret_cast<const std::uint8_t*>(link.data.data()), link.data.size()});
    }
    placed.linkCount = count32(page.links.size(), at, "links");
    placed.linkTable = offset32(out.size(), at);
    for (std::size_t i = 0; i < page.links.size(); ++i) {
        const SdfLinkOut& link = page.links[i];
        out.u8(link.kind);
        out.u8(0);
        out.u8(0);
        out.u8(0);
        out.i32(link.left);
        out.i32(link.top);
        out.i32(link.right);
        out.i32(link.bottom);
        out.i32(size32(link.data.size(), at));
        out.i32(data[i]);
    }
    return placed;
}

std::int32_t readI32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    if (at + 4 > b.size())
        throw std::invalid_argument("not a written book: it ends at " + std::to_string(b.size()));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8
                                     | static_cast<std::uint32_t>(b[at + 2]) << 16
                                     | static_cast<std::uint32_t>(b[at + 3]) << 24);
}

} // namespace

std::vector<std::uint8_t> sdfGradient(ColourOut from, ColourOut to, bool radial, std::uint8_t angle)
{
    // Ten bytes: both colours blue first with a zero byte, then 1 for radial or 0, then the angle.
    // Red to blue, not radial, at 90 gives 0, 0, 255, 0, 255, 0, 0, 0, 0, 90.
    return {from.blue, from.green, from.red, 0, to.blue, to.green, to.red, 0,
            static_cast<std::uint8_t>(radial ? 1 : 0), angle};
}

std::vector<std::uint8_t> writeSdf(const SdfBookOut& book)
{
    checkTables(book);
    ContainerWriter file(sdf::kMagic);
    ByteSink& out = file.body();

    std::vector<std::pair<std::int32_t, std::int32_t>> fonts; // size, offset
    for (std::size_t i = 0; i < book.fonts.size(); ++i) {
        if (book.fonts[i].trueType.empty()) {
            // Fonts without a TrueType file keep a place in the list, so that the indexes used by
            // the formats still match.
            fonts.emplace_back(0, 0);
            continue;
        }
        ByteBlock stored(book.fonts[i].trueType);
        CompressHandle(stored, storedkind::kFontKind, storedkind::kFontPrefix);
        const std::string at = std::string(kFile) + ", font " + std::to_string(i);
        fonts.emplace_back(size32(stored.size(), at), offset32(out.size(), at));
        out.bytes(stored.bytes());
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> pictures;
    for (std::size_t i = 0; i < book.pictures.size(); ++i) {
        const std::string at = std::string(kFile) + ", picture " + std::to_string(i);
        // An empty picture adds no bytes, so its offset is written as 0 and not as the place of
        // whatever follows.
        pictures.emplace_back(size32(book.pictures[i].size(), at),
                              book.pictures[i].empty() ? 0 : offset32(out.size(), at));
        out.bytes(book.pictures[i]);
    }
    std::vector<PlacedPage> pages;
    // Master pages always take up the first 52 entries, unused ones with default records. With 2
    // masters given, entries 0 and 1 are real, 2 to 51 are empty and the book's first page is
    // entry 52.
    for (std::size_t i = 0; i < static_cast<std::size_t>(sdf::kMasterPages); ++i)
        pages.push_back(i < book.masters.size() ? writePage(out, book, book.masters[i], "master page", i)
                                                : PlacedPage{});
    for (std::size_t i = 0; i < book.pages.size(); ++i)
        pages.push_back(writePage(out, book, book.pages[i], "page", i + 1));

    file.beginChunk("cmnt");
    out.u32(0); // the checksum, made once the file is whole
    out.i32(size32(book.comment.size(), kFile));
    out.bytes({reinterpret_cast<const std::uint8_t*>(book.comment.data()), book.comment.size()});

    file.beginChunk("font", count16(book.fonts.size(), kFile, "fonts"));
    for (std::size_t i = 0; i < book.fonts.size(); ++i) {
        out.fixedText(book.fonts[i].face.c_str(), sdf::kFontNameSize);
        out.i32(fonts[i].first);
        out.i32(fonts[i].second);
    }
    file.beginChunk("imge", count16(book.pictures.size(), kFile, "pictures"));
    for (const auto& [size, offset] : pictures) {
        out.i32(size);
        out.i32(offset);
    }
    file.beginChunk("colr", count16(book.colours.size(), kFile, "colours"));
    for (const ColourOut& c : book.colours) {
        out.u8(c.blue);
        out.u8(c.green);
        out.u8(c.red);
        out.u8(0);
    }
    file.beginChunk("frmt", count16(book.formats.size(), kFile, "formats"));
    for (const SDFFormat_& f : book.formats) {
        out.i16(f.font);
        out.i16(f.size);
        out.u8(f.style);
        out.u8(0);
        out.i16(f.colour);
    }
    file.beginChunk("page");
    out.i32(book.pageWidth);
    out.i32(book.pageHeight);
    // Counts the master entries too: a book of 10 pages gives 62.
    out.i16(count16(pages.size(), kFile, "page entries"));
    for (const PlacedPage& p : pages) {
        out.i16(p.master);
        out.i32(p.blockCount);
        out.i32(p.blockTable);
    }
    if (book.linkTable) {
        file.beginChunk("link");
        // Starts behind the master entries, so link entry 0 belongs to the book's first page.
        for (std::size_t i = sdf::kMasterPages; i < pages.size(); ++i) {
            out.i32(pages[i].linkCount);
            out.i32(pages[i].linkTable);
        }
    }
    std::vector<std::uint8_t> bytes = file.finish();
    // The checksum is made over the finished bytes, so this must stay the last step.
    resealSdf(bytes);
    return bytes;
}

std::size_t sdfChecksumOffset(const std::vector<std::uint8_t>& book)
{
    const std::int32_t directory = readI32(book, 6);
    if (directory < 0 || static_cast<std::size_t>(directory) + 2 > book.size())
        throw std::invalid_argument("not a written book: its directory is outside it");
    // The directory starts with a 16-bit count, low byte first, followed by 8-byte entries: a
    // 4-byte tag and a 4-byte offset.
    const int count = book[static_cast<std::size_t>(directory)] | book[static_cast<std::size_t>(directory) + 1] << 8;
    for (int i = 0; i < count; ++i) {
        const std::size_t entry = static_cast<std::size_t>(directory) + 2 + static_cast<std::size_t>(i) * 8;
        // The checksum is the first field of the "cmnt" chunk, so the chunk's offset is returned
        // as it stands.
        if (entry + 8 <= book.size() && std::memcmp(book.data() + entry, "cmnt", 4) == 0)
            return static_cast<std::size_t>(readI32(book, entry + 4));
    }
    throw std::invalid_argument("not a written book: it has no \"cmnt\" chunk");
}

void resealSdf(std::vector<std::uint8_t>& book)
{
    const std::size_t at = sdfChecksumOffset(book);
    // A book whose bytes are changed later needs this step again; the sum is stored low byte
    // first.
    const std::uint32_t sum = sdf::checksum(book, at);
    for (int k = 0; k < 4; ++k)
        book.at(at + static_cast<std::size_t>(k)) = static_cast<std::uint8_t>(sum >> (8 * k));
}

} // namespace writers
