// The bars beside a page: the position side bar (sura, juz, hizb and
// quarter) and the page's tajweed bar, drawn from their own text blocks.

#include "qalora/Qalora.h"

#include "DataFile.h"
#include "PageFrame.h"
#include "PagePieces.h"

#include <cmath>

namespace {

constexpr double kSideBarHeight = 825.6; // scale units

// The bars' scale: that of the page's text, three times larger with anti-alias.
double barScale(double pageScale, bool antiAlias)
{
    return 0.95 * pageScale * (antiAlias ? 3 : 1);
}

} // namespace

// The bitmap is as wide as the side bar blocks together. A level above 1 adds the extra side bar,
// which may widen it. Null when the page is not in the file or has no such block.
DibHandle Qalora::GetPosSideBar(short page, std::uint32_t background, bool antiAlias, char level)
{
    const auto tree = readPageTree(page);
    if (!tree)
        return nullptr;
    std::vector<const QDFBlockTree*> blocks;
    for (const QDFBlockTree& b : tree->blocks)
        if (b.block.kind == qdf::kTextBlock
            && (b.block.subKind == qdf::kSideBar || (level > 1 && b.block.subKind == qdf::kExtraSideBar)))
            blocks.push_back(&b);
    if (blocks.empty())
        return nullptr;
    const double S = barScale(m_pageScale, antiAlias);
    // The first block seeds both edges, so the check for an empty list has to come before this.
    long left = qalora::roundHalf(blocks[0]->block.x / 750.0);
    long right = qalora::roundHalf((blocks[0]->block.x + blocks[0]->block.width) / 750.0);
    for (const QDFBlockTree* b : blocks) {
        left = std::min(left, qalora::roundHalf(b->block.x / 750.0));
        right = std::max(right, qalora::roundHalf((b->block.x + b->block.width) / 750.0));
    }
    const long leftPixels = qalora::roundHalf(S * left);
    const int width = static_cast<int>(qalora::roundHalf(S * right) - leftPixels);
    const int height = static_cast<int>(qalora::roundHalf(S * kSideBarHeight));
    std::vector<qalora::PlacedBlock> placed;
    // Blocks are placed relative to the bitmap's left edge: with S 3 and a leftmost x of 7500,
    // leftPixels is 30 and the block goes to 0.
    for (const QDFBlockTree* b : blocks)
        placed.push_back({b, static_cast<int>(qalora::roundHalf(S * b->block.x / 750 - leftPixels)),
                          static_cast<int>(S * b->block.y / 750)});
    return qalora::drawTextBlocks(width, height, background, S, sm_QDFFormatPages, placed, m_fonts, antiAlias, m_cancel);
}

DibHandle Qalora::GetTajweedVerticalBar(short page, std::uint32_t colour, bool antiAlias)
{
    // The opening pages and the first page of a partial file give null before anything is read; on
    // later pages a missing bar counts as a corrupt file.
    if (page <= 2 || (sm_PageOffset != 0 && page - 1 == sm_PageOffset))
        return nullptr;
    const auto tree = readPageTree(page);
    if (!tree)
        return nullptr;
    const QDFBlockTree* bar = qalora::tajweedBarBlock(*tree);
    // The lines below use `bar` unchecked and so rely on corrupt() not returning.
    if (!bar)
        sm_PagesFile->corrupt("page " + std::to_string(page) + " has no tajweed bar");
    const double S = barScale(m_pageScale, antiAlias);
    const int width = static_cast<int>(qalora::roundHalf(bar->block.width * S / 750));
    const int height = static_cast<int>(qalora::roundHalf(bar->block.height * S / 750));
    // The bar fills its bitmap from the corner; its place on the page is not used.
    return qalora::drawTextBlocks(width, height, colour, S, sm_QDFFormatPages, {{bar, 0, 0}}, m_fonts, antiAlias, m_cancel);
}
