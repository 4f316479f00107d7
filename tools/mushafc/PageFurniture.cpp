#include "PageFurniture.h"

#include "LayoutGeometry.h"
#include "SetWords.h"

#include "qalora/QdfRecords.h"

#include <algorithm>

namespace mushafc {

namespace {

// The side bar stands to the right of the text block and is 54.7 scale
// units wide; its blocks fall this far below their lines' place in the
// page, which is where the page view draws the side bar against the page.
constexpr std::int32_t kBarX = 320000;
constexpr std::int32_t kBarWidth = 41000; // block units
constexpr std::int32_t kBarWidthUnits = kBarWidth / geometry::kBlockUnitsPerGlyphUnit;
constexpr std::int32_t kPositionTop = 3000;
constexpr std::int32_t kQuarterOffset = 42000;

// A word centred across the bar on `baseline`, at `em` glyph units to the em.
writers::LineOut centredLine(const MushafWord& w, std::int32_t baseline, int em, std::uint8_t format, int unitsPerEm)
{
    return wordLine(w, baseline, em, format, unitsPerEm,
                    [](std::int16_t width) { return static_cast<std::int16_t>(std::max(0, (kBarWidthUnits - width) / 2)); });
}

writers::BlockOut barBlock(std::uint8_t subKind, std::int32_t y)
{
    writers::BlockOut b;
    b.subKind = subKind;
    b.x = kBarX;
    b.y = y;
    b.width = kBarWidth;
    b.height = 2 * kSideBarNameEm * geometry::kBlockUnitsPerGlyphUnit;
    return b;
}

} // namespace

writers::LineOut wordLine(const MushafWord& w, std::int32_t baseline, int em, std::uint8_t format, int unitsPerEm,
                          const std::function<std::int16_t(std::int16_t width)>& place)
{
    writers::LineOut line = lineAt(baseline, em);
    line.words.push_back(wordAt(w, place(static_cast<std::int16_t>(atEm(w.width, em, unitsPerEm))), em, format, unitsPerEm));
    return line;
}

std::vector<writers::BlockOut> sideBarBlocks(int page, const PagePosition& at, const FurnitureWords& words,
                                             const SideBarFormats& formats)
{
    std::vector<writers::BlockOut> blocks;
    writers::BlockOut position = barBlock(qdf::kSideBar, kPositionTop);
    position.lines.push_back(centredLine(words.suraNames.at(static_cast<std::size_t>(at.sura - 1)), kSideBarNameEm * 3 / 2,
                                         kSideBarNameEm, formats.name, formats.unitsPerEm));
    position.lines.push_back(centredLine(words.juz.at(static_cast<std::size_t>(at.juz - 1)), kSideBarNameEm * 3,
                                         kSideBarPartEm, formats.part, formats.unitsPerEm));
    blocks.push_back(std::move(position));
    for (const auto& [quarter, line] : at.quarters) {
        const std::int32_t top = geometry::baseline(page, line) - geometry::kBaselineInBand;
        writers::BlockOut mark = barBlock(qdf::kExtraSideBar, kQuarterOffset + top * geometry::kBlockUnitsPerGlyphUnit);
        mark.lines.push_back(centredLine(words.quarterParts.at(static_cast<std::size_t>(quarter % 4)), kSideBarPartEm * 3 / 2,
                                         kSideBarPartEm, formats.part, formats.unitsPerEm));
        mark.lines.push_back(centredLine(words.hizbNumbers.at(static_cast<std::size_t>(quarter / 4)), kSideBarPartEm * 3,
                                         kSideBarPartEm, formats.part, formats.unitsPerEm));
        blocks.push_back(std::move(mark));
    }
    return blocks;
}

} // namespace mushafc
