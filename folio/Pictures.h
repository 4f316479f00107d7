#pragma once
// The pictures of a book, decoded into bitmaps: JPEG (libjpeg) and PNG
// (libpng) streams, Windows bitmap files and bare bitmaps (a 40-byte
// information header, for 8-bit pictures a 1024-byte palette, and the rows).
// Null for data that is none of these or is damaged; nothing is read
// outside `data`.

#include "pixkit/Dib.h"

#include <cstdint>
#include <span>

namespace folio {

enum class PictureKind { Jpeg, Png, BitmapFile, Bare };

// What the data's first bytes say it is.
PictureKind pictureKind(std::span<const std::uint8_t> data);

// With `detect`, JPEG and PNG streams are decoded and a bitmap file's
// 14-byte header skipped; without, `data` is a bare bitmap.
DibHandle GetPicture(std::span<const std::uint8_t> data, bool detect);
DibHandle GetJPEG(std::span<const std::uint8_t> data);
DibHandle GetPNG(std::span<const std::uint8_t> data);

} // namespace folio
