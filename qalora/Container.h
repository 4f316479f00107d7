#pragma once
// The chunked container of "Resources.qdf" and "Pages.qdf": a magic, a
// directory of tagged chunks, and chunks that each begin with an int16 item
// count.

#include "DataFile.h"

namespace qalora {

class Container {
public:
    // Checks the magic and reads the directory; a wrong magic or a damaged
    // directory raises FileException naming the file.
    Container(const DataFile& file, const char (&magic)[5]);

    // A chunk's item count and a reader at its first item, the items checked
    // to lie inside the file. The first directory entry with the tag wins; a
    // missing tag raises FileException(kCorruptFile).
    struct Chunk {
        int count;
        Reader items;
    };
    Chunk chunk(const char (&tag)[5], int itemWidth) const;

private:
    const DataFile& m_file;
    std::vector<std::pair<std::uint32_t, std::int32_t>> m_entries; // tag, offset
};

} // namespace qalora
