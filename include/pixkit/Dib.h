#pragma once
// Dib: a device-independent bitmap of 1, 4, 8, 24 or 32 bits per pixel with
// its 40-byte information header and colour table. Rows are padded to a
// multiple of 4 bytes. Rows are kept top row first in memory (row(0) is the
// top of the picture), so that QPainter can draw into the pixels in place;
// the header still records a positive height, as a bottom-up file would.
// Bitmaps are made by CPixkit::Px_CreateDib and owned through DibHandle.

#include "pixkit/Export.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

struct RgbQuad {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t reserved = 0;
};

// The fields of a Windows BITMAPINFOHEADER, in file order.
struct DibInfoHeader {
    std::uint32_t size = 40;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t clrUsed = 0;
    std::uint32_t clrImportant = 0;
};

// The pixel memory of bitmaps. Large bitmaps (a page drawn three times
// larger is some 40 MB) are placed on huge-page boundaries, backed by huge
// pages where the kernel has them, and the last one freed is kept for the
// next that it can hold; any thread may allocate and free.
struct PIXKIT_API PixelAllocator {
    using value_type = std::uint8_t;
    template <typename>
    struct rebind {
        using other = PixelAllocator; // bytes only
    };
    std::uint8_t* allocate(std::size_t n);
    void deallocate(std::uint8_t* p, std::size_t n) noexcept;
    bool operator==(const PixelAllocator&) const = default;
};

class PIXKIT_API Dib {
public:
    Dib(const DibInfoHeader& header, std::vector<RgbQuad> palette);
    Dib(const Dib&) = delete;
    Dib& operator=(const Dib&) = delete;

    const DibInfoHeader& header() const { return m_header; }
    int width() const { return m_header.width; }
    int height() const { return m_header.height; }
    int bitCount() const { return m_header.bitCount; }
    // Bytes per row: ceil(width × bits / 32) × 4.
    int stride() const { return m_stride; }
    const std::vector<RgbQuad>& palette() const { return m_palette; }

    std::uint8_t* bits() { return m_pixels.data(); }
    const std::uint8_t* bits() const { return m_pixels.data(); }
    std::uint8_t* row(int y) { return m_pixels.data() + static_cast<std::size_t>(y) * m_stride; }
    const std::uint8_t* row(int y) const { return m_pixels.data() + static_cast<std::size_t>(y) * m_stride; }

    // A QImage over this bitmap's own pixels (no copy), valid while the Dib
    // lives. 4-bit bitmaps have no such view and give a null image.
    QImage image();
    QImage image() const;

    static int strideFor(int width, int bitCount);

private:
    DibInfoHeader m_header;
    std::vector<RgbQuad> m_palette;
    int m_stride;
    std::vector<std::uint8_t, PixelAllocator> m_pixels;
};

using DibHandle = std::unique_ptr<Dib>;
