/*
 * Scales a picture up or down to a page without distorting it, rounding down to stay inside.
 */
#include "PrintFit.h"

#include <algorithm>
#include <cmath>

namespace print {

QRect fittedRect(QSize picture, QRect printable)
{
    if (picture.isEmpty() || printable.isEmpty())
        return {};
    const double factor = std::min(static_cast<double>(printable.width()) / picture.width(),
                                   static_cast<double>(printable.height()) / picture.height());
    // For 1000 × 500 on 800 × 600, min(0.8, 1.2) = 0.8 gives 800 × 400.
    return QRect(printable.topLeft(), QSize(static_cast<int>(std::floor(picture.width() * factor)),
                                            static_cast<int>(std::floor(picture.height() * factor))));
}

} // namespace print
