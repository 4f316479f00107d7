#pragma once
// Where a printed picture goes on the paper: the picture scaled by one
// factor to the largest size that fits the printable area, from its top
// left corner.

#include <QRect>
#include <QSize>

namespace print {

// The document name that the print queue shows.
inline constexpr const char* kDocumentName = "مصحف قندار: طبع صفحة";

// The rectangle that `picture` takes on a printable area of `printable`
// device pixels: factor min(printable width / picture width, printable
// height / picture height), at the area's top left; empty for an empty
// picture or area.
QRect fittedRect(QSize picture, QRect printable);

} // namespace print
