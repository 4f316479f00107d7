#pragma once
// Page description trees as the writers take them, and the writing of one
// block's tree: its lines, their words, each word's text and glyphs. Both
// the pages of "Pages.qdf" and the footers of "Resources.qdf" are such trees.

#include "LittleEndian.h"

#include "qalora/QdfRecords.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace writers {

struct WordOut {
    std::string text; // code page 1256 bytes
    std::int16_t x = 0, width = 0, kind = 0;
    std::vector<QDFGlyph_> glyphs;
};

struct LineOut {
    std::int32_t baseline = 0, extent1 = 0, extent2 = 0;
    std::vector<WordOut> words;
};

struct BlockOut {
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    std::uint8_t kind = qdf::kTextBlock, subKind = qdf::kMainText;
    std::int16_t image = 0;      // image blocks: the image number
    std::vector<LineOut> lines; // text blocks; an image block's lines are not written
};

// What the trees of one file may refer to.
struct TreeScope {
    std::size_t formatCount = 0;
    const char* formatTable = ""; // named in messages
    // Image numbers are checked only where the image table is known.
    std::optional<std::size_t> imageCount;
};

// Writes the tree below `block` at the end of `out`, children before their
// parents so that every offset is known when it is written, and returns the
// block's record pointing at it. An empty table is written as count 0 at
// offset 0. `where` names the block in messages.
QDFBlock_ writeBlockTree(ByteSink& out, const BlockOut& block, const TreeScope& scope, const std::string& where);

} // namespace writers
