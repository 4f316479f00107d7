#pragma once
// What the skin's tests share: one library for all of them, and looks at
// rendered images (how much of an image is drawn, whether a rectangle of it
// is all one colour).

#include "skins/SkinLibrary.h"

#include <QImage>
#include <QRect>
#include <QRgb>

#include <optional>

namespace skintest {

inline const SkinLibrary& skins()
{
    static const SkinLibrary library;
    return library;
}

inline int opaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == 255;
    return count;
}

// The pixels with any coverage, and whether none is more than `alpha` opaque.
inline int paintedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

inline bool noneMoreOpaqueThan(const QImage& image, int alpha)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > alpha)
                return false;
    return true;
}

inline bool allOneColour(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

// The first point of `area` whose colour is not `colour`, if any.
inline std::optional<QPoint> firstOtherThan(const QImage& image, const QRect& area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != colour)
                return QPoint(x, y);
    return std::nullopt;
}

} // namespace skintest
