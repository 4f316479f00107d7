// Books ("sdf1" files): any file opened with its fonts installed; of a book
// that opens, the first, second and last pages drawn with their links, and
// phrases searched forwards and backwards with the matches highlighted. A
// damaged book is refused by setFile or raises FileException when a page is
// drawn or searched, never reads outside the file.

#include "FuzzSupport.h"

#include "folio/Folio.h"

#include "pixkit/FileException.h"

#include <algorithm>
#include <vector>

namespace {

// Code page 1256: "الله", "في", and a Latin word.
const char* const kPhrases[] = {"\xC7\xE1\xE1\xE5", "\xDD\xED", "Qindar"};

void useBook(Folio& book)
{
    const short pages = book.getNoOfPages();
    fuzz::require(pages > 0, "an open book has pages");
    for (const short page : {short(1), short(2), pages}) {
        if (page > pages)
            continue;
        DibHandle drawn;
        book.GetPage(page, 160, 0xFFFFFF, false, nullptr, &drawn, nullptr, true);
        book.getpageLinks(page);
    }
    for (const char* phrase : kPhrases)
        for (const unsigned short options : {Folio::kFoldCase, static_cast<unsigned short>(Folio::kBackwards | Folio::kIgnoreDiacritics)}) {
            short page = 1, block = Folio::kFromEnd, line = Folio::kFromEnd, word = Folio::kFromEnd, endLine = 0, endWord = 0;
            if (!book.find(phrase, options, &page, &block, &line, &word, &endLine, &endWord))
                continue;
            fuzz::require(page >= 1 && page <= pages, "a match is on a page of the book");
            if (endLine < line || endLine - line > 64)
                continue;
            std::vector<PixRect> rectangles(static_cast<std::size_t>(endLine - line + 1));
            book.highLightText(page, block, line, word, endLine, endWord, rectangles.data());
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::guiApplication();
    const std::filesystem::path file = fuzz::scratchFolder() / "fuzzed book.sdf";
    fuzz::writeBytes(file, {data, size});
    Folio book;
    const long opened = book.setFile(file.string().c_str(), true);
    if (opened != 0) {
        fuzz::require(opened == 2 || opened == 1392, "a book that does not open is unreadable or damaged");
        fuzz::require(book.getNoOfPages() == 0, "no book stays open after a failure");
        return 0;
    }
    try {
        useBook(book);
    } catch (const FileException&) {
        // A page whose contents lie outside the book: refused as damaged.
    }
    return 0;
}
