// Runs of mushaf words re-flowed to a chosen width: ayas, sections, the
// basmala and any word run, with a red highlight of some words; and the
// one-aya layout of a page drawing.

#include "qalora/Qalora.h"

#include "DataFile.h"
#include "GlyphPainter.h"
#include "PageFrame.h"
#include "PagePieces.h"
#include "WordFlow.h"

#include "pixkit/Canvas.h"

namespace {

// The drawing scale X of a run drawn at size h is h × this.
constexpr double kScalePerSize = 0.006855127346618329;
// An area's bottom lies this far below its output baseline, glyph units.
constexpr std::int32_t kAreaDescent = 907;
// The low byte is red, as in the engine's other 0x00BBGGRR colours.
constexpr std::uint32_t kHighlight = 0x000000FF; // RGB(255, 0, 0)
// The last word of the opening basmala, 1-based.
constexpr int kBasmalaWords = 4;

// Says whether a sura's first section opens with a basmala line that belowBasmala can step over.
// Suras 1 and 9 keep their start as it is.
bool suraHasBasmala(int sura)
{
    return sura != 1 && sura != 9;
}

// Subtracts the flat index of the sura's first aya from that of the next sura; the last sura has
// no next head and uses kAyas. `sura` must already be in 1..kSuras, which DrawIya2 tests first in
// the same condition.
int ayaCount(int sura)
{
    const int next = sura < qdf::kSuras ? Qalora::sm_souraHead[sura] : qdf::kAyas;
    return next - Qalora::sm_souraHead[sura - 1];
}

// How a run is drawn: at three times the final size and shrunk by three, at
// twice the size and shrunk by two when memory is short, or at the size.
struct DrawMode {
    // divisor × factor is 3 in each mode (1 × 3, 1.5 × 2, 3 × 1), so the finished image has the
    // same scale whichever mode drew it. A new mode must keep that product.
    double divisor = 1;   // from the layout's three-times pixels to the drawing's
    int topOffset = 60;   // drawing pixels above the first line's origin
    unsigned factor = 3;  // of the shrink, 1 for none
    unsigned kernel = 4;
};
constexpr DrawMode kLarge{1, 60, 3, 4};
constexpr DrawMode kReduced{1.5, 60, 2, 3};
constexpr DrawMode kDirect{3, 20, 1, 0};

} // namespace

// Section records count pages, lines and words from 0, a WordPosition counts from 1; hence the
// three increments, here and in runEnd.
Qalora::WordPosition Qalora::runStart(int section)
{
    const WaqfRecord_& w = sm_WaqfRecords[static_cast<std::size_t>(section)];
    return {w.page + 1, w.firstLine + 1, w.firstWord + 1};
}

Qalora::WordPosition Qalora::runEnd(int section)
{
    const WaqfRecord_& w = sm_WaqfRecords[static_cast<std::size_t>(section)];
    return {w.page + 1, w.lastLine + 1, w.lastWord + 1};
}

Qalora::WordPosition Qalora::belowBasmala(WordPosition start)
{
    if (start.line < qdf::kLinesPerPage)
        return {start.page, start.line + 1, 1};
    return {start.page + 1, 1, 1};
}

// On failure, frees the cached footer bitmaps and tries once more. Pointers got earlier from
// GetMasterFooter end with those bitmaps. A second failure returns null, and DrawWords2 then tries
// a smaller mode.
DibHandle Qalora::allocateDrawing(int width, int height)
{
    DibHandle dib = CPixkit::Px_CreateDib(width, height, nullptr, nullptr, 24, 0);
    if (!dib) {
        // The footers are drawn again when next asked for.
        for (CachedFooter& f : m_footers)
            f = {};
        dib = CPixkit::Px_CreateDib(width, height, nullptr, nullptr, 24, 0);
    }
    return dib;
}

