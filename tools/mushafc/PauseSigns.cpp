#include "PauseSigns.h"

#include "LayoutGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace mushafc {

namespace {

constexpr std::int32_t kShiftStep = 40;

// The lowest ink of `line` over the span [left, right) (glyph units), in
// glyph units up from a baseline `pitch` below the line's own.
double lowestInk(const LaidLine& line, double left, double right, double pitch, double k)
{
    double lowest = std::numeric_limits<double>::infinity();
    for (const PlacedWord& above : line.words)
        for (const WordGlyph& g : above.shape().glyphs)
            if (g.ink.top > g.ink.bottom && above.x + (g.x + g.ink.right) * k > left && above.x + (g.x + g.ink.left) * k < right)
                lowest = std::min(lowest, pitch - (g.y - g.ink.bottom) * k);
    return lowest;
}

// Places `sign` (a glyph of `w` at `wordX`) as high as it may go under
// the line above at its own x, or at one moved along the word; where
// there is room nowhere, as low as it may go at its own x.
void findRoom(const MushafWord& w, WordGlyph& sign, double wordX, const LaidLine& above, double pitch, double k)
{
    const WordGlyph seated = sign;
    for (std::int32_t step = 0; step <= 2 * kPauseSignShift / kShiftStep; ++step) {
        // 0, then left and right by turns, further each time.
        const std::int32_t shift = (step % 2 == 1 ? -1 : 1) * ((step + 1) / 2) * kShiftStep;
        WordGlyph moved = seated;
        moved.x += shift;
        if (moved.x + moved.ink.left < 0 || moved.x + moved.ink.right > w.width)
            continue;
        const std::int32_t under = inkUnderSign(w.glyphs, moved);
        const double limit = lowestInk(above, wordX + (moved.x + moved.ink.left) * k, wordX + (moved.x + moved.ink.right) * k, pitch, k)
            / k - kPauseSignClearance;
        // As high as the gap asks, lowered under the limit, but never
        // closer to the word than the least gap.
        const std::int32_t high = moved.ink.bottom - under - kPauseSignGap;
        const std::int32_t low = moved.ink.bottom - under - kPauseSignLeastGap;
        const auto clear = static_cast<std::int32_t>(std::ceil(moved.ink.top - limit));
        moved.y = std::max(high, clear);
        if (moved.y <= low) {
            sign = moved;
            return;
        }
    }
    sign.y = seated.ink.bottom - inkUnderSign(w.glyphs, seated) - kPauseSignLeastGap;
}

} // namespace

void clearPauseSigns(LaidPage& page)
{
    const double k = page.k;
    for (std::size_t l = 1; l < page.lines.size(); ++l) {
        const double pitch = geometry::baseline(page.page, static_cast<int>(l)) - geometry::baseline(page.page, static_cast<int>(l) - 1);
        for (PlacedWord& placed : page.lines[l].words) {
            const MushafWord& w = placed.shape();
            std::shared_ptr<MushafWord> moved;
            for (std::size_t i = 0; i < w.glyphs.size(); ++i) {
                if (!isPauseSign(w.glyphs[i]))
                    continue;
                WordGlyph sign = w.glyphs[i];
                findRoom(w, sign, placed.x, page.lines[l - 1], pitch, k);
                if (sign.x == w.glyphs[i].x && sign.y == w.glyphs[i].y)
                    continue;
                if (!moved)
                    moved = std::make_shared<MushafWord>(w);
                moved->glyphs[i] = sign;
            }
            if (moved)
                placed.reshaped = std::move(moved);
        }
    }
}

} // namespace mushafc
