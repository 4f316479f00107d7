#include "MarkDescription.h"

#include "pixkit/FileException.h"

#include <string>

namespace qalora {

namespace {

// The record indexes the bar: one past it is the mark table's fault.
[[noreturn]] void markTableCorrupt(int page, int mark, const std::string& detail)
{
    throw FileException(FileException::kCorruptFile, "Tmb.tbl",
                        "page " + std::to_string(page) + ": mark " + std::to_string(mark) + " " + detail);
}

} // namespace

std::vector<const QDFGlyph_*> markDescription(const QDFBlockTree& bar, const MarkRecord_& record, int page, int mark)
{
    // The load made sure that the line and glyph numbers are in order.
    if (record.line >= static_cast<int>(bar.lines.size()))
        markTableCorrupt(page, mark, "names line " + std::to_string(record.line) + " of a tajweed bar of "
                                         + std::to_string(bar.lines.size()) + " lines");
    std::vector<const QDFGlyph_*> glyphs;
    const QDFLineTree& line = bar.lines[static_cast<std::size_t>(record.line)];
    for (auto w = line.words.rbegin(); w != line.words.rend(); ++w)
        for (const QDFGlyph_& g : w->glyphs)
            glyphs.push_back(&g);
    if (record.lastGlyph >= static_cast<int>(glyphs.size()))
        markTableCorrupt(page, mark, "names glyphs " + std::to_string(record.firstGlyph) + "-" + std::to_string(record.lastGlyph)
                                         + " of a bar line of " + std::to_string(glyphs.size()) + " glyphs");
    return {glyphs.begin() + record.firstGlyph, glyphs.begin() + record.lastGlyph + 1};
}

} // namespace qalora
