// bookc: compiles a book source folder into an "sdf1" book.
//   bookc SOURCE-DIR --out BOOK.sdf [--paragraphs FILE] [--sources DIR] [--prose-font FILE] [--quran-font FILE]
// --paragraphs writes what the narration speaks: a line "pages N", then one
// line "PAGE<TAB>KIND<TAB>TEXT" a paragraph, in page order.
// The Qur'an quotations come from the mushaf's sources (quran-json in
// DIR/node_modules); the fonts default to Debian's Amiri and Amiri Quran.
// Exit 0 when written; 1 with "file:line: message" on a bad source; 2 on a
// bad argument.

#include "BookLayout.h"
#include "SpokenText.h"

#include "writers/FileWriter.h"

#include <QGuiApplication>

#include <iostream>
#include <stdexcept>

namespace {

const char* const kUsage =
    "usage: bookc SOURCE-DIR [--out BOOK.sdf] [--paragraphs FILE] [--sources DIR] [--prose-font FILE] "
    "[--quran-font FILE]\n";

struct Options {
    std::string folder;
    std::string out;
    std::string paragraphs;
    std::string sources = QINDAR_SOURCES_DIR;
    bookc::BookFonts fonts{QINDAR_PROSE_FONT, QINDAR_MUSHAF_FONT};
};

} // namespace

int main(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--out" && hasValue) o.out = argv[++i];
        else if (flag == "--paragraphs" && hasValue) o.paragraphs = argv[++i];
        else if (flag == "--sources" && hasValue) o.sources = argv[++i];
        else if (flag == "--prose-font" && hasValue) o.fonts.prose = argv[++i];
        else if (flag == "--quran-font" && hasValue) o.fonts.quran = argv[++i];
        else if (!flag.starts_with("--") && o.folder.empty()) o.folder = flag;
        else {
            std::cerr << "bad argument " << flag << "\n" << kUsage;
            return 2;
        }
    }
    if (o.folder.empty() || (o.out.empty() && o.paragraphs.empty())) {
        std::cerr << kUsage;
        return 2;
    }
    // Picture sizes are read with Qt's image readers.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        const bookc::BookSource source = bookc::readBookSource(o.folder);
        const bookc::QuranQuotes quotes(o.sources);
        std::vector<bookc::SpokenParagraph> spoken;
        const writers::SdfBookOut book = bookc::layOutBook(source, o.fonts, quotes, &spoken);
        if (!o.out.empty())
            writers::writeFile(o.out, writers::writeSdf(book));
        if (!o.paragraphs.empty())
            writers::writeFile(o.paragraphs, bookc::spokenText(spoken, static_cast<int>(book.pages.size())));
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