// Gathers the run's source lines, flows their words at three times the width, paints them in the
// mode that memory allows and shrinks the result. Positions are 1-based and inclusive. Returns
// null for a bad page range or size, an unreadable page, an empty run or no memory.
DibHandle Qalora::DrawWords2(WordPosition first, WordPosition last, const PageStyle& style, short* skip, short* count,
                             RunImage image)
{
    const bool oneAyaImage = image == RunImage::OneAya;
    // Cleared before the first return, so a failed call leaves no marks of an earlier drawing. The
    // areas belong to the one-aya image, so other runs leave them alone.
    m_marks.clear();
    if (oneAyaImage)
        m_areas.clear();
    if (first.page < 1 || first.page - 1 < sm_PageOffset || last.page > qdf::kPages || last.page < first.page || style.width <= 0
        || style.size <= 0)
        return nullptr;
    const double X = style.size * kScalePerSize;
    if (oneAyaImage) {
        m_pageScale = X; // hit-tests and positions on the image use it
        m_areaPage = static_cast<short>(first.page);
    }

    // The source lines of the run, page by page.
    std::vector<QDFPageTree> trees;
    // Every page is read before the first part is made, because parts and flow words point into
    // these trees; the trees must stay alive and unchanged until painting ends.
    for (int page = first.page; page <= last.page; ++page) {
        auto tree = readPageTree(page);
        if (!tree)
            return nullptr;
        trees.push_back(std::move(*tree));
    }
    std::vector<qalora::FlowPart> parts;
    for (std::size_t t = 0; t < trees.size(); ++t) {
        const int page = first.page + static_cast<int>(t);
        const auto& lines = trees[t].mainText().lines;
        const int fromLine = page == first.page ? first.line - 1 : 0;
        // Clamped to the lines the page really has, so a position past its end cannot index
        // outside `lines`.
        const int toLine = std::min(page == last.page ? last.line - 1 : qdf::kLinesPerPage, static_cast<int>(lines.size()) - 1);
        for (int l = std::max(0, fromLine); l <= toLine; ++l) {
            const int words = static_cast<int>(lines[static_cast<std::size_t>(l)].words.size());
            const int from = page == first.page && l == fromLine ? first.word - 1 : 0;
            // The last word cuts only the line it names. If last.line is 9 on a page of 8 lines,
            // toLine stops at index 7, which is not 8, and that line is taken to its end.
            const int to = page == last.page && l == toLine && l == last.line - 1 ? std::min(last.word - 1, words - 1) : words - 1;
            // An empty line gives to = -1 and is left out, as is a first word beyond the end of
            // its line.
            if (std::max(0, from) <= to)
                parts.push_back({page, l, &lines[static_cast<std::size_t>(l)], std::max(0, from), to});
        }
    }
    // The code below takes flow.lines.back() and parts.back(), so an empty run has to stop here.
    if (parts.empty())
        return nullptr;
    // The layout is three times the final width in every mode, so line breaks do not change when
    // memory forces a smaller drawing.
    const int layoutWidth = 3 * style.width;
    const auto& firstLines = trees.front().mainText().lines;
    // X × 0.02 turns glyph units into layout pixels: a final pixel is X / 150 per unit, and three
    // times that is X / 50.
    const qalora::WordFlow flow =
        qalora::flowWords(parts, {layoutWidth, X * 0.02, firstLines.empty() ? 0 : firstLines.front().line.baseline});
    std::vector<long> shift;
    for (const qalora::FlowLine& line : flow.lines)
        shift.push_back(style.centreLines ? line.leftover / 2 : 0);

    // The drawing, and where its memory runs short a smaller one.
    const QDFLine_& lastLine = parts.back().tree->line;
    // Height in layout pixels down to the lower extent of the last source line, and at least 1 so
    // that the bitmap is never empty.
    const long bottom = std::max(1L, qalora::roundHalf((flow.lines.back().baseline + lastLine.extent2 - lastLine.baseline) * X * 0.02));
    DrawMode mode = style.antiAlias ? kLarge : kDirect;
    // For bottom = 300 the heights are 360, 260 and 120 pixels, which shrink by 3, 2 and 1 to 120,
    // 130 and 120.
    auto drawHeight = [&](const DrawMode& m) { return static_cast<int>(qalora::roundHalf(bottom / m.divisor)) + m.topOffset; };
    auto drawWidth = [&](const DrawMode& m) { return static_cast<int>(qalora::roundHalf(layoutWidth / m.divisor)); };
    DibHandle dib = allocateDrawing(drawWidth(mode), drawHeight(mode));
    if (!dib && style.antiAlias) {
        mode = kReduced;
        dib = allocateDrawing(drawWidth(mode), drawHeight(mode));
    }
    if (!dib)
        return nullptr;
    // The top margin after the shrink: 60 / 3 = 20, 60 / 2 = 30 or 20 / 1 = 20. The areas below
    // add it, so they follow the text in each mode.
    const int finalTop = static_cast<int>(mode.topOffset / (mode.factor == 1 ? 1 : mode.factor));
    m_flowScale = X;
    m_flowTop = finalTop;

    const qalora::InkTables inks = qalora::inkTables(style.ink);
    // As long as the normal table, so every colour index a glyph may use finds red.
    const std::vector<std::uint32_t> red(inks.normal.size(), kHighlight);
    const bool highlight = skip && count;
    {
        // This scope ends the canvas before the bitmap is shrunk or handed back.
        Canvas canvas(*dib, m_fonts);
        canvas.fill({0, 0, dib->width(), dib->height()}, style.background);
        qalora::GlyphPainter painter(canvas, sm_QDFFormatPages, sm_FontList, X / mode.divisor,
                                     {style.level, static_cast<std::uint16_t>(style.markFilter),
                                      static_cast<std::uint16_t>(style.colourFilter)});
        for (const qalora::FlowWord& w : flow.words) {
            bool inRed = false;
            if (highlight) {
                // Counts down in the caller's own variables, so a highlight can carry on into a
                // following call. With skip 2 and count 3, words 1 and 2 are normal, 3 to 5 red,
                // and both end at 0.
                if (*skip > 0)
                    --*skip;
                else if (*count > 0) {
                    --*count;
                    inRed = true;
                }
            }
            painter.useColours(inRed ? red : inks.normal);
            const std::int32_t baseline = flow.lines[static_cast<std::size_t>(w.outputLine)].baseline;
            // Centring moves a line left by half its leftover, scaled from layout to drawing
            // pixels. The areas subtract the same shift.
            const int offsetX = -static_cast<int>(qalora::roundHalf(shift[static_cast<std::size_t>(w.outputLine)] / mode.divisor));
            if (style.words)
                painter.drawWordAt(*w.word, w.x, baseline, offsetX, mode.topOffset);

            // Looked up even when style.words is off, so marks are recorded without painted text.
            // The key is 1-based; the value is a 1-based record number, 0 meaning no mark.
            const std::uint8_t value = sm_WordMarks.find(WordMarkMap::key(w.page, w.line + 1, w.index + 1));
            const auto& bar = sm_MarkBar[static_cast<std::size_t>(w.page - 1)];
            if (value != 0 && value - 1 < static_cast<int>(bar.size())) {
                const MarkRecord_& r = bar[static_cast<std::size_t>(value - 1)];
                m_marks.push_back({w.page, value - 1, static_cast<double>(baseline), r.lastGlyph - r.firstGlyph + 1});
            }
        }
    }

    if (oneAyaImage) {
        // One area a section a line: a word that ends a section closes its
        // area, and the next word opens the next section's.
        short counter = 0;
        bool open = false;
        int areaLine = -1;
        const double unit = X * 0.02;
        for (const qalora::FlowWord& w : flow.words) {
            const double s = static_cast<double>(shift[static_cast<std::size_t>(w.outputLine)]);
            const auto left = static_cast<std::int32_t>(qalora::roundHalf((w.x * unit - s) / 3));
            // A section that wraps gets one area on each line it touches, all with the same
            // counter.
            if (!open || areaLine != w.outputLine) {
                const std::int32_t base = flow.lines[static_cast<std::size_t>(w.outputLine)].baseline;
                // Words run from right to left, so the first word fixes the area's right edge and
                // each later one moves leftX further left. Dividing by 3 takes layout pixels to
                // final ones.
                m_areas.push_back({static_cast<std::int32_t>(qalora::roundHalf(((w.x + w.word->word.width) * unit - s) / 3)),
                                   static_cast<std::int32_t>(qalora::roundHalf((base + kAreaDescent) * X / 150)) + finalTop, left,
                                   counter});
                open = true;
                areaLine = w.outputLine;
            }
            m_areas.back().leftX = left;
            if (w.word->word.kind == qdf::kSectionEndWord) {
                ++counter;
                open = false;
            }
        }
    }
    if (mode.factor == 1)
        return dib;
    return CPixkit::AntiAliasImage(*dib, style.cancel, mode.factor, mode.kernel, 0, nullptr);
}

