// The footers under a page: the resource file's footer blocks, kept by the
// engine per height, and the page's own footer block.

#include "qalora/Qalora.h"

#include "qalora/FooterSlots.h"

#include "PageFrame.h"
#include "PagePieces.h"

namespace {

// A footer block drawn three times `height` high and shrunk.
DibHandle drawFooterBlock(const QDFBlockTree& block, int height, std::uint32_t background,
                          const std::vector<QDFFormat_>& formats, GlyphFontCache& fonts, const CancelFlag* cancel)
{
    // Also keeps the division by the block's height below from dividing by zero.
    if (block.block.height <= 0 || height <= 0)
        return nullptr;
    // Chosen so that the block's height × f / 750 is 3 × height. A block 1500 high and 9000 wide
    // at height 20 gives f = 30, a drawing of 360 by 60 and a footer of 120 by 20.
    const double f = 3.0 * height / (block.block.height / 750.0);
    const int width = std::max(1, static_cast<int>(qalora::roundHalf(block.block.width * f / 750)));
    return qalora::drawTextBlocks(width, 3 * height, background, f, formats, {{&block, 0, 0}}, fonts, true, cancel);
}

} // namespace

// The engine keeps the bitmap; the pointer holds only until this block is drawn at another height
// or allocateDrawing empties the cache. A block number out of range gives null.
const Dib* Qalora::GetMasterFooter(int block, int height, std::uint32_t background)
{
    if (block < 0 || block >= kFooterBlocks || block >= static_cast<int>(sm_FooterBlocks.size()))
        return nullptr;
    CachedFooter& cached = m_footers[block];
    // A failed drawing leaves the bitmap null, so the next call tries again even at the same
    // height.
    if (cached.bitmap && cached.height == height)
        return cached.bitmap.get();
    cached.bitmap = drawFooterBlock(sm_FooterBlocks[static_cast<std::size_t>(block)], height, background, sm_QDFFormatRes, m_fonts,
                                    m_cancel);
    cached.height = height;
    return cached.bitmap.get();
}

// Draws the page's first footer block with the page formats, not the resource ones. The result is
// not cached and belongs to the caller.
DibHandle Qalora::GetFooter_I(short page, int height, std::uint32_t background)
{
    const auto tree = readPageTree(page);
    if (!tree)
        return nullptr;
    for (const QDFBlockTree& block : tree->blocks)
        if (block.block.kind == qdf::kTextBlock && block.block.subKind == qdf::kPageFooter)
            return drawFooterBlock(block, height, background, sm_QDFFormatPages, m_fonts, m_cancel);
    return nullptr;
}

void Qalora::GetPageFooters(short page, int height, std::uint32_t background, bool antiAlias, QDFPageShape_* shape)
{
    (void)antiAlias; // footers are always drawn three times larger and shrunk
    // Cleared before the range test, so a page without footers leaves no old pointers in the
    // shape.
    std::fill(std::begin(shape->footers), std::end(shape->footers), nullptr);
    shape->ownFooter.reset();
    // The spread's odd page chooses: an even page uses the page before it.
    const short odd = page % 2 == 0 ? static_cast<short>(page - 1) : page;
    if (odd < 1 || odd - 1 < sm_PageOffset)
        return;
    // sm_QDFPages starts at the file's first page: with an offset of 100, page 101 is entry 0.
    const qdf::KindSlots chosen = qdf::footerSlotsOf(sm_QDFPages[static_cast<std::size_t>(odd - 1 - sm_PageOffset)].kind);
    const int blocks[8] = {0, 1, 2, 3, 4, chosen.slot6, chosen.slot7, chosen.slot8};
    for (int i = 0; i < 8; ++i) {
        if (blocks[i] == qdf::kOwnFooter) {
            // The shape owns this bitmap and the slot only points at it, while the other slots
            // point into the engine's cache.
            shape->ownFooter = GetFooter_I(odd, height, background);
            shape->footers[i] = shape->ownFooter.get();
        } else {
            shape->footers[i] = GetMasterFooter(blocks[i], height, background);
        }
    }
}

// For an image that has no page of its own, as in GetAyaPage: a fixed page's kind picks the last
// three slots.
void Qalora::getFooters(int height, std::uint32_t background, QDFPageShape_* shape)
{
    const short page = sm_PageOffset == 0 ? 5 : static_cast<short>(sm_PageOffset + 1);
    GetPageFooters(page, height, background, true, shape);
}
