// The band image of a run of sections: the page lines that hold it, drawn
// three times larger and shrunk, the run in full colour and the rest dimmed.

#include "qalora/Qalora.h"

#include "GlyphPainter.h"
#include "PageFrame.h"
#include "PagePieces.h"

namespace {

// Whether word `word` of line `line` lies inside the run from (first line,
// first word) to (last line, last word).
bool insideRun(int line, int word, const WaqfRecord_& a, const WaqfRecord_& b)
{
    if (line < a.firstLine || line > b.lastLine)
        return false;
    if (line == a.firstLine && word < a.firstWord)
        return false;
    return !(line == b.lastLine && word > b.lastWord);
}

} // namespace

DibHandle Qalora::getSection(short first, short last, const PageStyle& style, bool showAll, long* top)
{
    if (m_layout != EngineLayout::Page || first < 0 || last < first || last >= static_cast<short>(sm_WaqfRecords.size()))
        return nullptr;
    const WaqfRecord_& a = sm_WaqfRecords[static_cast<std::size_t>(first)];
    const WaqfRecord_& b = sm_WaqfRecords[static_cast<std::size_t>(last)];
    const int page = a.page + 1;
    const auto tree = readPageTree(page);
    if (!tree)
        return nullptr;
    const QDFBlockTree& main = tree->mainText();
    // A page of fewer lines than the run's has no band for it.
    if (a.firstLine >= main.lines.size())
        return nullptr;
    const int width = static_cast<int>(qalora::roundHalf(m_pageScale * main.block.width / 750)) * 3;
    const qalora::PageFrame frame = qalora::pageFrame(page, width / 3, main.block.width, true);
    const double S3 = frame.drawScale;

    // The band runs from the baseline of the line above the run to the
    // bottom of its last line, found from the line below it.
    const long T = a.firstLine > 0 ? main.lines[static_cast<std::size_t>(a.firstLine - 1)].line.baseline : 0;
    long bottom = qalora::roundHalf(main.block.height / 15.0);
    if (b.lastLine + 1 < static_cast<int>(main.lines.size())) {
        const QDFLine_& below = main.lines[static_cast<std::size_t>(b.lastLine + 1)].line;
        bottom = below.extent1 < below.baseline ? std::min(below.baseline, below.extent2) : below.extent2;
    }
    const int height = std::max(1, static_cast<int>(qalora::roundHalf((bottom - T) * S3 * 0.02)));
    const int shift = static_cast<int>(qalora::roundHalf(T * S3 * 0.02));
    DibHandle dib = CPixkit::Px_CreateDib(width, height, nullptr, nullptr, 24, 0);
    if (!dib)
        return nullptr;
    {
        Canvas canvas(*dib, m_fonts);
        canvas.fill({0, 0, width, height}, style.background);
        if (style.level != 0)
            qalora::drawRuledLines(canvas, S3, frame.marginY - shift, width);
        if (page <= 2)
            if (const QDFBlockTree* picture = qalora::openingPicture(*tree))
                qalora::drawPicture(canvas, *m_pictures, *picture, S3, frame.marginX, frame.marginY - shift, RasterOp::Copy);
        const qalora::InkTables inks = qalora::inkTables(style.ink);
        qalora::GlyphPainter painter(canvas, sm_QDFFormatPages, sm_FontList, S3,
                                     {style.level, static_cast<std::uint16_t>(style.markFilter),
                                      static_cast<std::uint16_t>(style.colourFilter)});
        for (std::size_t l = 0; l < main.lines.size(); ++l) {
            const QDFLineTree& line = main.lines[l];
            for (std::size_t w = 0; w < line.words.size(); ++w) {
                const bool full = (showAll && !style.dimmed) || insideRun(static_cast<int>(l), static_cast<int>(w), a, b);
                painter.useColours(full ? inks.normal : inks.dimmed);
                painter.drawWord(line.words[w], line.line.baseline, frame.marginX, frame.marginY - shift);
            }
        }
    }
    if (top)
        *top = qalora::roundHalf(shift / 3.0);
    return CPixkit::AntiAliasImage2(*dib, 3, 4, 0, nullptr);
}
