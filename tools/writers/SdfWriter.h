#pragma once
// Writes "sdf1" books: the comment with the file's checksum, the fonts (their
// TrueType files as stored blocks), the pictures, colours and formats, the
// page table of 52 master pages and the document pages, each page's blocks
// with their text lines, words and glyphs, and the optional link table.

#include "ResourcesWriter.h"

#include "folio/SdfRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace writers {

using SdfWordOut = SDFWordTree;
using SdfLineOut = SDFLineTree;

// A block; for text the writer sets the line count and the line table
// from `lines`.
struct SdfBlockOut {
    SDFBlock_ block;
    std::vector<SdfLineOut> lines;
};

struct SdfLinkOut {
    std::uint8_t kind = sdf::kLinkNone;
    std::int32_t left = 0, top = 0, right = 0, bottom = 0; // page units
    std::string data;
};

struct SdfPageOut {
    std::int16_t master = sdf::kMasterPages; // below 52: the master drawn first
    std::vector<SdfBlockOut> blocks;
    std::vector<SdfLinkOut> links;
};

struct SdfBookOut {
    std::string comment;
    std::vector<FontOut> fonts;
    // Pictures (JPEG, PNG, bitmap files, bare bitmaps) or gradients; an
    // empty one is written with size 0, a picture the book lacks.
    std::vector<std::vector<std::uint8_t>> pictures;
    std::vector<ColourOut> colours;
    std::vector<SDFFormat_> formats;
    std::int32_t pageWidth = 450000;
    std::int32_t pageHeight = 600000;
    std::vector<SdfPageOut> masters; // at most 52; the rest are empty
    std::vector<SdfPageOut> pages;
    bool linkTable = true;
};

// Throws std::invalid_argument on input that the file cannot hold or that
// refers outside its own tables.
std::vector<std::uint8_t> writeSdf(const SdfBookOut& book);

// The ten bytes of a gradient picture: start and end colours, radial or
// linear, and the angle in degrees (90 sweeps across).
std::vector<std::uint8_t> sdfGradient(ColourOut from, ColourOut to, bool radial, std::uint8_t angle);

// Makes the stored checksum right again after a change to a written book.
void resealSdf(std::vector<std::uint8_t>& book);

// Where the "cmnt" chunk (and the checksum) of a written book begins.
std::size_t sdfChecksumOffset(const std::vector<std::uint8_t>& book);

} // namespace writers
