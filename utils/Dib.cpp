#include "pixkit/Dib.h"
#include "pixkit/Pixkit.h"

#include <sys/mman.h>

#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Bitmaps from this size on (pages drawn three times larger) are handled
// apart; smaller ones come from the heap, which reuses what the last drawing
// freed.
constexpr std::size_t kLargeBitmap = std::size_t{16} << 20;

std::size_t roundedUp(std::size_t n)
{
    return (n + kHugePage - 1) / kHugePage * kHugePage;
}

// The last large block freed, kept for the next large bitmap it can hold:
// memory fresh from the system costs a fault and a cleared page for every
// page on first touch, as much as drawing the page itself. One block at
// most is kept, so the process holds no more than one large drawing that
// it no longer uses.
struct LargeBlockPool {
    std::mutex lock;
    std::uint8_t* block = nullptr;
    std::size_t size = 0;

    std::uint8_t* take(std::size_t n)
    {
        const std::lock_guard<std::mutex> held(lock);
        // A block far larger than asked stays for a drawing of its size.
        if (!block || size < n || size > 2 * n)
            return nullptr;
        return std::exchange(block, nullptr);
    }

    void give(std::uint8_t* p, std::size_t n)
    {
        std::uint8_t* dropped = p;
        {
            const std::lock_guard<std::mutex> held(lock);
            if (!block || size <= n) {
                dropped = std::exchange(block, p);
                size = n;
            }
        }
        std::free(dropped);
    }
};

LargeBlockPool& largeBlocks()
{
    static LargeBlockPool pool;
    return pool;
}

} // namespace

std::uint8_t* PixelAllocator::allocate(std::size_t n)
{
    if (n < kLargeBitmap) {
        void* p = std::malloc(n);
        if (!p)
            throw std::bad_alloc();
        return static_cast<std::uint8_t*>(p);
    }
    const std::size_t rounded = roundedUp(n);
    if (std::uint8_t* kept = largeBlocks().take(rounded))
        return kept;
    void* p = std::aligned_alloc(kHugePage, rounded);
    if (!p)
        throw std::bad_alloc();
    // Only advice: without huge pages the memory works as it is.
    madvise(p, rounded, MADV_HUGEPAGE);
    return static_cast<std::uint8_t*>(p);
}

void PixelAllocator::deallocate(std::uint8_t* p, std::size_t n) noexcept
{
    if (n < kLargeBitmap)
        std::free(p);
    else
        largeBlocks().give(p, roundedUp(n));
}

Dib::Dib(const DibInfoHeader& header, std::vector<RgbQuad> palette)
    : m_header(header)
    , m_palette(std::move(palette))
    , m_stride(strideFor(header.width, header.bitCount))
    , m_pixels(static_cast<std::size_t>(m_stride) * static_cast<std::size_t>(header.height), 0)
{
}

int Dib::strideFor(int width, int bitCount)
{
    return static_cast<int>((static_cast<std::int64_t>(width) * bitCount + 31) / 32 * 4);
}

namespace {

QImage::Format formatFor(int bitCount)
{
    switch (bitCount) {
    case 1: return QImage::Format_Mono;
    case 8: return QImage::Format_Indexed8;
    case 24: return QImage::Format_BGR888;
    case 32: return QImage::Format_RGB32;
    default: return QImage::Format_Invalid;
    }
}

QList<QRgb> colourTable(const std::vector<RgbQuad>& palette)
{
    QList<QRgb> table;
    table.reserve(static_cast<qsizetype>(palette.size()));
    for (const RgbQuad& q : palette)
        table.push_back(qRgb(q.red, q.green, q.blue));
    return table;
}

template <typename Bits>
QImage viewOf(Bits* bits, const Dib& dib)
{
    const QImage::Format format = formatFor(dib.bitCount());
    if (format == QImage::Format_Invalid)
        return {};
    QImage view(bits, dib.width(), dib.height(), dib.stride(), format);
    if (!dib.palette().empty())
        view.setColorTable(colourTable(dib.palette()));
    return view;
}

} // namespace

QImage Dib::image() { return viewOf(bits(), *this); }

QImage Dib::image() const { return viewOf(bits(), *this); }

namespace {

// Dimensions past these are refused, as a system refuses a bitmap it cannot
// hold; the pixel memory stays addressable with int offsets and strides.
constexpr long kMaxSide = 1L << 16;
constexpr std::int64_t kMaxPixelBytes = std::int64_t{1} << 31;

int paletteEntries(std::uint16_t bitCount)
{
    switch (bitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

} // namespace

DibHandle CPixkit::Px_CreateDib(long width, long height, void** bits, const RgbQuad* palette,
                                std::uint16_t bitCount, long resolution)
{
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return nullptr;
    const int entries = paletteEntries(bitCount);
    DibInfoHeader header;
    header.width = static_cast<std::int32_t>(width);
    header.height = static_cast<std::int32_t>(height);
    header.bitCount = entries > 0 || bitCount == 32 ? bitCount : 24;
    header.xPelsPerMeter = static_cast<std::int32_t>(static_cast<double>(resolution) / 0.0254);
    header.yPelsPerMeter = header.xPelsPerMeter;
    if (static_cast<std::int64_t>(Dib::strideFor(header.width, header.bitCount)) * height > kMaxPixelBytes)
        return nullptr;

    std::vector<RgbQuad> colours(static_cast<std::size_t>(entries));
    for (int i = 0; i < entries; ++i) {
        if (palette) {
            colours[i] = palette[i];
        } else {
            const auto grey = static_cast<std::uint8_t>(i * 255 / (entries - 1));
            colours[i] = RgbQuad{grey, grey, grey, 0};
        }
    }
    try {
        auto dib = std::make_unique<Dib>(header, std::move(colours));
        if (bits)
            *bits = dib->bits();
        return dib;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
