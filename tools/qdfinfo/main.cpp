// qdfinfo DIR: loads a data folder with the page engine, checks everything
// that drawing relies on (every page tree and picture, the tajweed bars and
// the marks' descriptions, the glossary, and the embedded fonts and the font
// pack against the glyphs the pages draw), and prints what the folder holds.
// Exit 0 when all of it holds; 1 with the error, naming the file, when it
// does not; 2 on a usage error.

#include "qalora/Qalora.h"

#include "pixkit/FileException.h"
#include "pixkit/StoredBlock.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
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

constexpr char kFontPack[] = "udf.udf";
constexpr char kGlossary[] = "Quran.srh";

// The reader's font pack, when the folder has one, installed and checked
// against the pages. It stays installed until the summary is printed: once
// a font is removed, the font database lists no family for the fonts
// installed before it.
std::optional<CPixkit> checkFontPack(const std::string& folder)
{
    const std::filesystem::path path = std::filesystem::path(folder) / kFontPack;
    if (!std::filesystem::exists(path))
        return std::nullopt;
    CPixkit pack;
    if (!pack.installFonts(path.string(), storedkind::kFontKind, storedkind::kFontPrefix))
        throw FileException(FileException::kCorruptFile, kFontPack, "not a font pack with fonts");
    Qalora::checkFonts(pack, kFontPack);
    return pack;
}

// What the engine reads only when it draws, the fonts it draws with, and
// the glossary, which the engine drops when it cannot read it.
std::optional<CPixkit> checkBeyondTheLoad(const std::string& folder)
{
    Qalora::checkDrawing();
    if (const CPixkit* embedded = Qalora::installedFonts(); embedded && embedded->installedCount() + embedded->refusedCount() > 0)
        Qalora::checkFonts(*embedded, "Resources.qdf");
    if (!Qalora::glossary()) {
        if (!std::filesystem::exists(std::filesystem::path(folder) / kGlossary))
            throw FileException(FileException::kFileNotFound, kGlossary);
        throw FileException(FileException::kCorruptFile, kGlossary, "not a glossary");
    }
    return checkFontPack(folder);
}

void printSummary(const Qalora& engine, const std::string& folder, const std::optional<CPixkit>& pack)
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
    long ayas = 0;
    for (const QuranGlossary::Sura& s : Qalora::glossary()->suras())
        ayas += s.ayaCount;
    std::cout << "glossary: " << Qalora::glossary()->suras().size() << " suras, " << ayas << " ayas\n";
    if (pack)
        std::cout << "font pack: " << pack->installedCount() << " fonts\n";
    else
        std::cout << "font pack: none\n";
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
        const std::optional<CPixkit> pack = checkBeyondTheLoad(argv[1]);
        printSummary(engine, argv[1], pack);
    } catch (const FileException& e) {
        std::cerr << "qdfinfo: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
