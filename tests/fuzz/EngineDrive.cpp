#include "EngineDrive.h"

#include "qalora/Qalora.h"

#include "pixkit/FileException.h"

namespace fuzz {

namespace {

constexpr int kWidth = 200;
constexpr int kHitSteps = 12;
constexpr std::uint32_t kBackground = 0xFFFFFF;

// Not anti-aliased (nor the band of getSection, which always is): the filter
// reads no data file, and under the fuzzer's instrumentation it would take
// most of each run.
PageStyle fullStyle()
{
    return {.width = kWidth, .footerHeight = 16, .ink = 0x112233, .background = kBackground, .barColour = 0xE0E0E0,
            .level = 3, .markFilter = -1, .colourFilter = -1, .antiAlias = false};
}

void hitGrid(const Qalora& engine, short page, const Dib& text)
{
    for (int i = 0; i <= kHitSteps; ++i)
        for (int j = 0; j <= kHitSteps; ++j) {
            short section = -1;
            bool flag = false;
            if (engine.hitTest(page, text.width() * j / kHitSteps, text.height() * i / kHitSteps, &section, &flag))
                require(section >= 0 && section < qdf::kSections, "a hit names a section");
        }
}

void placeSections(Qalora& engine, short first, bool rebase)
{
    SectionSpan_ spans[SectionPosition_::kMaxSpans];
    SectionPosition_ position;
    position.spans = spans;
    if (engine.getSectionPosition(first, static_cast<short>(first + 2), &position, rebase))
        require(position.count >= 0 && position.count <= SectionPosition_::kMaxSpans,
                "a run of sections has at most a page's lines");
}

void usePage(Qalora& engine, short page)
{
    const PageStyle style = fullStyle();
    QDFPageShape_ shape;
    if (!engine.GetPage(page, 0, style, &shape))
        return;
    require(shape.mainText != nullptr, "a drawn page has its main text");
    hitGrid(engine, page, *shape.mainText);
    const short first = Qalora::getFirstSectionId(page);
    placeSections(engine, first, false);
    engine.GetPosSideBar(page, kBackground, false, style.level);
    engine.GetTajweedVerticalBar(page, kBackground, false);
}

// The one-aya layout of the mushaf's last sura, which every page file holds.
void useAyaLayout(Qalora& engine)
{
    QDFPageShape_ shape;
    if (!engine.GetPage(qdf::kSuras, 1, fullStyle(), &shape))
        return;
    require(shape.mainText != nullptr, "a drawn aya has its text");
    placeSections(engine, Qalora::getFirstSectionId(qdf::kPages), true);
    hitGrid(engine, qdf::kSuras, *shape.mainText);
}

void lookUpTables()
{
    for (short sura = 1; sura <= qdf::kSuras; ++sura) {
        const int next = sura < qdf::kSuras ? Qalora::sm_souraHead[sura] : qdf::kAyas;
        for (short aya = 1; aya <= next - Qalora::sm_souraHead[sura - 1]; ++aya) {
            short page = 0;
            short line = 0;
            Qalora::getIyaInfo(sura, aya, &page, &line);
            require(page >= 1 && page <= qdf::kPages && line >= 1 && line <= qdf::kLinesPerPage,
                    "an aya begins on a line of a page");
        }
    }
    for (short page = 1; page <= qdf::kPages; ++page) {
        const short first = Qalora::getFirstSectionId(page);
        require(first >= 0 && first < qdf::kSections, "a page begins with a section");
    }
}

} // namespace

int loadEngine(const char* fileName, Input input)
{
    guiApplication();
    // The glossary has a target of its own; decoding the compiled one on
    // every load would take most of each run, and the engine loads without it.
    static const bool withoutGlossary = std::filesystem::remove(scratchFolder() / "Quran.srh");
    require(withoutGlossary, "the scratch folder held the glossary");
    putFile(fileName, input);
    try {
        Qalora engine(false, scratchFolder().string());
        lookUpTables();
        usePage(engine, static_cast<short>(Qalora::pageOffset() + 1));
        usePage(engine, qdf::kPages);
        useAyaLayout(engine);
    } catch (const FileException&) {
    }
    return 0;
}

} // namespace fuzz
