/*
 * Walks a laid page line by line and word by word, looking up each word's marks and adding a name
 * to the bar when a class first comes on a line. Each new name adds one bar line and one record
 * together, so a mark number is also the index of its bar line. Later words of that class on the
 * line reuse the number.
 */
#include "MarkBar.h"

#include "LayoutGeometry.h"
#include "PageFurniture.h"

#include <algorithm>
#include <cmath>

namespace mushafc {

namespace {

constexpr int kNamesPerLine = 3;    // the bar lines a page line has room for
constexpr int kNamePitch = 700;     // between them, glyph units
constexpr std::int32_t kBarWidthUnits = geometry::kTajweedBarWidth / geometry::kBlockUnitsPerGlyphUnit;

// The mark a word carries: that of its first marked character.
std::uint8_t markOf(const WordMarks& marks)
{
    // The marks must not be empty; pageMarks skips such words first.
    return marks.begin()->second;
}

// A mark's name on `baseline`, right-aligned in the bar.
writers::LineOut nameLine(const MushafWord& name, std::int32_t baseline, std::uint8_t format, int unitsPerEm)
{
    // The name ends 100 units short of the bar's right edge; one too wide for that starts at 0.
    return wordLine(name, baseline, kMarkNameEm, format, unitsPerEm,
                    [](std::int16_t width) { return static_cast<std::int16_t>(std::max(0, kBarWidthUnits - width - 100)); });
}

} // namespace

PageMarks pageMarks(const LaidPage& laid, const std::map<const MushafWord*, WordMarks>& overlays,
                    const std::vector<MushafWord>& names, std::uint8_t firstFormat, int unitsPerEm)
{
    PageMarks out;
    out.bar.subKind = qdf::kTajweedBar;
    out.bar.width = geometry::kTajweedBarWidth;
    out.bar.height = geometry::kBlockHeight;
    for (std::size_t l = 0; l < laid.lines.size(); ++l) {
        const LaidLine& line = laid.lines[l];
        // The line's marks in the order they first come, each with its mark number.
        std::vector<std::pair<std::uint8_t, int>> lineMarks;
        for (std::size_t w = 0; w < line.words.size(); ++w) {
            // Found by address, so the laid line must point at the same word objects that key the
            // overlays.
            const auto found = overlays.find(line.words[w].word);
            if (found == overlays.end() || found->second.empty())
                continue;
            const std::uint8_t cls = markOf(found->second);
            auto known = std::find_if(lineMarks.begin(), lineMarks.end(), [cls](const auto& m) { return m.first == cls; });
            if (known == lineMarks.end()) {
                // A word of a fourth class gets no mark, but later words of the first three still
                // do.
                if (static_cast<int>(lineMarks.size()) == kNamesPerLine)
                    continue; // no room left beside this line
                const int mark = static_cast<int>(out.records.size());
                const std::int32_t top = geometry::baseline(laid.page, static_cast<int>(l)) - geometry::kBaselineInBand;
                // Class 41 takes names[0] and firstFormat, class 54 names[13] and firstFormat +
                // 13; a class outside the names throws.
                out.bar.lines.push_back(nameLine(names.at(static_cast<std::size_t>(cls - 41)),
                                                 top + kNamePitch * (static_cast<int>(lineMarks.size()) + 1),
                                                 static_cast<std::uint8_t>(firstFormat + cls - 41), unitsPerEm));
                const auto glyphs = static_cast<std::int16_t>(out.bar.lines.back().words.front().glyphs.size());
                out.records.push_back({static_cast<std::int16_t>(out.bar.lines.size() - 1), static_cast<std::int16_t>(glyphs - 1), 0});
                lineMarks.emplace_back(cls, mark);
                // The search ended at end(), and emplace_back may move the elements, so the
                // iterator is taken anew.
                known = lineMarks.end() - 1;
            }
            // Page, line and word are packed with line and word 1-based: page 3, l = 1, w = 4
            // gives 3072 + 64 + 5 = 3141. Fields stay apart while line and word are below 32. The
            // mark is stored 1-based too.
            out.wordMarks.push_back({static_cast<std::uint32_t>(laid.page * 1024 + (static_cast<int>(l) + 1) * 32 + static_cast<int>(w) + 1),
                                     static_cast<std::uint8_t>(known->second + 1)});
        }
    }
    return out;
}

} // namespace mushafc
