// tafseerc: compiles the tafseer files of the data folder from quran-json.
//   tafseerc --out DIR [--sources DIR]
// Exit 0 when the files are written; 1 with a message naming the source
// when a source is missing or malformed; 2 on a usage error.

#include "TafseerBuild.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::string out;
    std::string sources = QINDAR_SOURCES_DIR;
    bool usage = argc % 2 == 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--out")
            out = argv[i + 1];
        else if (flag == "--sources")
            sources = argv[i + 1];
        else
            usage = true;
    }
    if (usage || out.empty()) {
        std::cerr << "usage: tafseerc --out DIR [--sources DIR]\n";
        return 2;
    }
    try {
        tafseerc::buildTafseerFiles(sources, out);
    } catch (const std::exception& e) {
        std::cerr << "tafseerc: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
