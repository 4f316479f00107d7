/*
 * Turns a bitmap file embedded in a larger data file into a Dib: it checks the range and the
 * headers, reads the palette if there is one, then copies the rows in reverse order. Each check
 * that fails throws through the DataFile, so no partly filled bitmap is returned.
 */
#include "BitmapFile.h"

#include "pixkit/Pixkit.h"

#include <cstring>

namespace qalora {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kMaxSide = 20000;

} // namespace

DibHandle readBitmapFile(const DataFile& file, std::int64_t offset, std::int64_t size)
{
    file.checkTable(offset, size, 1, "picture bytes");
    if (size < kFileHeaderSize + kInfoHeaderSize)
        file.corrupt("a picture shorter than its headers");
    Reader in = file.at(offset);
    if (in.u8() != 'B' || in.u8() != 'M')
        file.corrupt("a picture that is not a bitmap file");
    in.skip(8);
    const std::int64_t pixelsAt = in.u32();
    in.skip(4); // the information header's size
    const std::int32_t width = in.i32();
    // A negative height would mean rows stored from the top down; the check below refuses it.
    const std::int32_t height = in.i32();
    in.skip(2);
    const int bits = in.u16();
    const std::uint32_t compression = in.u32();
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || (bits != 8 && bits != 24) || compression != 0)
        file.corrupt("a picture of " + std::to_string(width) + " x " + std::to_string(height) + " at " + std::to_string(bits) + " bits");
    // Skips the rest of the 40-byte information header, leaving the reader at byte 54, where the
    // palette of an 8-bit picture is read.
    in.skip(20);
    std::vector<RgbQuad> palette;
    if (bits == 8) {
        for (int i = 0; i < 256; ++i) {
            RgbQuad q;
            q.blue = in.u8();
            q.green = in.u8();
            q.red = in.u8();
            q.reserved = in.u8();
            palette.push_back(q);
        }
    }
    // The rows must be in the file before a bitmap of their size is made.
    const std::int64_t stride = Dib::strideFor(width, bits);
    // pixelsAt counts from the start of the picture, so the rows are held to the picture's own
    // size, not to that of the whole file.
    if (pixelsAt < 0 || pixelsAt + stride * height > size)
        file.endsEarly("the rows of a picture");
    DibHandle dib = CPixkit::Px_CreateDib(width, height, nullptr, bits == 8 ? palette.data() : nullptr,
                                          static_cast<std::uint16_t>(bits), 0);
    if (!dib)
        file.corrupt("a picture too large to hold");
    const std::uint8_t* rows = file.data() + offset + pixelsAt;
    // The file keeps the bottom row first; the Dib keeps the top row first.
    for (int y = 0; y < height; ++y)
        std::memcpy(dib->row(height - 1 - y), rows + y * stride, static_cast<std::size_t>(stride));
    return dib;
}

} // namespace qalora
