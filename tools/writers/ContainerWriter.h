#pragma once
// The chunked container of "Resources.qdf", "Pages.qdf" and the books: a 10-byte header
// (magic, two unused bytes, directory offset), then whatever the caller
// writes through body() - tree data and chunks in any order - and finally
// the chunk directory, whose entries keep the order in which the chunks
// were begun.

#include "LittleEndian.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace writers {

class ContainerWriter {
public:
    explicit ContainerWriter(std::string_view magic);

    ByteSink& body() { return m_out; }

    // Starts a chunk at the current end of the body and lists it in the
    // directory; the caller appends its `itemCount` items next.
    void beginChunk(std::string_view tag, std::int16_t itemCount);
    // The same for a chunk that does not begin with an item count.
    void beginChunk(std::string_view tag);

    // Appends the directory, points the header at it and hands back the
    // file. The writer is spent afterwards.
    std::vector<std::uint8_t> finish();

private:
    struct Entry {
        std::string tag;
        std::int32_t offset = 0;
    };

    std::string m_magic;
    ByteSink m_out;
    std::vector<Entry> m_entries;
};

} // namespace writers
