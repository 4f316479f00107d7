// qalora-render: draws a page of a data folder with the page engine and
// writes its bitmaps as PNG.
//   qalora-render --data DIR --page N --width W [--aa] [--level 0-3]
//                 [--marks HEX] [--colours HEX] [--ink RRGGBB] [--dimmed]
//                 [--two-pages] [--footers H] --out FILE.png
//   qalora-render --data DIR --search TEXT [--options HEX]
//   qalora-render --data DIR --section A-B --width W [--level 0-3] [--ink RRGGBB] --out FILE.png
//   qalora-render --data DIR --aya S:A --width W [--aa] [--level 0-3] [--centre] --out FILE.png
//   qalora-render --data DIR --ayas S:A-B --width W [--size H] [--level 0-3] [--centre]
//                 [--no-basmala] --out FILE.png
//   qalora-render --data DIR --pages A-B --pdf FILE.pdf [--level 0-3] [--marks HEX] [--colours HEX]
// The main text goes to FILE.png, the following page's to FILE-next.png, a
// tajweed bar to FILE-bar.png, the eight footers of --footers (level 3, H
// pixels high) to FILE-footer1.png … FILE-footer8.png. --aya draws the one-aya layout of a page
// drawing; --ayas re-flows a run of ayas (text size H, 1.3 W when not given).
// A search lists "sura:aya word-index word-count" of every aya holding TEXT
// (UTF-8, turned into the glossary's letters as the compiler writes them).
// --pdf draws pages A to B again at 300 dpi on A5 paper, one PDF page each,
// with the tajweed colours of --level (1 when not given).
// Exit 0 when written; 1 with a message on an absent page, a damaged folder
// or a file that cannot be written; 2 on a bad argument.

#include "commandline/CommandLine.h"
#include "qalora/CodePage1256.h"
#include "qalora/PdfPages.h"
#include "qalora/Qalora.h"

#include "pixkit/FileException.h"

#include <QGuiApplication>

#include <iostream>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace {

constexpr std::uint32_t kPageBackground = 0xE6FFFF;
constexpr std::uint32_t kBarColour = 0xE6EBEB;
const CancelFlag kNotCancelled{0};

const char* const kUsage =
    "usage: qalora-render --data DIR --page N --width W [--aa] [--level 0-3] [--marks HEX] [--colours HEX]\n"
    "                     [--ink RRGGBB] [--dimmed] [--two-pages] [--footers H] --out FILE.png\n"
    "       qalora-render --data DIR --search TEXT [--options HEX]\n"
    "       qalora-render --data DIR --section A-B --width W [--level 0-3] [--ink RRGGBB] --out FILE.png\n"
    "       qalora-render --data DIR --aya S:A --width W [--aa] [--level 0-3] [--centre] --out FILE.png\n"
    "       qalora-render --data DIR --ayas S:A-B --width W [--size H] [--level 0-3] [--centre] [--no-basmala]\n"
    "                     --out FILE.png\n"
    "       qalora-render --data DIR --pages A-B --pdf FILE.pdf [--level 0-3] [--marks HEX] [--colours HEX]\n";

struct Options {
    std::string data;
    std::string out;
    int page = 0;
    int width = 0;
    bool antiAlias = false;
    int level = 0;
    bool levelGiven = false;
    std::uint32_t marks = 0xFFFF;
    std::uint32_t colours = 0xFFFF;
    std::uint32_t ink = 0; // 0x00BBGGRR
    bool dimmed = false;
    bool twoPages = false;
    int footerHeight = 40;
    std::string search;
    int firstSection = -1;
    int lastSection = -1;
    std::uint32_t searchOptions = 0;
    int sura = 0;
    int firstAya = 0;
    int lastAya = 0;
    bool oneAya = false;
    int size = 0;
    bool centre = false;
    bool withoutBasmala = false;
    std::string pdf;
    int firstPage = 0;
    int lastPage = 0;
};

