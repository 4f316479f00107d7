/*
 * Gathers the ornament images and places them on pages as image blocks. The panel width is worked
 * out from the titles first, then must go unchanged into both the drawing and the placing, because
 * the blocks are sized from it and name images by their position in the gathered list.
 */
#include "PagePictures.h"

#include "LayoutGeometry.h"
#include "Ornaments.h"

#include "qalora/QdfRecords.h"

#include <algorithm>
#include <cmath>

namespace mushafc {

namespace {

constexpr std::int32_t kPanelRoom = 700; // beside the widest title, each side

writers::BlockOut picture(std::int16_t image, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
{
    constexpr std::int32_t u = geometry::kBlockUnitsPerGlyphUnit;
    writers::BlockOut b;
    b.kind = qdf::kImageBlock;
    b.image = image;
    b.x = x * u;
    b.y = y * u;
    b.width = width * u;
    b.height = height * u;
    return b;
}

} // namespace

// Page scales never exceed 1, so room for the widest title at the base size is enough on smaller
// pages too. A widest title of 5001 gives 6402, one of 5000 gives 6400.
std::int32_t headerPanelWidth(const std::vector<MushafWord>& headers, double baseScale)
{
    std::int32_t widest = 0;
    for (const MushafWord& w : headers)
        widest = std::max(widest, static_cast<std::int32_t>(std::lround(w.width * baseScale)));
    // Even, so that both halves of the panel are whole units.
    return (widest + 2 * kPanelRoom + 1) / 2 * 2;
}

std::vector<std::vector<std::uint8_t>> pagePictures(std::int32_t panelWidth)
{
    HeaderOrnament header = headerOrnament(panelWidth);
    std::vector<std::vector<std::uint8_t>> pictures(4);
    pictures[kOpeningFramePicture] = openingFrame();
    pictures[kHeaderRightPicture] = std::move(header.rightEnd);
    pictures[kHeaderLeftPicture] = std::move(header.leftEnd);
    pictures[kHeaderStripPicture] = std::move(header.strip);
    return pictures;
}

std::vector<writers::BlockOut> pictureBlocks(const LaidPage& laid, std::int32_t panelWidth)
{
    std::vector<writers::BlockOut> blocks;
    // The title on these pages is also a SuraHeader line, so returning here keeps the four-piece
    // frame off it.
    if (laid.page <= 2) {
        blocks.push_back(picture(kOpeningFramePicture, 0, 0, geometry::kTextWidth, geometry::kBlockHeight / geometry::kBlockUnitsPerGlyphUnit));
        return blocks;
    }
    const std::int32_t middle = geometry::kTextWidth / 2;
    const std::int32_t end = headerEndWidth(panelWidth);
    for (std::size_t l = 0; l < laid.lines.size(); ++l) {
        if (laid.lines[l].kind != LineKind::SuraHeader)
            continue;
        const std::int32_t top = static_cast<std::int32_t>(l) * geometry::kLinePitch + kHeaderTop;
        // With a panel of 6400 the strips run from 7192 to 13592, exactly where the right end
        // begins; an odd width would make them overlap it by one unit.
        blocks.push_back(picture(kHeaderRightPicture, middle + panelWidth / 2, top, end, kHeaderHeight));
        blocks.push_back(picture(kHeaderLeftPicture, 0, top, end, kHeaderHeight));
        blocks.push_back(picture(kHeaderStripPicture, middle - panelWidth / 2, top, panelWidth, kHeaderStripHeight));
        blocks.push_back(picture(kHeaderStripPicture, middle - panelWidth / 2, top + kHeaderHeight - kHeaderStripHeight, panelWidth,
                                 kHeaderStripHeight));
    }
    return blocks;
}

} // namespace mushafc
