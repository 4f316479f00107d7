// mushafc: compiles the page engine's data folder from the open sources, or
// checks a compiled one.
//   mushafc --out DIR [--sources DIR] [--font FILE]
//   mushafc --check DIR [--sources DIR]
//   mushafc --stats DIR [--sources DIR] [--font FILE]
// --stats prints how a compiled folder sets its text: sizes, spaces and
// kashidas. Exit 0 when the folder is written, passes or is measured; 1
// with a message naming the source or file when one is missing or
// malformed, or when the check fails; 2 on a usage error.

#include "DataBuild.h"
#include "FolderCheck.h"
#include "LaidMushaf.h"
#include "LayoutStats.h"
#include "SectionLetters.h"
#include "Sections.h"
#include "StructureTables.h"

#include "pixkit/FileException.h"

#include <QCoreApplication>

#include <chrono>
#include <iostream>

namespace {

const char* const kUsage =
    "usage: mushafc --out DIR [--sources DIR] [--font FILE]\n"
    "       mushafc --check DIR [--sources DIR]\n"
    "       mushafc --stats DIR [--sources DIR] [--font FILE]\n";

struct Options {
    std::string out;
    std::string check;
    std::string stats;
    std::string sources = QINDAR_SOURCES_DIR;
    std::string font = QINDAR_MUSHAF_FONT;
};

bool parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--out")
            options.out = argv[i + 1];
        else if (flag == "--check")
            options.check = argv[i + 1];
        else if (flag == "--stats")
            options.stats = argv[i + 1];
        else if (flag == "--sources")
            options.sources = argv[i + 1];
        else if (flag == "--font")
            options.font = argv[i + 1];
        else
            return false;
    }
    const int modes = !options.out.empty() + !options.check.empty() + !options.stats.empty();
    return argc % 2 == 1 && modes == 1;
}

void compile(const Options& options)
{
    using namespace mushafc;
    const auto started = std::chrono::steady_clock::now();
    auto progress = [&](const std::string& what) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        std::cout << "[" << ms.count() / 1000.0 << " s] " << what << std::endl;
    };
    const auto mushaf = layOutMushaf(options.sources, options.font, progress);
    const std::vector<Section> sections = buildSections(mushaf->ayas);
    writeFolder(buildFolder(buildInputFor(*mushaf, sections, options.font)), options.out);
    writeStructureTables(buildStructureTables(mushaf->text, mushaf->starts, mushaf->pages, sections), options.out);
    writeSectionLetters(countSectionLetters(mushaf->ayas, sections), options.out);
    progress("wrote " + options.out);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        if (!options.check.empty()) {
            const int failures = mushafc::checkFolder(options.check, mushafc::readDivisionStarts(options.sources), std::cout);
            std::cout << options.check << ": " << (failures == 0 ? "passes" : std::to_string(failures) + " failures") << "\n";
            return failures == 0 ? 0 : 1;
        }
        if (!options.stats.empty()) {
            const mushafc::Shaper font(options.font);
            const auto ayas = mushafc::buildMushafText(mushafc::readQuranText(options.sources), font);
            mushafc::printStats(mushafc::measureFolder(options.stats, ayas, font), std::cout);
            return 0;
        }
        compile(options);
    } catch (const mushafc::SourceError& e) {
        std::cerr << "mushafc: " << e.what() << "\n";
        return 1;
    } catch (const FileException& e) {
        std::cerr << "mushafc: " << e.what() << "\n";
        return 1;
    } catch (const std::invalid_argument& e) {
        std::cerr << "mushafc: the compiled data would be invalid: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