using cli::number;
using cli::UsageError;

// A decimal A-B, or A alone for A-A, both at most `max`.
std::pair<int, int> range(const std::string& text, std::uint32_t max, const std::string& flag)
{
    const auto dash = text.find('-');
    const int first = static_cast<int>(number(text.substr(0, dash), 10, max, flag));
    return {first, dash == std::string::npos ? first : static_cast<int>(number(text.substr(dash + 1), 10, max, flag))};
}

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
        if (flag == "--data") o.data = value();
        else if (flag == "--out") o.out = value();
        else if (flag == "--page") o.page = static_cast<int>(number(value(), 10, 604, flag));
        else if (flag == "--width") o.width = static_cast<int>(number(value(), 10, 20000, flag));
        else if (flag == "--level") {
            o.level = static_cast<int>(number(value(), 10, 3, flag));
            o.levelGiven = true;
        }
        else if (flag == "--pdf") o.pdf = value();
        else if (flag == "--pages") std::tie(o.firstPage, o.lastPage) = range(value(), 604, flag);
        else if (flag == "--marks") o.marks = number(value(), 16, 0xFFFF, flag);
        else if (flag == "--colours") o.colours = number(value(), 16, 0xFFFF, flag);
        else if (flag == "--ink") {
            const std::uint32_t rgb = number(value(), 16, 0xFFFFFF, flag);
            o.ink = (rgb >> 16) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
        }
        else if (flag == "--search") o.search = value();
        else if (flag == "--section") std::tie(o.firstSection, o.lastSection) = range(value(), 10594, flag);
        else if (flag == "--options") o.searchOptions = number(value(), 16, 0xFF, flag);
        else if (flag == "--aya" || flag == "--ayas") {
            // S:A, or S:A-B for a run.
            const std::string text = value();
            const auto colon = text.find(':');
            if (colon == std::string::npos)
                throw UsageError{flag + ": bad value \"" + text + "\""};
            const auto dash = text.find('-', colon);
            o.sura = static_cast<int>(number(text.substr(0, colon), 10, 114, flag));
            o.firstAya = static_cast<int>(number(text.substr(colon + 1, dash - colon - 1), 10, 286, flag));
            o.lastAya = dash == std::string::npos ? o.firstAya : static_cast<int>(number(text.substr(dash + 1), 10, 286, flag));
            o.oneAya = flag == "--aya";
        }
        else if (flag == "--size") o.size = static_cast<int>(number(value(), 10, 30000, flag));
        else if (flag == "--centre") o.centre = true;
        else if (flag == "--no-basmala") o.withoutBasmala = true;
        else if (flag == "--aa") o.antiAlias = true;
        else if (flag == "--dimmed") o.dimmed = true;
        else if (flag == "--two-pages") o.twoPages = true;
        else if (flag == "--footers") o.footerHeight = static_cast<int>(number(value(), 10, 2000, flag));
        else throw UsageError{"unknown argument " + flag};
    }
    if (!o.search.empty()) {
        if (o.data.empty())
            throw UsageError{"--search needs --data"};
        return o;
    }
    if (!o.pdf.empty() || o.firstPage > 0) {
        if (o.data.empty() || o.pdf.empty() || o.firstPage < 1 || o.lastPage < o.firstPage)
            throw UsageError{"--pages A-B and --pdf FILE go together, with --data, and 1 <= A <= B <= 604"};
        if (!o.levelGiven)
            o.level = 1;
        return o;
    }
    if (o.firstSection >= 0) {
        if (o.data.empty() || o.out.empty() || o.width < 1 || o.lastSection < o.firstSection)
            throw UsageError{"--section A-B needs --data, --width and --out, and A <= B"};
        return o;
    }
    if (o.sura > 0) {
        if (o.data.empty() || o.out.empty() || o.width < 1 || o.sura < 1 || o.firstAya < 1 || o.lastAya < o.firstAya
            || (o.oneAya && o.lastAya != o.firstAya))
            throw UsageError{"--aya S:A and --ayas S:A-B need --data, --width and --out, and A <= B"};
        return o;
    }
    if (o.data.empty() || o.out.empty() || o.page < 1 || o.width < 1)
        throw UsageError{"--data, --page (1-604), --width and --out are needed, or --search"};
    return o;
}

