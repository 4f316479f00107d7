#pragma once
// Writes "Pages.qdf" (magic "page"): the page format table ("frmt") and the
// page table ("page"), each page pointing at its block table and tree.

#include "TreeWriter.h"

#include "qalora/QdfRecords.h"

#include <cstdint>
#include <vector>

namespace writers {

struct PageOut {
    std::int16_t kind = 1; // 1-14: chooses the page's footers
    std::vector<BlockOut> blocks;
};

struct PagesOut {
    std::vector<QDFFormat_> formats;
    // The last pages.size() pages of the mushaf, 1 to 604 of them: a short
    // file holds the end of the mushaf.
    std::vector<PageOut> pages;
};

// Throws std::invalid_argument on input that the file cannot hold. The page
// formats name fonts and colours of the resource file, which is not checked
// here.
std::vector<std::uint8_t> writePages(const PagesOut& pages);

} // namespace writers
