/*
 * Writes a page tree depth first: each word's text and glyphs, then the line's word table, then
 * the block's line table. Each level returns its record to its caller instead of writing it, so
 * that a table's records lie side by side after the trees they point at. Bad input can throw
 * midway, and `out` then keeps what was already written.
 */
#include "TreeWriter.h"

#include "FieldChecks.h"
#include "RecordWriter.h"

#include <span>
#include <stdexcept>

namespace writers {

namespace {

// To be called just before the items are written: the offset is the present end of `out`, counted
// from its start.
std::int32_t tableAt(const ByteSink& out, std::size_t items, const std::string& where)
{
    return items == 0 ? 0 : offset32(out.size(), where);
}

// Formats are numbered from 0, so of 40 formats 39 is the last one accepted.
void checkGlyph(const QDFGlyph_& g, const TreeScope& scope, const std::string& where)
{
    if (g.format >= scope.formatCount)
        throw std::invalid_argument(where + ": format " + std::to_string(g.format) + " is not in the " +
                                    scope.formatTable + " (" + std::to_string(scope.formatCount) +
                                    " formats)");
}

QDFWord_ writeWord(ByteSink& out, const WordOut& word, const TreeScope& scope, const std::string& where)
{
    QDFWord_ rec;
    rec.x = word.x;
    rec.width = word.width;
    rec.kind = word.kind;

    rec.textLength = count16(word.text.size(), where, "text bytes");
    // Nothing pads the text: 3 bytes written at offset 100 put the glyph table at 103.
    rec.textOffset = tableAt(out, word.text.size(), where + ", text");
    out.bytes({reinterpret_cast<const std::uint8_t*>(word.text.data()), word.text.size()});

    rec.glyphCount = count16(word.glyphs.size(), where, "glyphs");
    for (std::size_t i = 0; i < word.glyphs.size(); ++i)
        checkGlyph(word.glyphs[i], scope, where + ", glyph " + std::to_string(i));
    rec.glyphOffset = tableAt(out, word.glyphs.size(), where + ", glyph table");
    for (const QDFGlyph_& g : word.glyphs)
        putGlyph(out, g);
    return rec;
}

QDFLine_ writeLine(ByteSink& out, const LineOut& line, const TreeScope& scope, const std::string& where)
{
    QDFLine_ rec;
    rec.baseline = line.baseline;
    rec.extent1 = line.extent1;
    rec.extent2 = line.extent2;
    rec.wordCount = count16(line.words.size(), where, "words");

    // The words' trees go out first while their records wait here. Written at once, the records
    // would be parted by the next word's text and glyphs, and one offset with a count could not
    // reach them all.
    std::vector<QDFWord_> words;
    words.reserve(line.words.size());
    for (std::size_t i = 0; i < line.words.size(); ++i)
        words.push_back(writeWord(out, line.words[i], scope, where + ", word " + std::to_string(i)));
    rec.wordOffset = tableAt(out, words.size(), where + ", word table");
    for (const QDFWord_& w : words)
        putWord(out, w);
    return rec;
}

} // namespace

QDFBlock_ writeBlockTree(ByteSink& out, const BlockOut& block, const TreeScope& scope, const std::string& where)
{
    QDFBlock_ rec;
    rec.x = block.x;
    rec.y = block.y;
    rec.width = block.width;
    rec.height = block.height;
    rec.kind = block.kind;
    rec.subKind = block.subKind;

    // An image block has no tree: the field that counts lines in a text block holds the image
    // number instead. The range check runs only when `imageCount` is set; with 5 images, 0 to 4
    // pass.
    if (block.kind == qdf::kImageBlock) {
        if (scope.imageCount && (block.image < 0 || static_cast<std::size_t>(block.image) >= *scope.imageCount))
            throw std::invalid_argument(where + ": image " + std::to_string(block.image) +
                                        " is not among the " + std::to_string(*scope.imageCount) +
                                        " resource images");
        rec.lineCountOrImage = block.image;
        rec.lineOffset = 0;
        return rec;
    }

    rec.lineCountOrImage = count16(block.lines.size(), where, "lines");
    std::vector<QDFLine_> lines;
    lines.reserve(block.lines.size());
    for (std::size_t i = 0; i < block.lines.size(); ++i)
        lines.push_back(writeLine(out, block.lines[i], scope, where + ", line " + std::to_string(i)));
    rec.lineOffset = tableAt(out, lines.size(), where + ", line table");
    for (const QDFLine_& l : lines)
        putLine(out, l);
    return rec;
}

} // namespace writers
