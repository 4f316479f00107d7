// Sections, ayas and the drawn page: where an aya begins, which section lies
// under a point, where a run of sections lies, and whether a text occurs in
// an aya.

#include "qalora/Qalora.h"

#include "qalora/PageGeometry.h"

#include "PageFrame.h"
#include "SpellingSearch.h"
#include "WordFlow.h"

#include <cmath>

namespace {

// The layout of the text (pages 3-604), and of the opening pages' frame.
using geometry::kLinePitch;
using geometry::kOpeningFirstLine;
using geometry::kOpeningPage1Extra;
using geometry::kOpeningPitch;
using geometry::kOpeningTop;
constexpr double kTextWidthUnits = geometry::kBlockWidth / 750.0; // scale units
constexpr double kLinePitchPixels = kLinePitch / 50.0;            // × S
constexpr double kOpeningPitchPixels = 45.1; // × S
// Pages 1 and 2: moving from line v to v + 1, the left end of line v and the
// right inset of line v + 1, × S, for v = 5 … 10.
constexpr double kOpeningLeftEnds[6] = {128.6, 76.8, 62.4, 52.8, 62.4, 96};
constexpr double kOpeningRightInsets[2][6] = {{76.8, 62.4, 52.8, 62.4, 96, 153.6}, {76.8, 62.4, 52.8, 62.4, 96, 139.2}};

// The scale, margins and text width of the last drawn page.
struct DrawnFrame {
    // G is the scale of the whole page and S that of the text inside its margins; textWidth is in
    // pixels and includes the margins.
    double G;
    double S;
    long textWidth;
    long mx;
    long my;
};

// From page 3 on, a margin of 0.025 of the width on either side leaves 0.95 for the text. A width
// of 1000 gives mx 25 and my 12, as the halving drops the fraction.
DrawnFrame drawnFrame(double G, int page)
{
    const long width = qalora::roundHalf(G * kTextWidthUnits);
    if (page < 3)
        return {G, G, width, 0, 0};
    const long mx = qalora::roundHalf(width * 0.025);
    return {G, 0.95 * G, width, mx, mx / 2};
}

long floorDiv(long a, long b)
{
    return static_cast<long>(std::floor(static_cast<double>(a) / static_cast<double>(b)));
}

} // namespace

// The table leads from the aya to the section it begins with. Page and line are stored from 0 and
// returned from 1.
void Qalora::getIyaInfo(short sura, short aya, short* page, short* line)
{
    const WaqfRecord_& w = sm_WaqfRecords[static_cast<std::size_t>(sm_IyaTabel[static_cast<std::size_t>(flatAya(sura, aya))])];
    *page = static_cast<short>(w.page + 1);
    *line = static_cast<short>(w.firstLine + 1);
}

short Qalora::getFirstSectionId(short page)
{
    return sm_PgId[static_cast<std::size_t>(page - 1)];
}

// Works on the areas of a one-aya image once getSectionPosition has rebased them, and on the
// stored hit records for a drawn page; in other layouts nothing is hit. The outputs are written
// only when it returns true.
bool Qalora::hitTest(short page, long x, long y, short* section, bool* flag) const
{
    if (m_layout == EngineLayout::RebasedOneAya) {
        // Each area owns one output line above its bottom.
        const long pitch = qalora::roundHalf(m_pageScale * qalora::kFlowLinePitch / 150);
        // y grows downwards: with a bottom of 200 and a pitch of 60, the rows 141 to 200 belong to
        // the area.
        for (const AyaArea& a : m_areas)
            if (a.leftX <= x && x <= a.rightX && a.bottom - y >= 0 && a.bottom - y < pitch) {
                *section = a.section;
                *flag = false;
                return true;
            }
        return false;
    }
    if (m_layout != EngineLayout::Page || page < 1 || page > qdf::kPages)
        return false;
    const DrawnFrame f = drawnFrame(m_pageScale, page);
    // Takes the pixel back to layout units, the reverse of the S × 0.02 in getSectionPosition.
    // With my 12 and S 2, y = 112 gives 2500.
    const long Y = static_cast<long>(std::floor((y - f.my) * 50 / f.S + 0.5));
    long line = 0;
    if (page <= 2)
        line = floorDiv(Y - kOpeningTop - (page == 1 ? kOpeningPage1Extra : 0), kOpeningPitch) + kOpeningFirstLine;
    else
        line = floorDiv(Y, kLinePitch);
    if (line < 0 || line >= qdf::kLinesPerPage)
        return false;
    const long X = static_cast<long>(std::floor((x - f.mx) * 50 / f.S + 0.5));
    // The lines of all pages stand in one list, kLinesPerPage to a page. Both edges of a record
    // are excluded, so a point exactly on an edge does not hit it.
    for (const HitRecord_& h : sm_SensitiveLines[static_cast<std::size_t>((page - 1) * qdf::kLinesPerPage + line)].hits) {
        if (h.left < X && X < h.right) {
            *section = h.section;
            *flag = h.flag != 0;
            return true;
        }
    }
    return false;
}

// Gathers one span per output line. Joining sections on a line compares with the last span only,
// so the areas of a line must follow one another in m_areas, from right to left.
bool Qalora::rebasedPosition(short first, short last, SectionPosition_* position) const
{
    short count = 0;
    for (const AyaArea& a : m_areas) {
        if (a.section < first || a.section > last)
            continue;
        SectionSpan_* previous = count > 0 ? &position->spans[count - 1] : nullptr;
        if (previous && previous->baseline == a.bottom) {
            previous->leftX = a.leftX; // the next section on the same line
            continue;
        }
        // Lines beyond kMaxSpans are left out, and the call still succeeds with the spans it has.
        if (count == SectionPosition_::kMaxSpans)
            break;
        position->spans[count++] = {a.rightX, a.bottom, a.leftX, a.bottom};
    }
    position->count = count;
    position->page = m_areaPage;
    return count > 0;
}

