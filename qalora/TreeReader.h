#pragma once
// Reads page description trees (block, lines, words, texts, glyphs) from a
// data file, checking every count and offset against the file and every
// format and image number against the tables they index.

#include "DataFile.h"

#include "qalora/QdfRecords.h"

namespace qalora {

struct TreeLimits {
    std::size_t formats = 0; // glyph format numbers must be below this
    std::size_t images = 0;  // image numbers of image blocks must be below this
};

QDFBlock_ readBlockRecord(Reader& in);

// `count` block records at `offset`, each with its whole tree.
std::vector<QDFBlockTree> readBlocks(const DataFile& file, std::int64_t offset, std::int64_t count,
                                     const TreeLimits& limits);

} // namespace qalora
