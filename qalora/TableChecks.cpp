/*
 * Compares values already read from the data tables with the ranges they index, and calls corrupt
 * on the file at fault with a message that names the value. The functions share no state and need
 * no order among themselves. The picture check differs from the others: it reads block records
 * from the page file again, and it blames the resource file for what it finds there.
 */
#include "TableChecks.h"

#include "TreeReader.h"

#include <set>
#include <string>

namespace qalora {

namespace {

bool isSection(int value)
{
    return value >= 0 && value < qdf::kSections;
}

} // namespace

void checkSections(const DataFile& file, const std::vector<WaqfRecord_>& sections)
{
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const WaqfRecord_& w = sections[i];
        // Pages and lines count from 0 in the record but from 1 in messages.
        if (w.page < 0 || w.page >= qdf::kPages)
            file.corrupt("section " + std::to_string(i) + " lies on page " + std::to_string(w.page + 1));
        if (w.firstLine > w.lastLine || w.lastLine >= qdf::kLinesPerPage)
            file.corrupt("section " + std::to_string(i) + " runs from line " + std::to_string(w.firstLine + 1) + " to line "
                         + std::to_string(w.lastLine + 1) + " of its page");
    }
}

void checkSectionNumbers(const DataFile& file, const std::vector<std::int16_t>& values, const char* what)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!isSection(values[i]))
            file.corrupt(std::string(what) + " " + std::to_string(i + 1) + " begins at section " + std::to_string(values[i])
                         + ", outside the " + std::to_string(qdf::kSections) + " sections");
}

void checkHitRecords(const DataFile& file, const std::vector<std::vector<HitRecord_>>& lines)
{
    for (std::size_t l = 0; l < lines.size(); ++l)
        for (const HitRecord_& h : lines[l])
            if (!isSection(h.section))
                file.corrupt("line " + std::to_string(l % qdf::kLinesPerPage + 1) + " of page "
                             + std::to_string(l / qdf::kLinesPerPage + 1) + " names section " + std::to_string(h.section));
}

void checkMarkRecords(const DataFile& file, const std::vector<std::vector<MarkRecord_>>& pages)
{
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (std::size_t m = 0; m < pages[p].size(); ++m) {
            const MarkRecord_& r = pages[p][m];
            if (r.line < 0 || r.firstGlyph < 0 || r.lastGlyph < r.firstGlyph)
                file.corrupt("page " + std::to_string(p + 1) + ": mark " + std::to_string(m) + " names line "
                             + std::to_string(r.line) + ", glyphs " + std::to_string(r.firstGlyph) + "-"
                             + std::to_string(r.lastGlyph));
        }
}

void checkWordMarkKey(const DataFile& file, std::uint32_t key)
{
    const std::uint32_t page = key / 1024;
    const std::uint32_t line = key / 32 % 32;
    const std::uint32_t word = key % 32;
    if (page < 1 || page > qdf::kPages || line < 1 || line > qdf::kLinesPerPage || word < 1)
        file.corrupt("key " + std::to_string(key) + " names no word of the mushaf");
}

void checkPictureCount(const DataFile& pagesFile, const std::vector<QDFPage_>& pages, const DataFile& resourceFile,
                       std::size_t pictures)
{
    // A set, so that a page with several such blocks counts once.
    std::set<std::size_t> pagesPast;
    int highest = -1;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const QDFPage_& page = pages[p];
        // The offset is compared with the file size before the subtraction, and dividing the
        // remaining bytes avoids a product of count and block size that could overflow.
        if (page.blockCount < 0 || page.blockOffset < 0 || page.blockOffset > pagesFile.size()
            || page.blockCount > (pagesFile.size() - page.blockOffset) / qdf::kBlockSize)
            continue;
        Reader in = pagesFile.at(page.blockOffset);
        for (int b = 0; b < page.blockCount; ++b) {
            const QDFBlock_ block = readBlockRecord(in);
            // The field holds a line count in text blocks, so the kind is tested first. A negative
            // number is excluded before the cast, which would turn it into a huge one.
            if (block.kind == qdf::kImageBlock && block.lineCountOrImage >= 0
                && static_cast<std::size_t>(block.lineCountOrImage) >= pictures) {
                pagesPast.insert(p);
                highest = std::max<int>(highest, block.lineCountOrImage);
            }
        }
    }
    if (pagesPast.size() >= 2)
        resourceFile.corrupt("it holds " + std::to_string(pictures) + " pictures, the pages of " + pagesFile.name()
                             + " draw picture " + std::to_string(highest) + " on " + std::to_string(pagesPast.size()) + " pages");
}

} // namespace qalora
