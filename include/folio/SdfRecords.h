#pragma once
// The layout of an "sdf1" book file, shared by its reader (Folio) and its
// writer: a 10-byte header (magic, two unread bytes, the int32 offset of the
// chunk directory), an int16 directory count and 8-byte entries (tag, int32
// offset), and the chunks "cmnt", "font", "imge", "colr", "frmt", "page" and
// the optional "link". Integers are little-endian, offsets absolute.
// Lengths are in page units (750 make one scale unit); the x, y and offsets
// of text are in glyph units of 15 page units.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sdf {
inline constexpr char kMagic[5] = "sdf1";
inline constexpr int kHeaderSize = 10;
inline constexpr int kDirectoryEntrySize = 8;
inline constexpr int kFontRecordSize = 42;
inline constexpr int kFontNameSize = 34;
inline constexpr int kFontNameMax = 31;
inline constexpr int kImageRecordSize = 8;
inline constexpr int kColourSize = 4;
inline constexpr int kFormatSize = 8;
inline constexpr int kPageRecordSize = 10;
inline constexpr int kBlockSize = 34;
inline constexpr int kLineSize = 18;
inline constexpr int kWordSize = 16;
inline constexpr int kGlyphSize = 8;
inline constexpr int kLinkEntrySize = 8;
inline constexpr int kLinkRecordSize = 28;
// The page table's first entries are master pages; entry kMasterPages + p - 1
// is document page p.
inline constexpr int kMasterPages = 52;
inline constexpr int kPageUnitsPerScaleUnit = 750;
inline constexpr int kPageUnitsPerGlyphUnit = 15;

enum BlockKind : std::uint8_t {
    kText = 1,
    kPicture = 2,
    kLine = 3,
    kRectangle = 4,
    kRoundRectangle = 5,
    kEllipse = 6,
};

enum FormatStyle : std::uint8_t {
    kBold = 0x01,
    kItalic = 0x02,
    kUnderline = 0x04,
};

// The book windows' link kinds, and the text of their data.
enum LinkKind : std::uint8_t {
    kLinkAya = 1,      // "sura,aya"
    kLinkSound = 2,    // a file name without extension
    kLinkPage = 3,     // "page,position": position in page units from the page's top
    kLinkNone = 4,
    kLinkRecite = 5,   // "sura,first aya,last aya"
};

// The largest side of a picture that the engine decodes; a header that
// claims more is taken for damage.
inline constexpr int kMaxPictureSide = 4096;

// A gradient's 10 bytes in the picture table, instead of a picture.
inline constexpr int kGradientSize = 10;

// The book's checksum: the sum of its little-endian 32-bit words (the last
// one padded with zero bytes), the 4 bytes at `checksumAt` (the "cmnt"
// chunk's start, where the sum is kept) taken as 0.
inline std::uint32_t checksum(std::span<const std::uint8_t> bytes, std::size_t checksumAt)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const bool field = i >= checksumAt && i < checksumAt + 4;
        sum += static_cast<std::uint32_t>(field ? 0 : bytes[i]) << (8 * (i % 4));
    }
    return sum;
}
} // namespace sdf

// A text format: font number, size in tenths of a point at scale 1, style
// bits (sdf::FormatStyle) and colour number.
struct SDFFormat_ {
    std::int16_t font = 0;
    std::int16_t size = 0;
    std::uint8_t style = 0;
    std::int16_t colour = 0;
};

// One block of a page: its rectangle, outline and fill, kind and the field
// whose meaning the kind gives (text: line count; picture: picture number;
// line: direction; rectangle: rotation in tenths of a degree).
struct SDFBlock_ {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int16_t penWidth = 0; // points; 0 draws no outline
    std::uint8_t penBlue = 0, penGreen = 0, penRed = 0;
    std::uint8_t fill[4] = {}; // blue, green, red, and a fourth byte; all 0: no fill
    std::uint8_t kind = 0;
    std::uint8_t gradient = 0; // pictures: 1 for a colour gradient
    std::int16_t value = 0;
    std::int32_t lineTable = 0; // text: offset of the line table

    bool filled() const { return fill[0] != 0 || fill[1] != 0 || fill[2] != 0 || fill[3] != 0; }
};

struct SDFGlyph_ {
    std::uint16_t index = 0;
    std::int16_t x = 0; // from the word's x
    std::int16_t y = 0; // from the line's baseline, downwards
    std::int16_t format = 0;
};

// A word of a text line as the file holds it, its text and glyphs read
// in: text in code page 1256, x (of its left edge) and width in glyph units
// from the block's left. A space between words is a word of its own.
struct SDFWordTree {
    std::string text;
    std::vector<SDFGlyph_> glyphs;
    std::uint16_t x = 0;
    std::int16_t width = 0;
};

// A line of a text block: its baseline, top and bottom in glyph units from
// the block's top, and its words in reading order.
struct SDFLineTree {
    std::int32_t baseline = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    std::vector<SDFWordTree> words;
};

// One link of a page: its kind (sdf::LinkKind), rectangle in page units and
// data, which stays owned by the engine that read it.
struct LinkRecord_ {
    std::uint8_t kind = 0;
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    std::int32_t dataSize = 0;
    const std::uint8_t* data = nullptr;
};

// The links of one page.
struct LinkPage {
    std::int32_t count = 0;
    const LinkRecord_* links = nullptr;
};
