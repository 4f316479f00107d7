/*
 * Supplies separate parts of page drawings: colour tables with a chosen ink, ruled lines,
 * pictures, bitmaps of placed text blocks, and searches for particular blocks of a page. Block
 * units become pixels by scale / 750, rounded to nearest. Text goes through GlyphPainter, using
 * the shared font list and colour table, which must therefore fit the formats passed in.
 */
#include "PagePieces.h"

#include "Colours.h"
#include "GlyphPainter.h"
#include "PageFrame.h"

#include "qalora/Qalora.h"

namespace qalora {

namespace {

constexpr std::uint32_t kRuleColour = 0x00DCDCDC; // RGB(220, 220, 220)
constexpr long kFirstRule = 40252;                 // block units
constexpr long kRulePitch = 37984;
constexpr int kRules = 14;

} // namespace

InkTables inkTables(std::uint32_t ink)
{
    InkTables t{Qalora::sm_Colors, Qalora::sm_DimmedColors};
    // The painter looks up the ink as colour 0, so both tables need that entry even when no
    // colours are loaded.
    if (t.normal.empty()) {
        t.normal.push_back(ink);
        t.dimmed.push_back(ink);
    }
    t.normal[0] = ink;
    t.dimmed[0] = RGBTint(ink);
    return t;
}

void drawRuledLines(Canvas& canvas, double scale, int offsetY, int width)
{
    canvas.setPen(kRuleColour, 1);
    for (int k = 0; k < kRules; ++k) {
        // Each rule is rounded from its full distance, so rounding errors do not add up: at scale
        // 1 the first two fall at 54 and 104, the last at 712, before the offset.
        const int y = static_cast<int>(roundHalf((kFirstRule + k * kRulePitch) * scale / 750)) + offsetY;
        canvas.line({0, y}, {width - 1, y});
    }
}

void drawPicture(Canvas& canvas, PictureCache& pictures, const QDFBlockTree& block, double scale, int x, int y, RasterOp op)
{
    // The size is rounded apart from the position, so a picture keeps its pixel size wherever it
    // is placed.
    const int w = static_cast<int>(roundHalf(block.block.width * scale / 750));
    const int h = static_cast<int>(roundHalf(block.block.height * scale / 750));
    pictures.draw(canvas, block.block.lineCountOrImage, {x, y, x + w, y + h}, op);
}

// Size, scale and block positions are used as given; antiAlias only adds the last pass over the
// finished bitmap. Returns null when the bitmap cannot be created.
DibHandle drawTextBlocks(int width, int height, std::uint32_t background, double scale,
                         const std::vector<QDFFormat_>& formats, const std::vector<PlacedBlock>& blocks,
                         GlyphFontCache& fonts, bool antiAlias, const CancelFlag* cancel)
{
    DibHandle dib = CPixkit::Px_CreateDib(std::max(1, width), std::max(1, height), nullptr, nullptr, 24, 0);
    if (!dib)
        return nullptr;
    {
        // The inner scope ends the canvas and painter before the bitmap they refer to is filtered
        // or handed over.
        Canvas canvas(*dib, fonts);
        canvas.fill({0, 0, dib->width(), dib->height()}, background);
        GlyphPainter painter(canvas, formats, Qalora::sm_FontList, scale, {1, 0xFFFF, 0xFFFF});
        painter.useColours(Qalora::sm_Colors);
        for (const PlacedBlock& placed : blocks)
            for (const QDFLineTree& line : placed.block->lines)
                for (const QDFWordTree& word : line.words)
                    painter.drawWord(word, line.line.baseline, placed.x, placed.y);
    }
    return antiAlias ? CPixkit::AntiAliasImage(*dib, cancel, 3, 4, 0, nullptr) : std::move(dib);
}

// Gives the first image block in page order, or null. The pointer refers into the page, which must
// outlive it.
const QDFBlockTree* openingPicture(const QDFPageTree& page)
{
    for (const QDFBlockTree& block : page.blocks)
        if (block.block.kind == qdf::kImageBlock)
            return &block;
    return nullptr;
}

const QDFBlockTree* tajweedBarBlock(const QDFPageTree& page)
{
    // The kind is tested along with the subkind, so a block of another kind with the same subkind
    // number is passed over.
    for (const QDFBlockTree& block : page.blocks)
        if (block.block.kind == qdf::kTextBlock && block.block.subKind == qdf::kTajweedBar)
            return &block;
    return nullptr;
}

} // namespace qalora