bool save(const Dib* dib, const std::string& path)
{
    if (!dib)
        return true;
    if (!dib->image().save(QString::fromStdString(path), "PNG")) {
        std::cerr << "qalora-render: cannot write " << path << "\n";
        return false;
    }
    return true;
}

std::string besideOut(const std::string& out, const char* suffix)
{
    const auto dot = out.rfind('.');
    return dot == std::string::npos ? out + suffix : out.substr(0, dot) + suffix + out.substr(dot);
}

int search(const Options& options)
{
    const Qalora engine(false, options.data);
    if (!Qalora::glossary()) {
        std::cerr << "qalora-render: " << options.data << " has no readable Quran.srh\n";
        return 1;
    }
    const std::string pattern = toCodePage1256(QString::fromStdString(options.search).toStdU32String());
    int found = 0;
    for (int sura = 1; sura <= qdf::kSuras; ++sura) {
        const int ayas = Qalora::glossary()->suras()[static_cast<std::size_t>(sura - 1)].ayaCount;
        for (int aya = 1; aya <= ayas; ++aya) {
            short index = 0;
            short count = 0;
            if (engine.isTextInIya(sura, static_cast<short>(aya), pattern.c_str(), static_cast<unsigned char>(options.searchOptions),
                                   &index, &count)) {
                std::cout << sura << ":" << aya << " " << index << " " << count << "\n";
                ++found;
            }
        }
    }
    std::cerr << found << " ayas\n";
    return 0;
}

// The drawing style that the options ask for.
PageStyle styleOf(const Options& o)
{
    return {.width = o.width, .size = o.size, .footerHeight = o.footerHeight, .ink = o.ink, .background = kPageBackground,
            .barColour = kBarColour, .level = static_cast<char>(o.level), .markFilter = static_cast<short>(o.marks),
            .colourFilter = static_cast<short>(o.colours), .antiAlias = o.antiAlias, .cancel = &kNotCancelled,
            .centreLines = o.centre, .twoPages = o.twoPages, .dimmed = o.dimmed};
}

// The band image of a run of sections, on the scale of its page drawn at
// the asked width.
int band(const Options& o)
{
    Qalora engine(true, o.data);
    const int page = Qalora::sm_WaqfRecords[static_cast<std::size_t>(o.firstSection)].page + 1;
    QDFPageShape_ shape;
    // A plain page drawing, for its scale.
    const PageStyle plain{.width = o.width, .footerHeight = 40, .ink = o.ink, .background = kPageBackground,
                          .markFilter = -1, .colourFilter = -1, .antiAlias = false, .cancel = &kNotCancelled};
    if (!engine.GetPage(static_cast<short>(page), 0, plain, &shape)) {
        std::cerr << "qalora-render: page " << page << " is not in the page file of " << o.data << "\n";
        return 1;
    }
    long top = 0;
    const DibHandle image =
        engine.getSection(static_cast<short>(o.firstSection), static_cast<short>(o.lastSection), styleOf(o), false, &top);
    if (!image) {
        std::cerr << "qalora-render: no band for sections " << o.firstSection << "-" << o.lastSection << "\n";
        return 1;
    }
    std::cout << "page " << page << ", band top " << top << ", " << image->width() << " x " << image->height() << "\n";
    return save(image.get(), o.out) ? 0 : 1;
}

