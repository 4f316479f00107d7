#pragma once
// The tables that an open book keeps: what setFile read of the file's
// chunks, and the file itself for reading page contents on demand.

#include "BookFile.h"

#include "folio/SdfRecords.h"

#include "pixkit/Canvas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace folio {

struct PageRecord {
    std::int16_t master = 0; // below sdf::kMasterPages: the master drawn first
    std::int32_t blockCount = 0;
    std::int32_t blockTable = 0;
};

struct PictureItem {
    std::int32_t size = 0;
    std::int32_t offset = 0;
};

struct Book {
    std::unique_ptr<BookFile> file;
    std::string comment;
    std::vector<std::string> fontNames;
    std::vector<PictureItem> fontFiles; // the stored blocks of the embedded fonts (size 0: none)
    std::vector<PictureItem> pictures;
    std::vector<Colour> colours;
    std::vector<SDFFormat_> formats;
    std::int32_t pageWidth = 0;
    std::int32_t pageHeight = 0;
    std::vector<PageRecord> pages; // the masters, then the document pages

    bool hasLinks = false;
    std::vector<LinkPage> links; // one a document page
    std::vector<std::vector<LinkRecord_>> linkRecords;
    std::vector<std::vector<std::uint8_t>> linkData;

    int pageCount() const { return static_cast<int>(pages.size()) - sdf::kMasterPages; }
    // The record of document page `page` (1-based).
    const PageRecord& page(int page) const { return pages[static_cast<std::size_t>(sdf::kMasterPages + page - 1)]; }
};

// Reads and checks the book; throws FileException(kCorruptFile) on a
// damaged one. The fonts are not installed here.
std::unique_ptr<Book> readBook(std::unique_ptr<BookFile> file);

} // namespace folio