// Turns an aya range into a word run through the section tables. The range is tested before any
// table is indexed, and the marks are cleared here because a refused call never reaches
// DrawWords2.
DibHandle Qalora::DrawIya2(short sura, short firstAya, short lastAya, const PageStyle& style, bool withoutBasmala,
                           short* skip, short* count, RunImage image)
{
    if (sura < 1 || sura > qdf::kSuras || firstAya < 1 || lastAya < firstAya || lastAya > ayaCount(sura)) {
        m_marks.clear();
        return nullptr;
    }
    WordPosition start = runStart(sm_IyaTabel[static_cast<std::size_t>(flatAya(sura, firstAya))]);
    if (withoutBasmala && firstAya == 1 && suraHasBasmala(sura))
        start = belowBasmala(start);
    // The run ends before the next section that starts an aya.
    int end = sm_IyaTabel[static_cast<std::size_t>(flatAya(sura, lastAya))] + 1;
    // Sections with ayaStart 0 continue the aya before them. If the last aya starts at section 10
    // and 11 and 12 continue it, `end` stops at 13 and the run ends with 12.
    while (end < qdf::kSections && sm_WaqfRecords[static_cast<std::size_t>(end)].ayaStart == 0)
        ++end;
    return DrawWords2(start, runEnd(end - 1), style, skip, count, image);
}