// After a one-aya image the first call must pass `rebase`; it changes m_areas and the layout for
// later calls and for hitTest. On a drawn page the spans are computed from the section records and
// the page's scale.
bool Qalora::getSectionPosition(short first, short last, SectionPosition_* position, bool rebase)
{
    if (m_layout == EngineLayout::OneAya) {
        if (!rebase)
            return false;
        m_layout = EngineLayout::RebasedOneAya;
        std::vector<AyaArea> merged;
        for (const AyaArea& a : m_areas) {
            // Neighbouring areas of one section on one line become a single area: the right end of
            // the first stays and the left end moves to that of the latest.
            if (!merged.empty() && merged.back().section == a.section && merged.back().bottom == a.bottom)
                merged.back().leftX = a.leftX;
            else
                merged.push_back(a);
        }
        // The areas number their sections from the start of the aya, so `first` must be the aya's
        // first section: with 100, area section 2 becomes 102. The layout set above keeps this
        // from being added twice.
        for (AyaArea& a : merged)
            a.section = static_cast<short>(a.section + first);
        m_areas = std::move(merged);
    }
    if (m_layout == EngineLayout::RebasedOneAya)
        return rebasedPosition(first, last, position);
    if (first < 0 || last < first || last >= qdf::kSections)
        return false;
    const WaqfRecord_& a = sm_WaqfRecords[static_cast<std::size_t>(first)];
    const WaqfRecord_& b = sm_WaqfRecords[static_cast<std::size_t>(last)];
    const int page = a.page + 1;
    const DrawnFrame f = drawnFrame(m_pageScale, page);
    const double S = f.S;
    position->page = static_cast<short>(page);
    // One span for each line from the start of the first section to the end of the last. The page
    // is taken from the first section alone, so both should lie on it.
    position->count = static_cast<short>(std::max(1, b.lastLine - a.firstLine + 1));
    SectionSpan_* spans = position->spans;
    spans[0].rightX = static_cast<std::int32_t>(f.mx + qalora::roundHalf(S * a.startX * 0.02));
    spans[0].baseline = static_cast<std::int32_t>(f.my + qalora::roundHalf(S * a.y * 0.02));
    spans[0].leftX = static_cast<std::int32_t>(f.mx);
    for (int i = 1; i < position->count; ++i) {
        SectionSpan_& s = spans[i];
        SectionSpan_& previous = spans[i - 1];
        if (page >= 3) {
            s.rightX = static_cast<std::int32_t>(f.textWidth - f.mx);
            s.baseline = previous.baseline + static_cast<std::int32_t>(qalora::roundHalf(S * kLinePitchPixels));
            s.leftX = static_cast<std::int32_t>(f.mx);
            continue;
        }
        // The opening frame narrows from line to line.
        const int v = a.firstLine + i - 1 - kOpeningFirstLine;
        // From line kOpeningFirstLine to the next, v is 0: on page 1 the upper line then ends at S
        // × 128.6 and the lower one begins S × 76.8 in from the right.
        if (v >= 0 && v < 6) {
            previous.leftX = static_cast<std::int32_t>(qalora::roundHalf(S * kOpeningLeftEnds[v]));
            s.rightX = static_cast<std::int32_t>(f.textWidth - qalora::roundHalf(S * kOpeningRightInsets[page - 1][v]));
        } else {
            s.rightX = static_cast<std::int32_t>(f.textWidth);
        }
        s.baseline = previous.baseline + static_cast<std::int32_t>(qalora::roundHalf(S * kOpeningPitchPixels));
        s.leftX = 0;
    }
    SectionSpan_& lastSpan = spans[position->count - 1];
    // Until here leftX holds the left margin, or 0 on the opening pages, and endX is measured from
    // there. This has to follow the loop, which sets leftX anew for each further line.
    lastSpan.leftX += static_cast<std::int32_t>(qalora::roundHalf(S * b.endX * 0.02));
    for (int i = 0; i < position->count; ++i)
        spans[i].baseline2 = spans[i].baseline;
    return true;
}

// Searches the glossary's text first and the ordinary spelling only when that finds nothing. The
// word position is written only on success.
bool Qalora::isTextInIya(long sura, short aya, const char* text, unsigned char options, short* wordIndex,
                         short* wordCount) const
{
    const QuranGlossary* glossary = sm_Glossary.get();
    // A partial page file has no search before sura 78.
    if (!glossary || !text || (sm_PageOffset != 0 && sura < 78))
        return false;
    const std::string_view ayaText = glossary->ayaView(static_cast<int>(sura), aya);
    if (ayaText.empty())
        return false;
    // The compiled pattern is kept between calls, so looking for one text in many ayas compiles it
    // once. The options are compared too, since the pattern is built from both.
    if (!m_pattern || m_pattern->text() != text || m_pattern->options() != options)
        m_pattern = std::make_unique<qalora::SearchPattern>(text, options);
    qalora::TextMatch m = qalora::findInAya(ayaText, *m_pattern);
    if (!m.found && sm_Spelling && !m_pattern->spelledWords().empty())
        m = qalora::findSpelled(sm_Spelling->ayaWords(static_cast<int>(sura), aya), m_pattern->spelledWords(),
                              m_pattern->spelledLetters(), options);
    if (!m.found)
        return false;
    *wordIndex = m.wordIndex;
    *wordCount = m.wordCount;
    return true;
}
