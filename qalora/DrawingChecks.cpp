// The checks of a data folder past its load: what drawing reads only when a
// page is drawn, and the fonts that it draws with.

#include "qalora/Qalora.h"

#include "BitmapFile.h"
#include "DataFile.h"
#include "MarkDescription.h"
#include "PagePieces.h"

#include <map>

// Walks the data that drawing would otherwise touch only page by page, so that a fault shows up
// before a page is asked for. checkDrawing reads the pictures, then matches each page's word marks
// with its tajweed bar; checkFonts compares the glyphs the pages use with the fonts in the kit.
// Both start at the first page of a partial file, pass over pages without a tree and report a
// fault by throwing FileException.
void Qalora::checkDrawing()
{
    for (const ImageRes_& image : sm_Images)
        qalora::readBitmapFile(*sm_ResFile, image.offset, image.size);
    for (int page = sm_PageOffset + 1; page <= qdf::kPages; ++page) {
        const auto tree = readPageTree(page);
        if (!tree)
            continue;
        const QDFBlockTree* bar = qalora::tajweedBarBlock(*tree);
        // Pages 1 and 2 and the first page of a partial file may lack a bar, unless one of their
        // words has a mark.
        const bool showsBar = page > 2 && page - 1 != sm_PageOffset;
        const auto& records = sm_MarkBar[static_cast<std::size_t>(page - 1)];
        const auto& lines = tree->mainText().lines;
        bool marked = false;
        for (std::size_t l = 0; l < lines.size(); ++l)
            for (std::size_t w = 0; w < lines[l].words.size(); ++w) {
                const int value = wordMark(page, static_cast<int>(l) + 1, static_cast<int>(w) + 1);
                // The same test as in DrawWords2: 0 is no mark, and a value beyond the page's
                // records is passed over.
                if (value == 0 || value - 1 >= static_cast<int>(records.size()))
                    continue;
                marked = true;
                // The description is dropped; the call is made to run the lookup for this record.
                if (bar)
                    qalora::markDescription(*bar, records[static_cast<std::size_t>(value - 1)], page, value - 1);
            }
        if (!bar && (showsBar || marked))
            sm_PagesFile->corrupt("page " + std::to_string(page) + " has no tajweed bar");
    }
}

void Qalora::checkFonts(const CPixkit& fonts, const std::string& source)
{
    if (fonts.refusedCount() > 0)
        throw FileException(FileException::kCorruptFile, source,
                            std::to_string(fonts.refusedCount()) + " of its fonts cannot be loaded");
    std::map<std::size_t, int> highest; // by font number
    for (int page = sm_PageOffset + 1; page <= qdf::kPages; ++page)
        if (const auto tree = readPageTree(page))
            for (const QDFBlockTree& block : tree->blocks)
                for (const QDFLineTree& line : block.lines)
                    for (const QDFWordTree& word : line.words)
                        for (const QDFGlyph_& g : word.glyphs) {
                            const auto font = static_cast<std::size_t>(sm_QDFFormatPages[g.format].font);
                            // A new entry starts at 0, so a font used only for glyph 0 is still
                            // checked below.
                            highest[font] = std::max(highest[font], static_cast<int>(g.index));
                        }
    for (const auto& [font, glyph] : highest) {
        const std::string face = sm_FontList[font].name;
        const int count = fonts.glyphCount(face);
        if (count == 0)
            throw FileException(FileException::kCorruptFile, source, "it holds no font \"" + face + "\" that the pages draw with");
        // Glyph indices start at 0: a font of 200 glyphs serves up to 199, and index 200 is
        // refused.
        if (glyph >= count)
            throw FileException(FileException::kCorruptFile, source,
                                "its font \"" + face + "\" has " + std::to_string(count) + " glyphs, the pages draw glyph "
                                    + std::to_string(glyph));
    }
}
