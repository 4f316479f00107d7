#pragma once
// The picture blocks of the pages and the pictures they show: the opening
// frame under the text of pages 1 and 2, and from page 3 on the frame of
// four pieces around each sura's title line.

#include "PageLayout.h"

#include "writers/TreeWriter.h"

#include <cstdint>
#include <vector>

namespace mushafc {

// The resource images, by number.
enum PictureNumber : std::int16_t { kOpeningFramePicture = 0, kHeaderRightPicture, kHeaderLeftPicture, kHeaderStripPicture };

// The width of the title frames' centre panel (glyph units): the widest
// title at the base size, with room on either side.
std::int32_t headerPanelWidth(const std::vector<MushafWord>& headers, double baseScale);

// The resource images in number order, drawn for that panel width.
std::vector<std::vector<std::uint8_t>> pagePictures(std::int32_t panelWidth);

// The picture blocks of page `laid`.
std::vector<writers::BlockOut> pictureBlocks(const LaidPage& laid, std::int32_t panelWidth);

} // namespace mushafc