// The one-aya layout of a page drawing, or a re-flowed run of ayas.
int ayas(const Options& o)
{
    Qalora engine(true, o.data);
    QDFPageShape_ shape;
    PageStyle style = styleOf(o);
    if (o.oneAya) {
        if (!engine.GetPage(static_cast<short>(o.sura), static_cast<short>(o.firstAya), style, &shape))
            shape.mainText.reset();
    } else {
        // A re-flowed run is always anti-aliased, as the program draws it.
        style.size = o.size > 0 ? o.size : static_cast<int>(o.width * 1.3 + 0.5);
        style.antiAlias = true;
        style.cancel = nullptr;
        shape.mainText = engine.DrawIya(static_cast<short>(o.sura), static_cast<short>(o.firstAya), static_cast<short>(o.lastAya),
                                        style, o.withoutBasmala, -1, 0);
        shape.tajweedBar = shape.mainText ? engine.GetTajweedVerticalBar(shape.mainText->height(), kBarColour) : nullptr;
    }
    if (!shape.mainText) {
        std::cerr << "qalora-render: no image of " << o.sura << ":" << o.firstAya << "-" << o.lastAya << " in " << o.data << "\n";
        return 1;
    }
    std::cout << shape.mainText->width() << " x " << shape.mainText->height() << ", " << engine.ayaAreas().size() << " areas\n";
    return save(shape.mainText.get(), o.out) && save(shape.tajweedBar.get(), besideOut(o.out, "-bar")) ? 0 : 1;
}

// Pages A to B drawn again for print into one PDF file.
int pdf(const Options& o)
{
    Qalora engine(true, o.data);
    PdfPages out(QString::fromStdString(o.pdf), QStringLiteral("%1-%2").arg(o.firstPage).arg(o.lastPage));
    if (!out.ok()) {
        std::cerr << "qalora-render: cannot write " << o.pdf << "\n";
        return 1;
    }
    const PdfPages::Style style{.level = static_cast<char>(o.level), .markFilter = static_cast<short>(o.marks),
                                .colourFilter = static_cast<short>(o.colours), .ink = o.ink};
    for (int page = o.firstPage; page <= o.lastPage; ++page)
        if (!out.add(engine, static_cast<short>(page), style)) {
            std::cerr << "qalora-render: page " << page << " is not in the page file of " << o.data << "\n";
            return 1;
        }
    if (!out.finish()) {
        std::cerr << "qalora-render: cannot write " << o.pdf << "\n";
        return 1;
    }
    std::cout << out.pageCount() << " pages\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    try {
        options = parse(argc, argv);
    } catch (const UsageError& e) {
        std::cerr << "qalora-render: " << e.message << "\n" << kUsage;
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        if (!options.search.empty())
            return search(options);
        if (!options.pdf.empty())
            return pdf(options);
        if (options.firstSection >= 0)
            return band(options);
        if (options.sura > 0)
            return ayas(options);
        Qalora engine(true, options.data);
        QDFPageShape_ shape;
        if (!engine.GetPage(static_cast<short>(options.page), 0, styleOf(options), &shape)) {
            std::cerr << "qalora-render: page " << options.page << " is not in the page file of " << options.data << "\n";
            return 1;
        }
        const bool ok = save(shape.mainText.get(), options.out) && save(shape.sideBar.get(), besideOut(options.out, "-sidebar"))
            && save(shape.tajweedBar.get(), besideOut(options.out, "-bar")) && save(shape.nextText.get(), besideOut(options.out, "-next"))
            && save(shape.nextSideBar.get(), besideOut(options.out, "-next-sidebar"));
        bool footersOk = true;
        for (int i = 0; i < 8; ++i)
            footersOk = save(shape.footers[i], besideOut(options.out, ("-footer" + std::to_string(i + 1)).c_str())) && footersOk;
        return ok && footersOk ? 0 : 1;
    } catch (const FileException& e) {
        std::cerr << "qalora-render: " << e.what() << "\n";
        return 1;
    }
}
