#pragma once
// Writes "Resources.qdf" (magic "rsrc"): the fonts, with their TrueType
// files as stored blocks, the bitmap images, the colour and format tables
// and the footer blocks, whose trees point into the same file.

#include "TreeWriter.h"

#include "qalora/QdfRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace writers {

struct FontOut {
    std::string face;                  // at most 31 bytes
    std::vector<std::uint8_t> trueType; // empty: not embedded (size 0, offset 0)
};

struct ColourOut {
    std::uint8_t red = 0, green = 0, blue = 0;
};

struct ResourcesOut {
    std::vector<FontOut> fonts;
    std::vector<std::vector<std::uint8_t>> images; // complete bitmap files
    std::vector<ColourOut> colours;
    std::vector<QDFFormat_> formats;
    std::vector<BlockOut> footers;
    // The order of the directory entries (and of the chunks); the engine
    // finds chunks by tag, and tests want to move them about.
    std::vector<std::string> chunkOrder = {"font", "imge", "colr", "frmt", "ctgb"};
};

// Throws std::invalid_argument on input that the file cannot hold or that
// refers outside its own tables.
std::vector<std::uint8_t> writeResources(const ResourcesOut& resources);

} // namespace writers
