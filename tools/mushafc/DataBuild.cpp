#include "DataBuild.h"

#include "FooterLegend.h"
#include "LayoutGeometry.h"
#include "MarkBar.h"
#include "OrdinarySpelling.h"
#include "PageFurniture.h"
#include "PageNotes.h"
#include "PagePictures.h"
#include "TajweedGlyphs.h"

#include "qalora/CodePage1256.h"

#include "qindar/MushafColours.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace mushafc {

namespace {

// The engine draws these two glyph indices as their neighbours moved left;
// a font that has other glyphs there cannot be embedded as it is.
constexpr std::uint32_t kRedrawnGlyphs[] = {1322, 1333};

// The family name of the embedded mushaf font.
constexpr const char* kMushafFontFamily = "Amiri Quran";

// The glossary's byte for the mark that opens a hizb quarter.
constexpr unsigned char kQuarterMark = 0xD7;

constexpr writers::ColourOut colourOut(skins::palette::Rgb c)
{
    return {skins::palette::red(c), skins::palette::green(c), skins::palette::blue(c)};
}

// The page formats' colours, as the marks windows draw them too.
const std::vector<writers::ColourOut> kColours = [] {
    std::vector<writers::ColourOut> colours;
    for (const skins::palette::Rgb c : skins::palette::kMushafColours)
        colours.push_back(colourOut(c));
    return colours;
}();
static_assert(std::size(skins::palette::kMushafColours) == kPageFormatCount);

// The side bar's colours, after those of the text formats: the sura and
// juz in the skin's teal, the quarters' marks in its gold.
const writers::ColourOut kSideBarColours[] = {colourOut(skins::palette::kTeal), colourOut(skins::palette::kGoldInk)};

// Where a word stands in the layout.
struct WordPlace {
    int page = 0; // 1-based
    int line = 0; // 0-based
    int index = 0; // in its line
    std::int32_t x = 0;
    std::int32_t width = 0;
};

std::int16_t toGlyphUnits(std::int32_t fontUnits, double k)
{
    return static_cast<std::int16_t>(std::lround(fontUnits * k));
}

writers::WordOut wordRecord(const MushafWord& w, const PlacedWord& placed, double k, int scale, const WordMarks* marks)
{
    writers::WordOut out;
    out.text = toCodePage1256(w.text);
    out.x = static_cast<std::int16_t>(placed.x);
    out.width = static_cast<std::int16_t>(placed.width);
    for (const WordGlyph& g : w.glyphs) {
        for (std::uint32_t redrawn : kRedrawnGlyphs)
            if (g.id == redrawn)
                throw SourceError("glyph " + std::to_string(g.id) + " would be drawn as another glyph");
        out.glyphs.push_back({static_cast<std::uint16_t>(g.id), toGlyphUnits(g.x, k), toGlyphUnits(g.y, k),
                              static_cast<std::uint8_t>(scale * kPageFormatCount + g.format), g.cls});
    }
    // The tajweed marks: the marked glyphs again, over themselves, in the
    // colours of their rules.
    if (marks)
        for (const WordGlyph& g : w.glyphs)
            if (const auto mark = marks->find(g.cluster); mark != marks->end())
                out.glyphs.push_back({static_cast<std::uint16_t>(g.id), toGlyphUnits(g.x, k), toGlyphUnits(g.y, k),
                                      static_cast<std::uint8_t>(scale * kPageFormatCount + tajweedFormat(mark->second)),
                                      mark->second});
    return out;
}

// The sura at the top of a page, its juz, and the quarters that start on
// it with their lines.
PagePosition positionOf(const BuildInput& in, const std::vector<int>& suraStarts, const LaidPage& page)
{
    PagePosition at;
    const std::vector<int>& quarters = *in.quarterStarts;
    bool top = true;
    for (std::size_t l = 0; l < page.lines.size(); ++l) {
        const LaidLine& line = page.lines[l];
        if (line.kind != LineKind::Text)
            continue;
        for (const PlacedWord& placed : line.words) {
            const MushafWord& w = *placed.word;
            const int flat = suraStarts[static_cast<std::size_t>(w.sura - 1)] + w.aya - 1;
            if (top) {
                at.sura = w.sura;
                const auto q = std::upper_bound(quarters.begin(), quarters.end(), flat) - quarters.begin() - 1;
                at.juz = static_cast<int>(std::max<long>(0, q) / 8 + 1);
                top = false;
            }
            // The quarter that this aya opens, at the line of its first word.
            if (w.wordInAya == 1 && std::binary_search(quarters.begin(), quarters.end(), flat)) {
                const auto q = std::lower_bound(quarters.begin(), quarters.end(), flat) - quarters.begin();
                at.quarters.emplace_back(static_cast<int>(q), static_cast<int>(l));
            }
        }
    }
    return at;
}

} // namespace

