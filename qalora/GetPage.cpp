// Drawing a mushaf page: the main text glyph by glyph with the class
// filters, the ruled lines and pictures, and the anti-aliased final pass.

#include "qalora/Qalora.h"

#include "DataFile.h"
#include "GlyphPainter.h"
#include "PageFrame.h"
#include "PagePieces.h"

#include "pixkit/Canvas.h"

void QDFPageShape_::clear()
{
    mainText.reset();
    sideBar.reset();
    tajweedBar.reset();
    nextText.reset();
    nextSideBar.reset();
    std::fill(std::begin(footers), std::end(footers), nullptr);
    ownFooter.reset();
}

DibHandle Qalora::GetMainText(short page, const PageStyle& style)
{
    const bool antiAlias = style.antiAlias;
    const auto tree = readPageTree(page);
    if (!tree)
        return nullptr;
    const bool partialFirst = sm_PageOffset != 0 && page - 1 == sm_PageOffset;
    const qalora::InkTables inks = qalora::inkTables(style.ink);
    const std::vector<std::uint32_t>& table = style.dimmed && !partialFirst ? inks.dimmed : inks.normal;

    const QDFBlockTree& main = tree->mainText();
    const qalora::PageFrame frame = qalora::pageFrame(page, style.width, main.block.width, antiAlias);
    m_pageScale = frame.pageScale;
    const double S = frame.drawScale;
    const int height = static_cast<int>(qalora::roundHalf(main.block.height * S / 750));
    DibHandle dib;
    if (antiAlias && m_largeDrawing && m_largeDrawing->width() == frame.drawWidth && m_largeDrawing->height() == std::max(1, height))
        dib = std::move(m_largeDrawing);
    if (!dib) {
        // A kept drawing of another size gives its memory back first, for
        // the new one to reuse where it fits.
        if (antiAlias)
            m_largeDrawing.reset();
        dib = CPixkit::Px_CreateDib(frame.drawWidth, std::max(1, height), nullptr, nullptr, 24, 0);
    }
    if (!dib)
        return nullptr;
    {
        Canvas canvas(*dib, m_fonts);
        canvas.fill({0, 0, dib->width(), dib->height()}, style.background);
        if (style.level != 0 && antiAlias && !partialFirst)
            qalora::drawRuledLines(canvas, S, frame.marginY, dib->width());
        // The opening pages draw their frame picture under the text.
        if (page <= 2)
            if (const QDFBlockTree* picture = qalora::openingPicture(*tree))
                qalora::drawPicture(canvas, *m_pictures, *picture, S, frame.marginX, frame.marginY, RasterOp::Copy);

        qalora::GlyphPainter painter(canvas, sm_QDFFormatPages, sm_FontList, S,
                                     {style.level, static_cast<std::uint16_t>(style.markFilter),
                                      static_cast<std::uint16_t>(style.colourFilter)});
        painter.useColours(table);
        if (style.words)
            for (const QDFLineTree& line : main.lines) {
                // A drawing that is called off stops at the next line.
                if (antiAlias && m_cancel && m_cancel->load() > 0)
                    return nullptr;
                for (const QDFWordTree& word : line.words)
                    painter.drawWord(word, line.line.baseline, frame.marginX, frame.marginY);
            }

        if (page >= 3) {
            const RasterOp op = partialFirst ? RasterOp::And : RasterOp::Copy;
            for (const QDFBlockTree& block : tree->blocks) {
                if (block.block.kind != qdf::kImageBlock)
                    continue;
                const int x = static_cast<int>(qalora::roundHalf((block.block.x - main.block.x) * S / 750)) + frame.marginX;
                const int y = static_cast<int>(qalora::roundHalf((block.block.y - main.block.y) * S / 750)) + frame.marginY;
                qalora::drawPicture(canvas, *m_pictures, block, S, x, y, op);
            }
        }
    }
    if (!antiAlias)
        return dib;
    DibHandle result = CPixkit::AntiAliasImage(*dib, m_cancel, 3, 4, 0, nullptr);
    m_largeDrawing = std::move(dib);
    return result;
}

bool Qalora::GetPage(short page, short aya, const PageStyle& style, QDFPageShape_* shape)
{
    const bool antiAlias = style.antiAlias;
    const CancelFlag* cancel = style.cancel;
    const char level = style.level;
    shape->clear();
    // The caller's flag is polled only while this drawing runs: drawings
    // made later (the footers of getFooters) must not read a flag that may
    // be raised or gone by then.
    m_cancel = cancel;
    const struct CancelScope {
        const CancelFlag*& held;
        ~CancelScope() { held = nullptr; }
    } scope{m_cancel};
    if (aya != 0)
        return GetAyaPage(page, aya, style, shape);
    m_layout = EngineLayout::Page;
    if (page < 1 || page > qdf::kPages || page - 1 < sm_PageOffset || style.width <= 0)
        return false;
    auto raised = [&] { return antiAlias && cancel && cancel->load() > 0; };
    shape->mainText = GetMainText(page, style);
    if (!raised()) {
        shape->sideBar = GetPosSideBar(page, style.background, antiAlias, level);
        if (level > 1)
            shape->tajweedBar = GetTajweedVerticalBar(page, style.barColour, antiAlias);
        if (level > 2)
            GetPageFooters(page, style.footerHeight, style.background, antiAlias, shape);
        // The following page of the spread; page 604 has none.
        if (style.twoPages && page < qdf::kPages) {
            shape->nextText = GetMainText(static_cast<short>(page + 1), style);
            shape->nextSideBar = GetPosSideBar(static_cast<short>(page + 1), style.background, antiAlias, level);
        }
    }
    if (raised() || !shape->mainText) {
        shape->mainText.reset();
        shape->sideBar.reset();
        shape->tajweedBar.reset();
        shape->nextText.reset();
        shape->nextSideBar.reset();
        return false;
    }
    return true;
}
