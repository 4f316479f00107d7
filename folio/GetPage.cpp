// Drawing a page of the open book, or the two pages of a spread, at a
// width or a height, quick or anti-aliased.

#include "folio/Folio.h"

#include "Book.h"
#include "PageDrawer.h"

namespace {

// How many drawn pixels make one shown pixel, each way. drawPage enlarges the bitmap by it and
// hands the same number to AntiAliasImage, so the two must agree; at 3 the drawing has nine times
// the pixels.
constexpr int kAntiAliasFactor = 3;
constexpr int kAntiAliasKernel = 4;

} // namespace

// Returns null without a book, for a page outside 1 to pageCount, for a size below 1, or when no
// bitmap can be made.
DibHandle Folio::drawPage(short page, int size, Colour background, bool antiAlias, const CancelFlag* cancel,
                          bool fitWidth)
{
    if (!m_book || page < 1 || page > m_book->pageCount() || size <= 0)
        return nullptr;
    folio::Book& book = *m_book;
    const double fitted = fitWidth ? book.pageWidth : book.pageHeight;
    const double other = fitWidth ? book.pageHeight : book.pageWidth;
    // Kept without the anti-alias factor, because highLightText computes its rectangles in pixels
    // of the page as shown. If 750 page units make a scale unit, a page 7500 wide at size 800
    // gives 800 / 10 = 80; anti-aliased drawing then uses s = 240 and a bitmap 2400 across.
    m_pageScale = size / (fitted / sdf::kPageUnitsPerScaleUnit);
    const int factor = antiAlias ? kAntiAliasFactor : 1;
    const double s = m_pageScale * factor;
    const int across = size * factor;
    const int down = std::max(1, folio::roundHalf(other * s / sdf::kPageUnitsPerScaleUnit));
    DibHandle dib = fitWidth ? CPixkit::Px_CreateDib(across, down, nullptr, nullptr, 24, 0)
                             : CPixkit::Px_CreateDib(down, across, nullptr, nullptr, 24, 0);
    if (!dib)
        return nullptr;
    {
        Canvas canvas(*dib, m_fonts);
        canvas.fill({0, 0, dib->width(), dib->height()}, background);
        folio::PageDrawer drawer(canvas, book, s, factor, std::max(dib->width(), dib->height()), m_message);
        const folio::PageRecord& record = book.page(page);
        // The master goes first so that the page's own blocks land on top of it. An index outside
        // the master range means no master, and readPages refuses a book with fewer entries than
        // that range.
        if (record.master >= 0 && record.master < sdf::kMasterPages)
            for (const SDFBlock_& block : folio::readBlocks(book, book.pages[static_cast<std::size_t>(record.master)]))
                drawer.drawBlock(block);
        for (const SDFBlock_& block : folio::readBlocks(book, record))
            drawer.drawBlock(block);
    }
    if (!antiAlias)
        return dib;
    return CPixkit::AntiAliasImage(*dib, cancel, kAntiAliasFactor, kAntiAliasKernel, 0, nullptr);
}

void Folio::GetPage(short page, int size, Colour background, bool antiAlias, const CancelFlag* cancel,
                    DibHandle* first, DibHandle* second, bool fitWidth)
{
    // Without a second handle the page is drawn as asked. In a spread, page 5 gives 4 and 5, while
    // page 1 gives 0 and 1, so the first handle becomes null because drawPage refuses page 0.
    if (!second) {
        *first = drawPage(page, size, background, antiAlias, cancel, fitWidth);
        return;
    }
    // A spread: the even page and the odd page beside it.
    const short even = page % 2 == 0 ? page : static_cast<short>(page - 1);
    *first = drawPage(even, size, background, antiAlias, cancel, fitWidth);
    *second = drawPage(static_cast<short>(even + 1), size, background, antiAlias, cancel, fitWidth);
}
