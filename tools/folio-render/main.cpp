// folio-render: draws, searches and describes a book with the book engine.
//   folio-render BOOK --page N --width W [--aa] [--two-pages] --out FILE.png
//   folio-render BOOK --find TEXT [--options HEX]
//   folio-render BOOK --info
// --two-pages draws the spread that holds page N, its even page on the
// right as a right-to-left book is read. --find lists every match of TEXT
// (UTF-8, searched as the book's code page 1256 text) as "page P block B words L:W-L:W".
// --info lists the page count and size, the fonts, the pictures and each
// page's links. Exit 0 when done; 1 with the engine's error on a book that
// cannot be opened or a damaged page, or when the bitmap cannot be written;
// 2 on a bad argument.

#include "folio/Folio.h"

#include "bookc/BookSource.h"
#include "bookc/BookText.h"

#include "commandline/CommandLine.h"
#include "pixkit/FileException.h"
#include "qalora/CodePage1256.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <iostream>
#include <optional>
#include <string>

namespace {

constexpr Colour kPageBackground = 0xE6FFFF;

const char* const kUsage =
    "usage: folio-render BOOK --page N --width W [--aa] [--two-pages] --out FILE.png\n"
    "       folio-render BOOK --find TEXT [--options HEX]\n"
    "       folio-render BOOK --info\n";

struct Options {
    std::string book;
    std::string out;
    int page = 0;
    int width = 0;
    bool antiAlias = false;
    bool twoPages = false;
    bool info = false;
    bool find = false;
    std::string text;
    unsigned options = 0;
};

using cli::number;
using cli::UsageError;

Options parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw UsageError{flag + " needs a value"};
            return argv[++i];
        };
        if (flag == "--out") o.out = value();
        else if (flag == "--page") o.page = static_cast<int>(number(value(), 10, 32767, flag));
        else if (flag == "--width") o.width = static_cast<int>(number(value(), 10, 20000, flag));
        else if (flag == "--aa") o.antiAlias = true;
        else if (flag == "--two-pages") o.twoPages = true;
        else if (flag == "--info") o.info = true;
        else if (flag == "--find") { o.find = true; o.text = value(); }
        else if (flag == "--options") o.options = number(value(), 16, 0x3F, flag);
        else if (!flag.starts_with("--") && o.book.empty()) o.book = flag;
        else throw UsageError{"unknown argument " + flag};
    }
    if (o.book.empty())
        throw UsageError{"no book given"};
    if (o.info || o.find)
        return o;
    if (o.page < 1 || o.width < 1 || o.out.empty())
        throw UsageError{"drawing needs --page, --width and --out"};
    return o;
}

QImage toImage(const Dib& dib)
{
    return dib.image().copy();
}

int draw(Folio& folio, const Options& o)
{
    if (o.page > folio.getNoOfPages()) {
        std::cerr << o.book << ": the book has " << folio.getNoOfPages() << " pages, not " << o.page << "\n";
        return 1;
    }
    DibHandle first;
    DibHandle second;
    folio.GetPage(static_cast<short>(o.page), o.width, kPageBackground, o.antiAlias, nullptr, &first,
                  o.twoPages ? &second : nullptr, true);
    QImage image;
    if (!o.twoPages) {
        image = toImage(*first);
    } else {
        // The even page (or nothing, before page 1) on the right.
        const Dib* any = first ? first.get() : second.get();
        image = QImage(2 * any->width(), any->height(), QImage::Format_RGB888);
        image.fill(QColor(255, 255, 230));
        QPainter painter(&image);
        if (second)
            painter.drawImage(0, 0, toImage(*second));
        if (first)
            painter.drawImage(any->width(), 0, toImage(*first));
    }
    if (!image.save(QString::fromStdString(o.out), "PNG")) {
        std::cerr << o.out << ": cannot be written\n";
        return 1;
    }
    return 0;
}

int find(Folio& folio, const Options& o)
{
    const std::string pattern = bookc::toBookText(bookc::fromUtf8(o.text));
    short page = 1, block = Folio::kFromEnd, line = Folio::kFromEnd, word = Folio::kFromEnd;
    short endLine = 0, endWord = 0;
    int hits = 0;
    const auto options = static_cast<unsigned short>(o.options & ~Folio::kBackwards);
    while (folio.find(pattern.c_str(), options, &page, &block, &line, &word, &endLine, &endWord)) {
        std::cout << "page " << page << " block " << block << " words " << line << ":" << word << "-" << endLine << ":"
                  << endWord << "\n";
        ++hits;
        ++word; // the next search starts after this match's first word
    }
    std::cout << hits << (hits == 1 ? " match\n" : " matches\n");
    return 0;
}

int info(Folio& folio)
{
    std::cout << "pages " << folio.getNoOfPages() << "\n";
    std::cout << "page size " << folio.pageWidth() << " x " << folio.pageHeight() << "\n";
    // The comment is book text in code page 1256; the terminal reads UTF-8.
    const std::optional<std::u16string> comment = fromCodePage1256(folio.getComment());
    std::cout << "comment "
              << (comment ? QString::fromStdU16String(*comment).toStdString() : "(not code page 1256 text)")
              << "\n";
    for (const std::string& face : folio.fontNames())
        std::cout << "font " << face << "\n";
    const std::vector<std::int32_t> pictures = folio.pictureSizes();
    for (std::size_t i = 0; i < pictures.size(); ++i)
        std::cout << "picture " << i << " " << pictures[i] << " bytes\n";
    for (short p = 1; p <= folio.getNoOfPages(); ++p) {
        const LinkPage* links = folio.getpageLinks(p);
        if (!links)
            continue;
        for (std::int32_t i = 0; i < links->count; ++i) {
            const LinkRecord_& l = links->links[i];
            std::cout << "link page " << p << " kind " << int(l.kind) << " at " << l.left << "," << l.top << "-"
                      << l.right << "," << l.bottom << " \""
                      << std::string(reinterpret_cast<const char*>(l.data), static_cast<std::size_t>(l.dataSize))
                      << "\"\n";
        }
    }
    return 0;
}

std::string openError(long code)
{
    switch (code) {
    case FileException::kFileNotFound: return "cannot be opened";
    case FileException::kCorruptFile: return "the book is damaged";
    default: return "error " + std::to_string(code);
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    try {
        o = parse(argc, argv);
    } catch (const UsageError& e) {
        std::cerr << e.message << "\n" << kUsage;
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Folio folio;
    folio.setMessage([](const std::string& message) { std::cerr << message << "\n"; });
    const long opened = folio.setFile(o.book.c_str(), !o.info && !o.find);
    if (opened != 0) {
        std::cerr << o.book << ": " << openError(opened) << " (" << opened << ")\n";
        return 1;
    }
    try {
        if (o.info)
            return info(folio);
        if (o.find)
            return find(folio, o);
        return draw(folio, o);
    } catch (const FileException& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
