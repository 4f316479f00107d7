#pragma once
// The page view's geometry and colours: its drawings are laid out on a
// 740 × 580 logical canvas, each logical value multiplied by the view scale
// and truncated; colours are 0x00BBGGRR numbers, taken from the skin's
// palette.

#include "qindar/SkinPalette.h"

#include <QColor>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cstdint>

namespace pageview {

// The scale of a view whose client area is `client`: the 16-pixel strip at
// its left is the scroll bar's.
inline double viewScale(QSize client)
{
    return std::min((client.width() - 16) / 724.0, client.height() / 580.0);
}

// The visible height of a tall page image in the wide and one-aya layouts,
// logical units.
inline constexpr double kVisibleHeight = 535;

inline int px(double logical, double scale)
{
    return static_cast<int>(logical * scale);
}

inline QRect scaledRect(double left, double top, double right, double bottom, double scale)
{
    return QRect(QPoint(px(left, scale), px(top, scale)), QPoint(px(right, scale) - 1, px(bottom, scale) - 1));
}

inline QColor colourRef(std::uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>(bgr >> 8 & 0xFF), static_cast<int>(bgr >> 16 & 0xFF));
}

inline constexpr std::uint32_t kPageColour = skins::palette::bgr(skins::palette::kPage);
inline constexpr std::uint32_t kBarColour = skins::palette::bgr(skins::palette::kBarGround);
inline constexpr std::uint32_t kFramePen = skins::palette::bgr(skins::palette::kFramePen);
inline constexpr std::uint32_t kStripColour = skins::palette::bgr(skins::palette::kAccent);

} // namespace pageview
