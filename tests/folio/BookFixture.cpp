/*
 * Builds small books in memory, writes them to disk and measures what was drawn from them. A test
 * starts with book, adds blocks from shape or textBlock to its pages, has the writer turn it into
 * bytes and passes those to save for a path to open. After drawing, changed scans the bitmap
 * through pixel. Colours keep red in the low byte throughout, and shape and pixel convert to and
 * from the stored byte orders.
 */
#include "BookFixture.h"

#include "writers/FileWriter.h"

#include "support/TestFonts.h"

namespace bookfixture {

SDFBlock_ shape(std::uint8_t kind, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, int pen,
                Colour penColour, Colour fill, std::int16_t value)
{
    SDFBlock_ b;
    b.x = x;
    b.y = y;
    b.width = w;
    b.height = h;
    b.penWidth = static_cast<std::int16_t>(pen);
    b.penRed = static_cast<std::uint8_t>(penColour);
    b.penGreen = static_cast<std::uint8_t>(penColour >> 8);
    b.penBlue = static_cast<std::uint8_t>(penColour >> 16);
    // The fill is stored blue first, the pen red first. Red, 0x0000FF, gives penRed 255 but fill
    // bytes 0, 0, 255 and then the 1 that marks a fill.
    if (fill != 0) {
        b.fill[0] = static_cast<std::uint8_t>(fill >> 16);
        b.fill[1] = static_cast<std::uint8_t>(fill >> 8);
        b.fill[2] = static_cast<std::uint8_t>(fill);
        b.fill[3] = 1;
    }
    b.kind = kind;
    b.value = value;
    return b;
}

writers::SdfBlockOut textBlock(std::int32_t x, std::int32_t y, const std::vector<std::vector<std::string>>& lines)
{
    constexpr int kWord = 600;
    constexpr int kSpace = 200;
    constexpr int kLine = 1000;
    constexpr int kWidth = 20000;
    writers::SdfBlockOut out;
    out.block = shape(sdf::kText, x, y, kWidth * sdf::kPageUnitsPerGlyphUnit,
                      static_cast<std::int32_t>(lines.size()) * kLine * sdf::kPageUnitsPerGlyphUnit);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        writers::SdfLineOut line;
        line.top = static_cast<std::int32_t>(l) * kLine;
        line.bottom = line.top + kLine;
        line.baseline = line.top + 800;
        // Holds the left edge of the last word laid. Two words start at 19400 and 18600 with the
        // space at 19200. At most 25 words fit, taking 19800 units; one more would go below 0 and
        // wrap in the unsigned 16-bit position.
        int right = kWidth;
        for (std::size_t w = 0; w < lines[l].size(); ++w) {
            if (w > 0) {
                right -= kSpace;
                line.words.push_back({" ", {}, static_cast<std::uint16_t>(right), kSpace});
            }
            right -= kWord;
            line.words.push_back({lines[l][w], {}, static_cast<std::uint16_t>(right), kWord});
        }
        out.lines.push_back(line);
    }
    return out;
}

writers::SdfBookOut book(std::size_t pages, bool embed)
{
    writers::SdfBookOut b;
    b.comment = "a test book";
    b.fonts.push_back({kAmiriQuranFamily, embed ? readTestFile(kAmiriQuranPath) : std::vector<std::uint8_t>()});
    b.colours = {{0, 0, 0}, {255, 0, 0}};
    b.formats = {{0, 240, 0, 0}, {0, 240, 0, 1}};
    b.pageWidth = kPageWidth;
    b.pageHeight = kPageHeight;
    b.pages.resize(pages);
    return b;
}

std::string save(const QTemporaryDir& dir, const std::vector<std::uint8_t>& bytes, const char* name)
{
    const std::string path = dir.filePath(name).toStdString();
    writers::writeFile(path, bytes);
    return path;
}

Colour pixel(const Dib& dib, int x, int y)
{
    const std::uint8_t* p = dib.row(y) + x * 3;
    return static_cast<Colour>(p[2]) | static_cast<Colour>(p[1]) << 8 | static_cast<Colour>(p[0]) << 16;
}

PixRect changed(const Dib& dib, Colour background)
{
    // Starts inside out so that the first differing pixel sets all four edges. Right and bottom
    // are exclusive: a lone pixel at 5, 7 gives 5, 7, 6, 8.
    PixRect box{dib.width(), dib.height(), 0, 0};
    for (int y = 0; y < dib.height(); ++y)
        for (int x = 0; x < dib.width(); ++x)
            if (pixel(dib, x, y) != background)
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
    return box;
}

} // namespace bookfixture
