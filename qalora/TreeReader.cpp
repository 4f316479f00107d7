/*
 * Builds page trees from the top down: readBlocks reads block records, and each text block leads
 * to its lines, their words, and the words' texts and glyphs. Every level checks the child table's
 * offset and count before opening a Reader on it and reserving space. Children get a Reader of
 * their own, so the parent's stays at its next record. Fields are read in stored order, so the
 * order of the calls is the record layout.
 */
#include "TreeReader.h"

#include "qalora/PageGeometry.h"

#include <string>

namespace qalora {

namespace {

// Whether `value` lies in [low, high].
bool within(std::int64_t value, std::int64_t low, std::int64_t high)
{
    return low <= value && value <= high;
}

// A block lies inside the box that a page can hold.
void checkBlockGeometry(const DataFile& file, const QDFBlock_& b)
{
    // Position is tested before size, and the size may only fill what remains: in a box of 1000, x
    // = 900 allows a width of up to 100. The 64-bit type keeps the subtraction from overflowing.
    const std::int64_t box = geometry::kPageBoxUnits;
    if (!within(b.x, 0, box) || !within(b.y, 0, box) || !within(b.width, 0, box - b.x) || !within(b.height, 0, box - b.y))
        file.corrupt("a block of " + std::to_string(b.width) + " x " + std::to_string(b.height) + " at ("
                     + std::to_string(b.x) + ", " + std::to_string(b.y) + ") outside the page");
}

// A line's baseline and extents lie within the height a page can hold.
void checkLineGeometry(const DataFile& file, const QDFLine_& l)
{
    // Baseline and extents may be negative, so the range reaches equally far to both sides of
    // zero.
    const std::int64_t box = geometry::kPageBoxGlyphUnits;
    for (const std::int32_t v : {l.baseline, l.extent1, l.extent2})
        if (!within(v, -box, box))
            file.corrupt("a line at " + std::to_string(v) + " glyph units, outside the page");
}

QDFGlyph_ readGlyph(Reader& in)
{
    QDFGlyph_ g;
    g.index = in.u16();
    g.dx = in.i16();
    g.dy = in.i16();
    g.format = in.u8();
    g.cls = in.u8();
    return g;
}

QDFWordTree readWord(const DataFile& file, Reader& in, const TreeLimits& limits)
{
    QDFWordTree tree;
    QDFWord_& w = tree.word;
    w.textLength = in.i16();
    w.textOffset = in.i32();
    w.glyphCount = in.i16();
    w.glyphOffset = in.i32();
    w.x = in.i16();
    w.width = in.i16();
    w.kind = in.i16();
    file.checkTable(w.textOffset, w.textLength, 1, "text bytes");
    tree.text = file.at(w.textOffset).bytes(w.textLength);
    file.checkTable(w.glyphOffset, w.glyphCount, qdf::kGlyphSize, "glyphs");
    Reader glyphs = file.at(w.glyphOffset);
    tree.glyphs.reserve(static_cast<std::size_t>(w.glyphCount));
    for (int i = 0; i < w.glyphCount; ++i) {
        tree.glyphs.push_back(readGlyph(glyphs));
        // Formats are numbered from 0: with a limit of 12, format 11 passes and 12 is corrupt.
        if (tree.glyphs.back().format >= limits.formats)
            file.corrupt("glyph format " + std::to_string(tree.glyphs.back().format) + " outside the format table");
    }
    return tree;
}

QDFLineTree readLine(const DataFile& file, Reader& in, const TreeLimits& limits)
{
    QDFLineTree tree;
    QDFLine_& l = tree.line;
    l.baseline = in.i32();
    l.extent1 = in.i32();
    l.extent2 = in.i32();
    l.wordCount = in.i16();
    l.wordOffset = in.i32();
    checkLineGeometry(file, l);
    file.checkTable(l.wordOffset, l.wordCount, qdf::kWordSize, "words");
    Reader words = file.at(l.wordOffset);
    tree.words.reserve(static_cast<std::size_t>(l.wordCount));
    // Each call takes one record from `words`, so the words must be read in sequence.
    for (int i = 0; i < l.wordCount; ++i)
        tree.words.push_back(readWord(file, words, limits));
    return tree;
}

} // namespace

// Only decodes the record; checks are left to the caller. checkPictureCount uses it too, to look
// at blocks without reading their trees.
QDFBlock_ readBlockRecord(Reader& in)
{
    QDFBlock_ b;
    b.x = in.i32();
    b.y = in.i32();
    b.width = in.i32();
    b.height = in.i32();
    // Without this step the kind and all fields after it would be read six bytes too early.
    in.skip(6);
    b.kind = in.u8();
    b.subKind = in.u8();
    b.lineCountOrImage = in.i16();
    b.lineOffset = in.i32();
    return b;
}

std::vector<QDFBlockTree> readBlocks(const DataFile& file, std::int64_t offset, std::int64_t count,
                                     const TreeLimits& limits)
{
    file.checkTable(offset, count, qdf::kBlockSize, "blocks");
    Reader in = file.at(offset);
    std::vector<QDFBlockTree> blocks;
    blocks.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        QDFBlockTree tree;
        tree.block = readBlockRecord(in);
        const QDFBlock_& b = tree.block;
        checkBlockGeometry(file, b);
        // The kind decides whether the shared field is a line count or an image number. Blocks of
        // other kinds are kept without lines and without a check of that field.
        if (b.kind == qdf::kTextBlock) {
            file.checkTable(b.lineOffset, b.lineCountOrImage, qdf::kLineSize, "lines");
            Reader lines = file.at(b.lineOffset);
            tree.lines.reserve(static_cast<std::size_t>(b.lineCountOrImage));
            for (int k = 0; k < b.lineCountOrImage; ++k)
                tree.lines.push_back(readLine(file, lines, limits));
        } else if (b.kind == qdf::kImageBlock) {
            // The sign is tested first because the cast would make a negative number huge.
            if (b.lineCountOrImage < 0 || static_cast<std::size_t>(b.lineCountOrImage) >= limits.images)
                file.corrupt("image number " + std::to_string(b.lineCountOrImage) + " outside the image table");
        }
        blocks.push_back(std::move(tree));
    }
    return blocks;
}

} // namespace qalora
