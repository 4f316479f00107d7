/*
 * Encodes images as the bytes of uncompressed Windows bitmap files, with 24-bit pixels or with
 * 8-bit indices into a palette. Both forms begin with the same headers and then write their rows
 * from the bottom up, padding each to a multiple of four bytes. The 8-bit form puts a palette
 * built from the inks between the two and maps each pixel to its nearest entry.
 */
#include "Ornaments.h"

#include <stdexcept>
#include <unordered_map>

namespace mushafc {

namespace {

// These sizes must match the fields that headers() writes: 14 bytes up to the pixel offset, then
// 40 from the info header's own size onwards.
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kPaletteSize = 256;
constexpr std::int32_t kPixelsPerMetre = 2835; // 72 dpi

// Low byte first, as the bitmap format wants, whatever the byte order of the machine.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

int rowStride(int width, int bits)
{
    // Rounds up to whole groups of four bytes: 5 pixels at 24 bits take 15 bytes and give 16.
    return (width * bits / 8 + 3) / 4 * 4;
}

// The two headers, and the palette's room reserved after them.
std::vector<std::uint8_t> headers(const QImage& image, int bits)
{
    const int paletteBytes = bits == 8 ? kPaletteSize * 4 : 0;
    // 54 for 24 bits and 1078 for 8 bits. The 8-bit caller must append its 1024 palette bytes
    // straight after the headers for this offset to hold.
    const std::uint32_t pixelsAt = kFileHeaderSize + kInfoHeaderSize + paletteBytes;
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(rowStride(image.width(), bits) * image.height());
    std::vector<std::uint8_t> out;
    out.reserve(pixelsAt + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, pixelsAt + pixelBytes);
    // Two reserved 16-bit fields, written as one zero.
    put32(out, 0);
    put32(out, pixelsAt);
    put32(out, kInfoHeaderSize);
    put32(out, static_cast<std::uint32_t>(image.width()));
    put32(out, static_cast<std::uint32_t>(image.height())); // positive: bottom row first
    // The number of colour planes, which the format fixes at one.
    put16(out, 1);
    put16(out, static_cast<std::uint32_t>(bits));
    put32(out, 0); // no compression
    put32(out, pixelBytes);
    put32(out, kPixelsPerMetre);
    put32(out, kPixelsPerMetre);
    put32(out, bits == 8 ? kPaletteSize : 0);
    put32(out, 0);
    return out;
}

QRgb mix(QRgb a, QRgb b, double t)
{
    // Adding 0.5 makes the cast round to nearest: halfway from 10 to 21 is 15.5 and gives 16.
    const auto channel = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)));
}

// The inks, then as many evenly spaced steps between every two of them as
// fill the palette; spare entries repeat the first ink.
std::vector<QRgb> rampPalette(std::span<const QRgb> inks)
{
    const std::size_t n = inks.size();
    const std::size_t pairs = n * (n - 1) / 2;
    // 22 inks make 231 pairs and fit with 253 entries; 23 would need 276. An empty list must stop
    // here, as inks[0] is read below.
    if (n == 0 || n + pairs > kPaletteSize)
        throw std::invalid_argument("a palette of " + std::to_string(n) + " inks");
    // Six inks have 15 pairs and get 16 steps each, which fills 246 entries and leaves 10 spare. A
    // single ink has no pairs and would divide by zero.
    const std::size_t steps = pairs == 0 ? 0 : (kPaletteSize - n) / pairs;
    std::vector<QRgb> palette(inks.begin(), inks.end());
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            for (std::size_t k = 1; k <= steps; ++k)
                palette.push_back(mix(inks[i], inks[j], static_cast<double>(k) / static_cast<double>(steps + 1)));
    palette.resize(kPaletteSize, inks[0]);
    return palette;
}

// The palette entry nearest `colour` (weighted for the eye), the first of
// equals.
std::uint8_t nearest(const std::vector<QRgb>& palette, QRgb colour)
{
    int best = 0;
    // Negative means nothing has been measured yet, so entry 0 is taken first.
    long bestDistance = -1;
    for (int i = 0; i < kPaletteSize; ++i) {
        const long dr = qRed(colour) - qRed(palette[i]);
        const long dg = qGreen(colour) - qGreen(palette[i]);
        const long db = qBlue(colour) - qBlue(palette[i]);
        const long distance = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        // Strictly less keeps the lowest index on a tie. The inks stand first in the palette, so
        // an exact ink finds its own entry and not a ramp step or a spare that equals it.
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return static_cast<std::uint8_t>(best);
}

} // namespace

std::vector<std::uint8_t> bitmapFile24(const QImage& image)
{
    // RGB32 stores each pixel as one QRgb, which the cast of the scan line below relies on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint8_t> out = headers(rgb, 24);
    const int padding = rowStride(rgb.width(), 24) - rgb.width() * 3;
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // The format stores blue, green, red.
            out.push_back(static_cast<std::uint8_t>(qBlue(row[x])));
            out.push_back(static_cast<std::uint8_t>(qGreen(row[x])));
            out.push_back(static_cast<std::uint8_t>(qRed(row[x])));
        }
        out.insert(out.end(), static_cast<std::size_t>(padding), 0);
    }
    return out;
}

std::vector<std::uint8_t> bitmapFile8(const QImage& image, std::span<const QRgb> inks)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const std::vector<QRgb> palette = rampPalette(inks);
    std::vector<std::uint8_t> out = headers(rgb, 8);
    for (QRgb c : palette) {
        out.push_back(static_cast<std::uint8_t>(qBlue(c)));
        out.push_back(static_cast<std::uint8_t>(qGreen(c)));
        out.push_back(static_cast<std::uint8_t>(qRed(c)));
        // The fourth byte of a palette entry is reserved.
        out.push_back(0);
    }
    // Remembers the index found for each colour, so the search through 256 entries runs once per
    // distinct colour and not once per pixel.
    std::unordered_map<QRgb, std::uint8_t> indices;
    const int padding = rowStride(rgb.width(), 8) - rgb.width();
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Fixes the alpha byte, so that the key depends on red, green and blue alone, as
            // nearest() does.
            const QRgb colour = row[x] | 0xFF000000;
            auto found = indices.find(colour);
            if (found == indices.end())
                found = indices.emplace(colour, nearest(palette, colour)).first;
            out.push_back(found->second);
        }
        // A row of 5 indices gets 3 zero bytes to reach its stride of 8.
        out.insert(out.end(), static_cast<std::size_t>(padding), 0);
    }
    return out;
}

} // namespace mushafc