BuildInput buildInputFor(const LaidMushaf& mushaf, const std::vector<Section>& sections, const std::string& fontPath)
{
    BuildInput build;
    build.source = &mushaf.text;
    build.ayas = &mushaf.ayas;
    build.pages = &mushaf.pages;
    build.sections = &sections;
    build.quarterStarts = &mushaf.starts.quarters;
    build.furniture = &mushaf.furniture;
    build.suraHeaders = &mushaf.headers;
    build.spaceWidth = mushaf.layout.spaceWidth;
    build.baseScale = mushaf.layout.baseScale;
    build.unitsPerEm = mushaf.shaper->unitsPerEm();
    build.fontFamily = kMushafFontFamily;
    std::ifstream in(fontPath, std::ios::binary);
    if (!in)
        throw SourceError(fontPath + ": the mushaf font cannot be read");
    build.font.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return build;
}

CompiledFolder buildFolder(const BuildInput& in)
{
    CompiledFolder out;
    out.resources.fonts = {{in.fontFamily, in.font}};
    out.resources.colours = kColours;
    const std::int32_t panelWidth = headerPanelWidth(*in.suraHeaders, in.baseScale);
    out.resources.images = pagePictures(panelWidth);
    out.resources.colours.insert(out.resources.colours.end(), std::begin(kSideBarColours), std::end(kSideBarColours));
    // One set of formats for each text size. Size is in tenths of a point at
    // scale 1: pixel height = size × S ÷ 7.5, and an em of E glyph units is
    // E × S ÷ 50 pixels.
    for (int scale = 0; scale < kPageScaleCount; ++scale) {
        const auto size = static_cast<std::int16_t>(std::lround(in.unitsPerEm * in.baseScale * kPageScales[scale] * 0.15));
        for (std::uint8_t f = 0; f < kPageFormatCount; ++f) {
            if (scale == 0)
                out.resources.formats.push_back({0, size, 0, f});
            out.pages.formats.push_back({0, size, 0, f});
        }
    }

    const std::map<const MushafWord*, WordMarks> overlays = tajweedOverlays(*in.ayas);
    std::vector<std::vector<MarkRecord_>> markBars(qdf::kPages);
    std::vector<writers::WordMark> wordMarks;

    // The flat number of each sura's first aya.
    std::vector<int> suraStarts;
    for (std::size_t a = 0; a < in.ayas->size(); ++a)
        if ((*in.ayas)[a].aya == 1)
            suraStarts.push_back(static_cast<int>(a));

    // The side bar's two formats follow those of the text.
    const SideBarFormats sideFormats{static_cast<std::uint8_t>(out.pages.formats.size()),
                                     static_cast<std::uint8_t>(out.pages.formats.size() + 1), in.unitsPerEm};
    out.pages.formats.push_back({0, static_cast<std::int16_t>(kSideBarNameEm * 0.15), 0, kPageFormatCount});
    out.pages.formats.push_back({0, static_cast<std::int16_t>(kSideBarPartEm * 0.15), 0, kPageFormatCount + 1});
    // The footers' legend, in formats of the resource file after those of
    // the text: each entry's name in the colour it names, then what they
    // say, in ink.
    const auto legendFormats = static_cast<std::uint8_t>(out.resources.formats.size());
    for (const LegendEntry& entry : kLegend)
        out.resources.formats.push_back({0, static_cast<std::int16_t>(kNoteNameEm * 0.15), 0, entry.format});
    const auto legendSays = static_cast<std::uint8_t>(out.resources.formats.size());
    out.resources.formats.push_back({0, static_cast<std::int16_t>(kNoteSaysEm * 0.15), 0, kTextFormat});
    for (std::size_t e = 0; e < in.furniture->legend.size(); ++e)
        out.resources.footers.push_back(noteBlock(in.furniture->legend[e], static_cast<std::uint8_t>(legendFormats + e), legendSays,
                                                  in.spaceWidth, in.unitsPerEm));

    // The tajweed bar's names, in the colours of their marks.
    const auto barFormats = static_cast<std::uint8_t>(out.pages.formats.size());
    for (std::uint8_t cls = 41; cls <= 54; ++cls)
        out.pages.formats.push_back({0, static_cast<std::int16_t>(kMarkNameEm * 0.15), 0, tajweedFormat(cls)});
    // A page's own notes: their names in the side bar's teal, what they say in ink.
    const auto noteName = static_cast<std::uint8_t>(out.pages.formats.size());
    out.pages.formats.push_back({0, static_cast<std::int16_t>(kNoteNameEm * 0.15), 0, kPageFormatCount});
    const auto noteSays = static_cast<std::uint8_t>(out.pages.formats.size());
    out.pages.formats.push_back({0, static_cast<std::int16_t>(kNoteSaysEm * 0.15), 0, kTextFormat});

    // Word places, keyed by the word's object, and the words of each sura's
    // basmala line.
    std::map<const MushafWord*, WordPlace> places;
    std::map<int, std::vector<WordPlace>> basmalaLines;
    std::int16_t spreadKind = 1;
    for (const LaidPage& page : *in.pages) {
        writers::PageOut p;
        writers::BlockOut main;
        main.width = geometry::kBlockWidth;
        main.height = geometry::kBlockHeight;
        for (int l = 0; l < qdf::kLinesPerPage; ++l) {
            const LaidLine& line = page.lines[static_cast<std::size_t>(l)];
            writers::LineOut lo;
            lo.baseline = geometry::baseline(page.page, l);
            lo.extent1 = lo.baseline - geometry::kBaselineInBand;
            lo.extent2 = lo.baseline + geometry::kLineDescent;
            for (std::size_t w = 0; w < line.words.size(); ++w) {
                const PlacedWord& placed = line.words[w];
                const auto marks = overlays.find(placed.word);
                lo.words.push_back(wordRecord(placed.shape(), placed, page.k, page.scale, marks == overlays.end() ? nullptr : &marks->second));
                const WordPlace place{page.page, l, static_cast<int>(w), placed.x, placed.width};
                if (line.kind == LineKind::Text)
                    places[placed.word] = place;
                else if (line.kind == LineKind::Basmala)
                    basmalaLines[line.sura].push_back(place);
            }
            main.lines.push_back(std::move(lo));
        }
        p.blocks.push_back(std::move(main));
        for (writers::BlockOut& block : pictureBlocks(page, panelWidth))
            p.blocks.push_back(std::move(block));
        for (writers::BlockOut& block : sideBarBlocks(page.page, positionOf(in, suraStarts, page), *in.furniture, sideFormats))
            p.blocks.push_back(std::move(block));
        // Every page from 3 on has a tajweed bar beside its text, naming
        // the marks of each line.
        if (page.page >= 3) {
            PageMarks marks = pageMarks(page, overlays, in.furniture->markNames, barFormats, in.unitsPerEm);
            p.blocks.push_back(std::move(marks.bar));
            markBars[static_cast<std::size_t>(page.page - 1)] = std::move(marks.records);
            wordMarks.insert(wordMarks.end(), marks.wordMarks.begin(), marks.wordMarks.end());
        }
        // A spread shows the footers of its odd page, which comes first:
        // that page's own footer holds the notes of both pages, and the kind
        // of both is chosen by the legend entries of both.
        if (page.page % 2 == 1) {
            const std::size_t odd = static_cast<std::size_t>(page.page - 1);
            std::vector<const Note*> notes;
            LegendSet present;
            for (std::size_t s = odd; s < std::min(odd + 2, in.pages->size()); ++s) {
                for (std::size_t rule : notesOnPage((*in.pages)[s]))
                    if (const Note* note = &in.furniture->notes.at(rule); std::find(notes.begin(), notes.end(), note) == notes.end())
                        notes.push_back(note);
                present |= legendOnPage((*in.pages)[s], overlays);
            }
            if (!notes.empty())
                p.blocks.push_back(noteBlock(joinNotes(notes, in.furniture->joints), noteName, noteSays, in.spaceWidth, in.unitsPerEm));
            spreadKind = static_cast<std::int16_t>(pageKind(present, !notes.empty()));
        }
        p.kind = spreadKind;
        out.pages.pages.push_back(std::move(p));
    }

    // Sections, and the word kind that marks each section's last word.
    const std::vector<MushafAya>& ayas = *in.ayas;
    out.ayaSections.assign(qdf::kAyas, -1);
    out.pageSections.assign(qdf::kPages, -1);
    out.hitLines.resize(qdf::kPageLines);
    const auto halfGap = static_cast<std::int32_t>(in.spaceWidth * in.baseScale / 2);
    for (std::size_t s = 0; s < in.sections->size(); ++s) {
        const Section& section = (*in.sections)[s];
        const MushafAya& aya = ayas[static_cast<std::size_t>(section.flatAya)];
        // The basmala line above an aya 1 belongs to the aya's first section.
        const auto basmala = section.firstWord == 0 && aya.aya == 1 ? basmalaLines.find(aya.sura) : basmalaLines.end();
        std::vector<WordPlace> sectionPlaces = basmala != basmalaLines.end() ? basmala->second : std::vector<WordPlace>{};
        for (int wi = section.firstWord; wi <= section.lastWord; ++wi)
            sectionPlaces.push_back(places.at(&aya.words[static_cast<std::size_t>(wi)]));
        const WordPlace first = sectionPlaces.front();
        const WordPlace last = sectionPlaces.back();
        WaqfRecord_ w;
        w.page = static_cast<std::int16_t>(first.page - 1);
        w.firstLine = static_cast<std::uint8_t>(first.line);
        w.firstWord = static_cast<std::uint8_t>(first.index);
        w.lastLine = static_cast<std::uint8_t>(last.line);
        w.lastWord = static_cast<std::uint8_t>(last.index);
        w.ayaStart = section.firstWord == 0 ? 1 : 0;
        w.startX = first.x + first.width;
        w.y = geometry::baseline(first.page, first.line);
        w.endX = last.x;
        out.sections.push_back(w);
        if (section.firstWord == 0)
            out.ayaSections[static_cast<std::size_t>(section.flatAya)] = static_cast<std::int16_t>(s);
        if (out.pageSections[static_cast<std::size_t>(first.page - 1)] < 0)
            out.pageSections[static_cast<std::size_t>(first.page - 1)] = static_cast<std::int16_t>(s);
        writers::LineOut& lastLine =
            out.pages.pages[static_cast<std::size_t>(last.page - 1)].blocks[0].lines[static_cast<std::size_t>(last.line)];
        lastLine.words[static_cast<std::size_t>(last.index)].kind = qdf::kSectionEndWord;
        // A word's hit record reaches the middle of the space to each
        // neighbour, however wide the line's spaces, and half a natural
        // space beyond the line's ends. The engine's test is strict, so
        // neighbours share one unit and the middle itself hits.
        for (const WordPlace& p : sectionPlaces) {
            const std::vector<PlacedWord>& line = (*in.pages)[static_cast<std::size_t>(p.page - 1)].lines[static_cast<std::size_t>(p.line)].words;
            const auto index = static_cast<std::size_t>(p.index);
            const std::int32_t right = index > 0 ? (p.x + p.width + line[index - 1].x) / 2 + 1 : p.x + p.width + halfGap;
            const std::int32_t left = index + 1 < line.size() ? (line[index + 1].x + line[index + 1].width + p.x) / 2 : p.x - halfGap;
            out.hitLines[static_cast<std::size_t>((p.page - 1) * qdf::kLinesPerPage + p.line)].hits.push_back(
                {0, static_cast<std::int16_t>(s), right, left});
        }
    }
    out.markBar = std::move(markBars);
    out.wordMarks = std::move(wordMarks);

    int flat = 0;
    for (std::size_t s = 0; s < in.source->size(); ++s) {
        std::vector<writers::GlossaryAya> suraAyas;
        const SourceSura& sura = (*in.source)[s];
        for (std::size_t a = 0; a < sura.ayas.size(); ++a) {
            std::string text = toCodePage1256(sura.ayas[a]);
            if (a == 0 && s != 0 && s != 8) {
                // The basmala heads the aya; when the sura opens a hizb
                // quarter, the quarter's mark stands before it.
                const std::string basmala = toCodePage1256((*in.source)[0].ayas[0]) + " ";
                const bool opensQuarter = std::binary_search(in.quarterStarts->begin(), in.quarterStarts->end(), flat);
                text = (opensQuarter ? std::string(1, static_cast<char>(kQuarterMark)) + " " : std::string()) + basmala + text;
            }
            ++flat;
            suraAyas.push_back({text, std::to_string(a + 1)});
        }
        out.glossary.push_back(std::move(suraAyas));
    }
    out.spelling = ordinarySpellings(*in.source);
    return out;
}

void writeFolder(const CompiledFolder& f, const std::string& dir)
{
    std::filesystem::create_directories(dir);
    writers::writeDataFolder(f, dir);
    const std::string notice =
        "This folder was compiled by Qindar's mushafc from open sources:\n"
        "- the Uthmani text of the npm package quran-json (CC BY-SA 4.0), with attribution to its authors;\n"
        "- the Hafs page, juz and hizb-quarter starts of the npm package quran-meta (MIT licence);\n"
        "- the Amiri Quran font by Khaled Hosny (SIL Open Font License 1.1), embedded in Resources.qdf and in udf.udf;\n"
        "- \"Qindar Dialog.ttf\", the Amiri font by Khaled Hosny (SIL Open Font License 1.1) renamed, also in udf.udf.\n"
        "The line breaks inside each page are the compiler's own.\n";
    writers::writeFile(dir + "/NOTICE.txt", std::vector<std::uint8_t>(notice.begin(), notice.end()));
}

} // namespace mushafc
