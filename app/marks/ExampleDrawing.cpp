/*
 * Has the engine draw one aya with a single mark's bits, then trims the picture in two steps: a
 * fixed edge all round, then blank rows above and below.
 */
#include "ExampleDrawing.h"

#include "pageview/MTSQTEngine.h"
#include "qindar/SkinPalette.h"

#include <QColor>

namespace marks {

QImage drawExample(MTSQTEngine& renderer, const MarkExample& example, int width, bool marked)
{
    const std::uint16_t bits = marked ? example.bits : 0;
    // The bits go into the mask the example names and the other stays 0: Colour with 0x004 gives
    // show 0 and colour 4.
    const auto show = static_cast<short>(example.mask == Mask::Show ? bits : 0);
    const auto colour = static_cast<short>(example.mask == Mask::Colour ? bits : 0);
    constexpr char kTajweedLevel = 1;
    const DibHandle dib = renderer.useEngine()->DrawIya(
        static_cast<short>(example.sura), static_cast<short>(example.aya), static_cast<short>(example.aya), width,
        width * 13 / 10, 0x000000, skins::palette::bgr(skins::palette::kPage), kTajweedLevel, show, colour, true, true,
        -1, 0);
    if (!dib)
        return QImage();
    // Without the filter's cut edges, nor the page-coloured rows above and
    // below the text.
    constexpr int kCutEdge = 4;
    const QImage drawn = dib->image();
    // Cutting 4 pixels from each side needs more than 8 both ways, or nothing would be left to
    // copy.
    if (drawn.width() <= 2 * kCutEdge || drawn.height() <= 2 * kCutEdge)
        return QImage();
    const QImage image = drawn.copy(kCutEdge, kCutEdge, drawn.width() - 2 * kCutEdge, drawn.height() - 2 * kCutEdge);
    const QRgb ground = QColor(skins::palette::kPage).rgb();
    const auto blank = [&](int y) {
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != ground)
                return false;
        return true;
    };
    int top = 0;
    while (top < image.height() && blank(top))
        ++top;
    // `bottom` is one past the last text row. Stopping at `top` keeps the height from going
    // negative when every row is blank.
    int bottom = image.height();
    while (bottom > top && blank(bottom - 1))
        --bottom;
    return image.copy(0, top, image.width(), bottom - top);
}

} // namespace marks
