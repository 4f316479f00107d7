/*
 * Runs the stages from source files to laid pages, each of which uses the results of those before
 * it. Text and division starts come first, then the shaper and the shaped words, and last the
 * layout, whose input only points at these results.
 */
#include "LaidMushaf.h"

namespace mushafc {

std::unique_ptr<LaidMushaf> layOutMushaf(const std::string& sources, const std::string& font,
                                         const std::function<void(const std::string&)>& progress)
{
    auto tell = [&](const std::string& what) {
        if (progress)
            progress(what);
    };
    // On the heap from the start, so the addresses put into the layout input below stay valid when
    // the pointer is returned.
    auto m = std::make_unique<LaidMushaf>();
    m->text = readQuranText(sources);
    m->starts = readDivisionStarts(sources);
    tell("read the text and the division starts");

    m->shaper = std::make_unique<Shaper>(font);
    m->ayas = buildMushafText(m->text, *m->shaper);
    m->basmala = buildBasmala(m->text, *m->shaper);
    m->headers = buildSuraHeaders(m->text, *m->shaper);
    m->furniture = buildFurnitureWords(m->text, *m->shaper);
    tell("shaped " + std::to_string(m->ayas.size()) + " ayas");

    m->layout.ayas = &m->ayas;
    m->layout.pageStarts = &m->starts.pages;
    m->layout.basmala = &m->basmala;
    m->layout.suraHeaders = &m->headers;
    m->layout.spaceWidth = Shaper::width(m->shaper->shape(U" ", true));
    m->layout.tatweelWidth = Shaper::width(m->shaper->shape(U"\u0640", true));
    m->layout.shaper = m->shaper.get();
    // Glyph units per font unit: a font of 1000 units per em would give 1.2.
    m->layout.baseScale = static_cast<double>(kBaseEm) / m->shaper->unitsPerEm();
    m->pages = layOutPages(m->layout);
    int smaller = 0;
    int kashidas = 0;
    for (const LaidPage& p : m->pages) {
        // A scale of 0 stands for the base size, so only pages with a scale of their own count as
        // smaller.
        smaller += p.scale > 0 ? 1 : 0;
        for (const LaidLine& line : p.lines)
            for (const PlacedWord& w : line.words)
                kashidas += w.lengthened() ? 1 : 0;
    }
    tell("laid out 604 pages at an em of " + std::to_string(kBaseEm) + " glyph units, " + std::to_string(smaller)
         + " of them smaller, with " + std::to_string(kashidas) + " words lengthened");
    return m;
}

} // namespace mushafc
