/*
 * Packs fonts into one file: a header, a directory of names, sizes and offsets, then the
 * compressed blocks in the order of the directory. Blocks are compressed before any output,
 * because the directory in front of them needs their final sizes.
 */
#include "FontPackWriter.h"

#include "LittleEndian.h"

#include "pixkit/FontPack.h"

#include <limits>
#include <stdexcept>

namespace writers {

std::vector<std::uint8_t> writeFontPack(const std::vector<FontPackEntry>& fonts, std::uint8_t kind,
                                        std::uint8_t prefixLength)
{
    if (fonts.empty())
        throw std::invalid_argument("a font pack needs at least one font");
    if (fonts.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        throw std::invalid_argument("too many fonts for one font pack");

    std::vector<ByteBlock> stored;
    for (const FontPackEntry& f : fonts) {
        // Works on a copy, as CompressHandle changes the block it is given.
        ByteBlock block(f.font);
        CompressHandle(block, kind, prefixLength);
        stored.push_back(std::move(block));
    }

    ByteSink out;
    out.bytes({reinterpret_cast<const std::uint8_t*>(fontpack::kMagic), 4});
    out.u16(0);
    out.i32(fontpack::kHeaderSize);
    out.i16(static_cast<std::int16_t>(fonts.size()));
    // The first block starts right after the directory, whose length is known beforehand: with 3
    // fonts, three entries past the bytes written so far. Each later block starts where the one
    // before it ends.
    std::size_t blockAt = out.size() + fonts.size() * fontpack::kEntrySize;
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        if (blockAt + stored[i].size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            throw std::invalid_argument("font pack larger than 2 GiB");
        // Longer names are cut without an error, leaving one byte of the field for the closing
        // zero.
        std::string name = fonts[i].name.substr(0, fontpack::kEntryNameSize - 1);
        out.fixedText(name.c_str(), fontpack::kEntryNameSize);
        out.i32(static_cast<std::int32_t>(stored[i].size()));
        out.i32(static_cast<std::int32_t>(blockAt));
        blockAt += stored[i].size();
    }
    // Must keep the order of the directory loop, or the offsets would point at the wrong fonts.
    for (const ByteBlock& b : stored)
        out.bytes(b.bytes());
    return out.take();
}

} // namespace writers
