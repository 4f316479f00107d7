/*
 * Assembles the resource file in a growing buffer. writeResources first checks the order, faces
 * and formats, then writes the font blocks, images and footer trees while noting where each
 * landed, and last writes the chunks, whose records hold those sizes and offsets. The data order
 * is fixed; chunkOrder moves only the chunks.
 */
#include "ResourcesWriter.h"

#include "ContainerWriter.h"
#include "FieldChecks.h"
#include "RecordWriter.h"

#include "pixkit/ByteBlock.h"
#include "pixkit/StoredBlock.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace writers {

namespace {

constexpr const char* kFile = "Resources.qdf";
constexpr std::array<std::string_view, 5> kTags = {"font", "imge", "colr", "frmt", "ctgb"};

void checkChunkOrder(const std::vector<std::string>& order)
{
    // A tag that is missing, unknown or listed twice fails here. writeResources relies on this:
    // its last branch takes whatever is not one of the first four tags as "ctgb".
    const bool permutation =
        order.size() == kTags.size() && std::is_permutation(order.begin(), order.end(), kTags.begin(), kTags.end());
    if (permutation)
        return;
    std::string listed;
    for (const std::string& tag : order)
        listed += (listed.empty() ? "\"" : ", \"") + tag + "\"";
    throw std::invalid_argument(std::string(kFile) + ": the chunk order must list font, imge, colr, frmt and ctgb "
                                "once each, not [" + listed + "]");
}

void checkFaces(const std::vector<FontOut>& fonts)
{
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        // fixedText would cut a longer name without a word, so it is refused here.
        if (fonts[i].face.size() > static_cast<std::size_t>(qdf::kFontNameMax))
            throw std::invalid_argument(std::string(kFile) + ", font " + std::to_string(i) + ": face \"" +
                                        fonts[i].face + "\" has " + std::to_string(fonts[i].face.size()) +
                                        " characters, at most 31 fit");
    }
}

void checkFormats(const ResourcesOut& r)
{
    for (std::size_t i = 0; i < r.formats.size(); ++i) {
        const QDFFormat_& f = r.formats[i];
        const std::string where = std::string(kFile) + ", format " + std::to_string(i);
        // The font index is signed, so it is tested for below zero before the cast; the colour
        // index needs the upper test only. With 4 colours, 0 to 3 pass.
        if (f.font < 0 || static_cast<std::size_t>(f.font) >= r.fonts.size())
            throw std::invalid_argument(where + ": font " + std::to_string(f.font) + " is not among the " +
                                        std::to_string(r.fonts.size()) + " fonts");
        if (f.colour >= r.colours.size())
            throw std::invalid_argument(where + ": colour " + std::to_string(f.colour) + " is not among the " +
                                        std::to_string(r.colours.size()) + " colours");
    }
}

// Where a font's stored block or an image landed; zeros for no data.
struct Placed {
    std::int32_t size = 0;
    std::int32_t offset = 0;
};

Placed putData(ByteSink& out, std::span<const std::uint8_t> bytes, const std::string& where)
{
    Placed place;
    // Both fields stay zero for empty data, which is how a font that is not embedded is marked.
    if (bytes.empty())
        return place;
    place.size = size32(bytes.size(), where);
    // The offset is the sink's size before the append, so it must be taken ahead of bytes().
    place.offset = offset32(out.size(), where);
    out.bytes(bytes);
    return place;
}

} // namespace

std::vector<std::uint8_t> writeResources(const ResourcesOut& r)
{
    checkChunkOrder(r.chunkOrder);
    checkFaces(r.fonts);
    checkFormats(r);
    const std::int16_t fontCount = count16(r.fonts.size(), kFile, "fonts");
    const std::int16_t imageCount = count16(r.images.size(), kFile, "images");
    const std::int16_t colourCount = count16(r.colours.size(), kFile, "colours");
    const std::int16_t formatCount = count16(r.formats.size(), kFile, "formats");
    const std::int16_t footerCount = count16(r.footers.size(), kFile, "footer blocks");

    ContainerWriter file("rsrc");
    ByteSink& out = file.body();

    // The data that the chunks point at comes first, so that each offset is
    // known when its record is written.
    std::vector<Placed> fonts;
    for (std::size_t i = 0; i < r.fonts.size(); ++i) {
        // A font without a TrueType file leaves this block empty, and putData then gives it size 0
        // and offset 0. Otherwise the size recorded is that of the coded block, not of the
        // TrueType file.
        ByteBlock stored;
        if (!r.fonts[i].trueType.empty()) {
            stored = ByteBlock(r.fonts[i].trueType);
            CompressHandle(stored, storedkind::kFontKind, storedkind::kFontPrefix);
        }
        fonts.push_back(putData(out, stored.bytes(), std::string(kFile) + ", font " + std::to_string(i)));
    }
    std::vector<Placed> images;
    for (std::size_t i = 0; i < r.images.size(); ++i)
        images.push_back(putData(out, r.images[i], std::string(kFile) + ", image " + std::to_string(i)));

    // Footer blocks may name the formats and images of this file, so both counts go along to the
    // tree writer.
    const TreeScope scope{r.formats.size(), "resource format table", r.images.size()};
    std::vector<QDFBlock_> footers;
    // Writes what lies below the footer block; the block's own record is returned and goes into
    // "ctgb" later.
    for (std::size_t i = 0; i < r.footers.size(); ++i)
        footers.push_back(writeBlockTree(out, r.footers[i], scope, std::string(kFile) + ", footer " + std::to_string(i)));

    for (const std::string& tag : r.chunkOrder) {
        if (tag == "font") {
            file.beginChunk(tag, fontCount);
            for (std::size_t i = 0; i < fonts.size(); ++i) {
                out.fixedText(r.fonts[i].face.c_str(), qdf::kFontNameSize);
                out.i32(fonts[i].size);
                out.i32(fonts[i].offset);
            }
        } else if (tag == "imge") {
            file.beginChunk(tag, imageCount);
            for (const Placed& image : images) {
                out.i32(image.size);
                out.i32(image.offset);
            }
        } else if (tag == "colr") {
            file.beginChunk(tag, colourCount);
            for (const ColourOut& c : r.colours) {
                // Colours are stored blue first with a zero fourth byte: pure red becomes 0, 0,
                // 255, 0.
                out.u8(c.blue);
                out.u8(c.green);
                out.u8(c.red);
                out.u8(0);
            }
        } else if (tag == "frmt") {
            file.beginChunk(tag, formatCount);
            for (const QDFFormat_& f : r.formats)
                putFormat(out, f);
        } else {
            file.beginChunk(tag, footerCount);
            for (const QDFBlock_& b : footers)
                putBlock(out, b);
        }
    }
    return file.finish();
}

} // namespace writers
