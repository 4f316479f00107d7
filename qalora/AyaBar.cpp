// The tajweed bar beside a re-flowed drawing: for each mark of its words,
// the mark's description from its page's tajweed bar, set at the mark's line.

#include "qalora/Qalora.h"

#include "DataFile.h"
#include "GlyphPainter.h"
#include "MarkDescription.h"
#include "MarkSpread.h"
#include "PageFrame.h"
#include "PagePieces.h"

#include "pixkit/Canvas.h"

#include <map>

namespace {

constexpr double kBarWidth = 33.7251282051282; // × X pixels at three times the size
constexpr double kTextRatio = 1.3;              // the bar's text is this much smaller
// Where a description starts in the bar, glyph units.
constexpr double kBesidePrevious = 1096;
constexpr double kDigitIndent = 548;
constexpr int kWideOffset = 600;
constexpr std::uint16_t kFirstDigitGlyph = 92;
constexpr std::uint16_t kLastDigitGlyph = 101;

} // namespace

DibHandle Qalora::GetTajweedVerticalBar(int height, std::uint32_t colour)
{
    if (m_marks.empty() || height <= 0)
        return nullptr;
    std::vector<qalora::SpreadMark> spread;
    for (const DrawnMark& m : m_marks)
        spread.push_back({m.length, m.baseline});
    qalora::spreadMarks(spread);

    // The tajweed bar of every page that the marks come from.
    std::map<int, QDFPageTree> pages;
    for (const DrawnMark& m : m_marks) {
        if (pages.count(m.page))
            continue;
        auto tree = readPageTree(m.page);
        if (!tree || !qalora::tajweedBarBlock(*tree))
            sm_PagesFile->corrupt("page " + std::to_string(m.page) + " has no tajweed bar");
        pages.emplace(m.page, std::move(*tree));
    }

    const double X = m_flowScale;
    const int width = std::max(1, static_cast<int>(qalora::roundHalf(X * kBarWidth)));
    DibHandle dib = allocateDrawing(width, 3 * height);
    if (!dib)
        return nullptr;
    {
        Canvas canvas(*dib, m_fonts);
        canvas.fill({0, 0, dib->width(), dib->height()}, colour);
        qalora::GlyphPainter painter(canvas, sm_QDFFormatPages, sm_FontList, X / kTextRatio, {1, 0xFFFF, 0xFFFF});
        painter.useColours(sm_Colors);
        bool havePrevious = false;
        double previousBaseline = 0;
        for (std::size_t i = m_marks.size(); i-- > 0;) {
            const DrawnMark& m = m_marks[i];
            const double baseline = spread[i].baseline;
            const MarkRecord_& record = sm_MarkBar[static_cast<std::size_t>(m.page - 1)][static_cast<std::size_t>(m.mark)];
            const auto glyphs = qalora::markDescription(*qalora::tajweedBarBlock(pages.at(m.page)), record, m.page, m.mark);
            const QDFGlyph_& lead = *glyphs.front();
            double offset = 0;
            if (havePrevious && baseline == previousBaseline && lead.dx < kWideOffset)
                offset = kBesidePrevious;
            else if (m.length != 2 && lead.index >= kFirstDigitGlyph && lead.index <= kLastDigitGlyph)
                offset = kDigitIndent;
            else if (m.length == 2 && (!havePrevious || baseline != previousBaseline) && lead.dx > kWideOffset)
                offset = -lead.dx;
            // The painter's scale is the bar text's: the line's place is not.
            for (const QDFGlyph_* glyph : glyphs)
                painter.drawGlyph(*glyph, offset + glyph->dx, baseline * kTextRatio + glyph->dy, 0, 3 * m_flowTop);
            havePrevious = true;
            previousBaseline = baseline;
        }
    }
    return CPixkit::AntiAliasImage2(*dib, 3, 4, 0, nullptr);
}
