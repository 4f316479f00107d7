#pragma once
// Pieces that page drawings share: the colour tables of a drawing with its
// ink, the ruled lines, and the pictures of a page's image blocks.

#include "PictureCache.h"

#include "qalora/QdfRecords.h"

#include "pixkit/Canvas.h"
#include "pixkit/Pixkit.h"

#include <cstdint>
#include <vector>

namespace qalora {

// The colour tables of one drawing: colour 0 is the ink, and its dimmed
// twin the ink tinted towards white.
struct InkTables {
    std::vector<std::uint32_t> normal;
    std::vector<std::uint32_t> dimmed;
};
InkTables inkTables(std::uint32_t ink);

// The 14 ruled lines between the text lines, across `width`, `offsetY` below
// their place in the block.
void drawRuledLines(Canvas& canvas, double scale, int offsetY, int width);

// The picture of an image block, stretched to the block's size at (x, y).
void drawPicture(Canvas& canvas, PictureCache& pictures, const QDFBlockTree& block, double scale, int x, int y, RasterOp op);

// A text block and where its origin goes on the bitmap.
struct PlacedBlock {
    const QDFBlockTree* block = nullptr;
    int x = 0;
    int y = 0;
};

// Text blocks drawn in their formats' own colours on a new bitmap of
// width × height filled with `background`, at drawing scale `scale`, shrunk
// by three when `antiAlias` (polling `cancel`). Null when no bitmap can be had.
DibHandle drawTextBlocks(int width, int height, std::uint32_t background, double scale,
                         const std::vector<QDFFormat_>& formats, const std::vector<PlacedBlock>& blocks,
                         GlyphFontCache& fonts, bool antiAlias, const CancelFlag* cancel);

// The first image block of a page, the frame of the opening pages, or null.
const QDFBlockTree* openingPicture(const QDFPageTree& page);

// The page's tajweed bar block (a text block of sub-kind 2), or null.
const QDFBlockTree* tajweedBarBlock(const QDFPageTree& page);

} // namespace qalora
