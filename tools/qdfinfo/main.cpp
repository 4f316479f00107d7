// qdfinfo DIR: loads a data folder with the page engine, reads every page
// tree, and prints what the folder holds. Exit 0 when all of it loads; 1 with
// the engine's error, naming the file, when it does not; 2 on a usage error.

#include "qalora/Qalora.h"

#include "pixkit/FileException.h"

#include <QGuiApplication>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

struct PageCounts {
    int pages = 0;
    long blocks = 0;
    long lines = 0;
    long words = 0;
    long glyphs = 0;
};

PageCounts readEveryPage(const Qalora& engine)
{
    PageCounts counts;
    for (int page = 1; page <= qdf::kPages; ++page) {
        const auto tree = engine.readPageTree(page);
        if (!tree)
            continue;
        ++counts.pages;
        counts.blocks += static_cast<long>(tree->blocks.size());
        for (const QDFBlockTree& block : tree->blocks)
            for (const QDFLineTree& line : block.lines) {
                ++counts.lines;
                counts.words += static_cast<long>(line.words.size());
                for (const QDFWordTree& word : line.words)
                    counts.glyphs += static_cast<long>(word.glyphs.size());
            }
    }
    return counts;
}

void printSummary(const Qalora& engine, const std::string& folder)
{
    const PageCounts counts = readEveryPage(engine);
    std::cout << "data folder: " << folder << "\n";
    std::cout << "pages: " << Qalora::sm_NumPages << " (pages " << Qalora::pageOffset() + 1 << "-" << qdf::kPages
              << "), " << counts.blocks << " blocks, " << counts.lines << " lines, " << counts.words << " words, "
              << counts.glyphs << " glyphs\n";
    std::cout << "fonts: " << Qalora::sm_NumFonts;
    for (const FontList_& f : Qalora::sm_FontList)
        std::cout << " \"" << f.name << "\"";
    std::cout << "\n";
    const CPixkit* installed = Qalora::installedFonts();
    std::cout << "embedded fonts installed: " << (installed ? installed->installedCount() : 0);
    if (installed)
        for (const std::string& family : installed->installedFamilies())
            std::cout << " \"" << family << "\"";
    std::cout << "\n";
    std::cout << "images: " << Qalora::sm_NumImages << "\n";
    std::cout << "colours: " << Qalora::sm_NumColors << "\n";
    std::cout << "formats: " << Qalora::sm_NumFormatsRes << " in the resource file, "
              << Qalora::sm_QDFFormatPages.size() << " in the page file\n";
    std::cout << "footer blocks: " << Qalora::sm_NumFooters << "\n";
    std::cout << "sections: " << Qalora::sm_WaqfRecords.size() << ", ayas: " << Qalora::sm_IyaTabel.size()
              << ", page starts: " << Qalora::sm_PgId.size() << "\n";
    long hits = 0;
    for (const SensitiveLine_& line : Qalora::sm_SensitiveLines)
        hits += static_cast<long>(line.hits.size());
    std::cout << "hit records: " << hits << " on " << Qalora::sm_SensitiveLines.size() << " page lines\n";
    long marks = 0;
    for (const auto& page : Qalora::sm_MarkBar)
        marks += static_cast<long>(page.size());
    std::cout << "mark-bar records: " << marks << ", word marks: " << Qalora::sm_WordMarks.size() << "\n";
    if (const QuranGlossary* glossary = Qalora::glossary()) {
        long ayas = 0;
        for (const QuranGlossary::Sura& s : glossary->suras())
            ayas += s.ayaCount;
        std::cout << "glossary: " << glossary->suras().size() << " suras, " << ayas << " ayas\n";
    } else {
        std::cout << "glossary: absent or unreadable\n";
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: qdfinfo DIR\n";
        return 2;
    }
    // Installing the embedded fonts needs the font database, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        const Qalora engine(true, argv[1]);
        printSummary(engine, argv[1]);
    } catch (const FileException& e) {
        std::cerr << "qdfinfo: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
