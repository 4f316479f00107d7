/*
 * Lays out the page file from the leaves up. For each page, writePages has writeBlockTree write
 * what lies below its blocks, then writes the block table and keeps a page record pointing at it;
 * the format and page chunks follow once all pages are placed. Offsets are read from the sink's
 * size just before the data they point at, so the order of the writes matters.
 */
#include "PagesWriter.h"

#include "ContainerWriter.h"
#include "FieldChecks.h"
#include "RecordWriter.h"

#include <algorithm>
#include <stdexcept>

namespace writers {

namespace {

constexpr const char* kFile = "Pages.qdf";

bool isMainText(const BlockOut& b)
{
    return b.kind == qdf::kTextBlock && b.subKind == qdf::kMainText;
}

} // namespace

std::vector<std::uint8_t> writePages(const PagesOut& p)
{
    if (p.pages.empty())
        throw std::invalid_argument(std::string(kFile) + ": no pages, at least 1 needed");
    if (p.pages.size() > static_cast<std::size_t>(qdf::kPages))
        throw std::invalid_argument(std::string(kFile) + ": " + std::to_string(p.pages.size()) +
                                    " pages, at most 604");
    const std::int16_t formatCount = count16(p.formats.size(), kFile, "formats");
    // Used for messages only: with 3 pages in the file the first is page 602, with 604 it is page
    // 1.
    const std::size_t firstPage = qdf::kPages - p.pages.size() + 1;

    ContainerWriter file("page");
    ByteSink& out = file.body();
    const TreeScope scope{p.formats.size(), "page format table", std::nullopt};

    std::vector<QDFPage_> pages;
    for (std::size_t entry = 0; entry < p.pages.size(); ++entry) {
        const PageOut& page = p.pages[entry];
        const std::string where = std::string(kFile) + ", page " + std::to_string(firstPage + entry) +
                                  " (file entry " + std::to_string(entry) + ")";
        // The engine refuses the whole file for such a page.
        if (std::none_of(page.blocks.begin(), page.blocks.end(), isMainText))
            throw std::invalid_argument(where + ": no main text block (a text block of sub-kind 0)");

        // The records are held back until all trees of the page are written, so that its block
        // table is contiguous.
        std::vector<QDFBlock_> blocks;
        for (std::size_t i = 0; i < page.blocks.size(); ++i)
            blocks.push_back(writeBlockTree(out, page.blocks[i], scope, where + ", block " + std::to_string(i)));

        QDFPage_ rec;
        rec.kind = page.kind;
        rec.blockCount = count32(blocks.size(), where, "blocks");
        rec.blockOffset = offset32(out.size(), where + ", block table");
        for (const QDFBlock_& b : blocks)
            putBlock(out, b);
        pages.push_back(rec);
    }

    file.beginChunk("frmt", formatCount);
    for (const QDFFormat_& f : p.formats)
        putFormat(out, f);
    // The cast cannot lose anything, as at most 604 pages get past the check above.
    file.beginChunk("page", static_cast<std::int16_t>(pages.size()));
    for (const QDFPage_& rec : pages) {
        out.i16(rec.kind);
        out.i32(rec.blockCount);
        out.i32(rec.blockOffset);
    }
    return file.finish();
}

} // namespace writers
