/*
 * Decodes the records behind a page into structs, following offsets from table to table: a page
 * record leads to its blocks, a text block to its lines, a line to its words, and a word to its
 * text or glyphs. Each table is fetched whole and then walked by a Fields cursor, so the order of
 * the reads is the layout of the file and must not be rearranged. The results own their data and
 * keep no link to the file's buffers.
 */
#include "PageContents.h"

namespace folio {

std::vector<SDFBlock_> readBlocks(Book& book, const PageRecord& page)
{
    BookFile& file = *book.file;
    // The read comes before the vector is sized, so a count that does not fit the file is refused
    // before memory is set aside for it. Blocks keep their stored order, which is also their
    // drawing order.
    const std::vector<std::uint8_t> bytes = file.read(page.blockTable, page.blockCount, sdf::kBlockSize);
    Fields f(file, bytes);
    std::vector<SDFBlock_> blocks(static_cast<std::size_t>(page.blockCount));
    for (SDFBlock_& b : blocks) {
        b.x = f.i32();
        b.y = f.i32();
        b.width = f.i32();
        b.height = f.i32();
        b.penWidth = f.i16();
        b.penBlue = f.u8();
        b.penGreen = f.u8();
        b.penRed = f.u8();
        // Steps over an unused byte; without it the fill colours and all later fields would shift
        // by one.
        f.skip(1);
        for (std::uint8_t& c : b.fill)
            c = f.u8();
        b.kind = f.u8();
        b.gradient = f.u8();
        b.value = f.i16();
        b.lineTable = f.i32();
    }
    return blocks;
}

// For a text block, value is the number of lines. Other kinds, and a count of zero or less, give
// an empty list.
std::vector<TextLine> readLines(Book& book, const SDFBlock_& block, WordParts parts)
{
    BookFile& file = *book.file;
    if (block.kind != sdf::kText || block.value <= 0)
        return {};
    const std::vector<std::uint8_t> lineBytes = file.read(block.lineTable, block.value, sdf::kLineSize);
    Fields lf(file, lineBytes);
    std::vector<TextLine> lines(static_cast<std::size_t>(block.value));
    for (TextLine& line : lines) {
        line.baseline = lf.i32();
        line.top = lf.i32();
        line.bottom = lf.i32();
        const int wordCount = lf.i16();
        const std::int32_t wordTable = lf.i32();
        const std::vector<std::uint8_t> wordBytes = file.read(wordTable, wordCount, sdf::kWordSize);
        Fields wf(file, wordBytes);
        line.words.resize(static_cast<std::size_t>(wordCount));
        for (TextWord& word : line.words) {
            const int textLength = wf.i16();
            const std::int32_t textAt = wf.i32();
            // Read even when only text is wanted, since the cursor has to pass these fields to
            // reach x, width and the next word.
            const int glyphCount = wf.i16();
            const std::int32_t glyphTable = wf.i32();
            word.x = wf.u16();
            word.width = wf.i16();
            // Only one part is loaded per call: Text leaves glyphs empty, and Glyphs leaves text
            // empty.
            if (parts == WordParts::Text) {
                const std::vector<std::uint8_t> text = file.read(textAt, textLength);
                word.text.assign(text.begin(), text.end());
                continue;
            }
            const std::vector<std::uint8_t> glyphBytes = file.read(glyphTable, glyphCount, sdf::kGlyphSize);
            Fields gf(file, glyphBytes);
            word.glyphs.resize(static_cast<std::size_t>(glyphCount));
            for (SDFGlyph_& g : word.glyphs) {
                g.index = gf.u16();
                g.x = gf.i16();
                g.y = gf.i16();
                g.format = gf.i16();
            }
        }
    }
    return lines;
}

} // namespace folio
