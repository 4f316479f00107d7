/*
 * Turns the bytes of a picture into a Dib. GetPicture sorts the data by its first bytes and sends
 * JPEG and PNG streams to their decoders, which build a bare bitmap and call GetPicture again with
 * detection off. All formats therefore end in the same header checks and row copy, and the Dib is
 * filled top row first whatever the order in the data.
 */
#include "Pictures.h"

#include "pixkit/Pixkit.h"

#include <cstring>
#include <vector>

namespace folio {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kPaletteSize = 1024;

// Builds the number byte by byte, so p needs no alignment. The casts to unsigned keep the shift by
// 24 out of the sign bit.
std::int32_t le32(const std::uint8_t* p)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8
                                     | static_cast<std::uint32_t>(p[2]) << 16
                                     | static_cast<std::uint32_t>(p[3]) << 24);
}

} // namespace

// Each test checks the length before it looks at bytes, so empty data is fine. Bare is what
// remains when no signature matches, and GetPicture still has to validate it.
PictureKind pictureKind(std::span<const std::uint8_t> data)
{
    if (data.size() >= 2 && data[0] == 0xFF && data[1] == 0xD8)
        return PictureKind::Jpeg;
    if (data.size() >= 4 && data[0] == 0x89 && std::memcmp(data.data() + 1, "PNG", 3) == 0)
        return PictureKind::Png;
    if (data.size() >= 2 && data[0] == 'B' && data[1] == 'M')
        return PictureKind::BitmapFile;
    return PictureKind::Bare;
}

DibHandle GetPicture(std::span<const std::uint8_t> data, bool detect)
{
    if (detect) {
        switch (pictureKind(data)) {
        case PictureKind::Jpeg: return GetJPEG(data);
        case PictureKind::Png: return GetPNG(data);
        case PictureKind::BitmapFile:
            if (data.size() < kFileHeaderSize)
                return nullptr;
            data = data.subspan(kFileHeaderSize);
            break;
        case PictureKind::Bare: break;
        }
    }
    if (data.size() < kInfoHeaderSize)
        return nullptr;
    const std::int32_t width = le32(data.data() + 4);
    const std::int32_t rawHeight = le32(data.data() + 8);
    const int bits = data[14] | data[15] << 8;
    const std::uint32_t compression = static_cast<std::uint32_t>(le32(data.data() + 16));
    // A negative height is a top-down picture.
    const bool topDown = rawHeight < 0;
    // Negated in 64 bits, because the lowest 32-bit value has no positive counterpart in 32 bits.
    const std::int64_t height = topDown ? -static_cast<std::int64_t>(rawHeight) : rawHeight;
    if (width <= 0 || height <= 0 || compression != 0 || (bits != 24 && bits != 8))
        return nullptr;
    // A longer header moves the start of the palette or rows: a stated size of 124 gives 124,
    // while 12 or a negative size gives 40.
    std::size_t at = le32(data.data()) >= 40 ? static_cast<std::size_t>(le32(data.data())) : kInfoHeaderSize;
    std::vector<RgbQuad> palette;
    if (bits == 8) {
        // An 8-bit picture must carry all 256 palette entries of four bytes. The first test keeps
        // the unsigned subtraction from wrapping.
        if (at > data.size() || data.size() - at < kPaletteSize)
            return nullptr;
        palette.resize(256);
        std::memcpy(palette.data(), data.data() + at, kPaletteSize);
        at += kPaletteSize;
    }
    const std::int64_t stride = Dib::strideFor(width, bits);
    // Counts the whole rows that are left: with 100 bytes and a stride of 32, 100 / 32 = 3, so a
    // height of 4 is refused. The copy below relies on this.
    if (at > data.size() || static_cast<std::int64_t>(data.size() - at) / stride < height)
        return nullptr;
    DibHandle dib = CPixkit::Px_CreateDib(width, static_cast<long>(height), nullptr,
                                          bits == 8 ? palette.data() : nullptr, static_cast<std::uint16_t>(bits), 0);
    if (!dib)
        return nullptr;
    for (std::int64_t y = 0; y < height; ++y) {
        // Bottom-up data is turned over: at height 3, row 0 of the Dib comes from row 2 of the
        // data.
        const std::int64_t fileRow = topDown ? y : height - 1 - y;
        std::memcpy(dib->row(static_cast<int>(y)), data.data() + at + fileRow * stride, static_cast<std::size_t>(stride));
    }
    return dib;
}

} // namespace folio