// firstHighlighted is 0-based, so it equals the number of words to skip. The countdown works on
// local copies; a negative start or a count below 1 turns the highlight off.
DibHandle Qalora::DrawIya(short sura, short firstAya, short lastAya, const PageStyle& style, bool withoutBasmala,
                          short firstHighlighted, short highlightedCount)
{
    short skip = firstHighlighted;
    short count = highlightedCount;
    const bool highlight = firstHighlighted >= 0 && highlightedCount > 0;
    return DrawIya2(sura, firstAya, lastAya, style, withoutBasmala, highlight ? &skip : nullptr, highlight ? &count : nullptr);
}

DibHandle Qalora::DrawWords(short firstPage, short firstLine, short firstWord, short lastPage, short lastLine, short lastWord,
                            const PageStyle& style, short* skip, short* count)
{
    return DrawWords2({firstPage, firstLine, firstWord}, {lastPage, lastLine, lastWord}, style, skip, count);
}

DibHandle Qalora::DrawSection(short first, short last, const PageStyle& style, DibHandle* tajweedBar)
{
    if (first < 0 || last < first || last >= qdf::kSections) {
        m_marks.clear();
        return nullptr;
    }
    WordPosition start = runStart(first);
    // Finds out whether `first` opens a sura with a basmala line, which is then left out of the
    // image.
    for (int sura = 2; sura <= qdf::kSuras; ++sura)
        if (suraHasBasmala(sura) && sm_IyaTabel[static_cast<std::size_t>(flatAya(sura, 1))] == first)
            start = belowBasmala(start);
    DibHandle image = DrawWords2(start, runEnd(last), style, nullptr, nullptr);
    // A bar already in the caller's handle is kept, and none is made when the drawing failed.
    if (image && tajweedBar && !*tajweedBar)
        *tajweedBar = GetTajweedVerticalBar(image->height(), 0x00E6EBEB); // RGB(235, 235, 230)
    return image;
}

DibHandle Qalora::DrawBasmala(const PageStyle& style)
{
    // The opening basmala, or in a partial page file the second page's.
    WordPosition start = sm_PageOffset == 0 ? runStart(0) : WordPosition{sm_PageOffset + 2, 2, 1};
    const WordPosition end{start.page, start.line, kBasmalaWords};
    return DrawWords2(start, end, style, nullptr, nullptr);
}

// GetPage comes here when its aya is not 0, passing its page argument as the sura. The OneAya
// layout set here makes getSection return null until a page is drawn again.
bool Qalora::GetAyaPage(short sura, short aya, const PageStyle& style, QDFPageShape_* shape)
{
    m_layout = EngineLayout::OneAya;
    // DrawIya2 can refuse the aya before DrawWords2 clears the areas, so they are cleared here
    // too.
    m_areas.clear();
    PageStyle run = style;
    // The text size follows the image width: a width of 600 gives size 780.
    run.size = static_cast<int>(qalora::roundHalf(style.width * 1.3));
    shape->mainText = DrawIya2(sura, aya, aya, run, true, nullptr, nullptr, RunImage::OneAya);
    if (!shape->mainText)
        return false;
    shape->tajweedBar = GetTajweedVerticalBar(shape->mainText->height(), style.barColour);
    // A raised flag discards the finished pieces before any footer is drawn.
    if (style.antiAlias && style.cancel && style.cancel->load() > 0) {
        shape->mainText.reset();
        shape->tajweedBar.reset();
        return false;
    }
    getFooters(style.footerHeight, style.background, shape);
    return true;
}
