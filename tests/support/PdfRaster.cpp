/*
 * Runs poppler's programs on a PDF and turns what they print or write into values a test can
 * compare, then measures grey images pixel by pixel. The first three functions go through run(),
 * which gives an empty string on failure, so a broken file or a missing tool shows up as no pages
 * or no text. The image functions convert to 8-bit grey first and so take any format.
 */
#include "PdfRaster.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

namespace {

QString run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // A tool that cannot be started, takes over two minutes or exits with an error counts as
    // failed, and its partial output is dropped.
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

PdfFacts pdfFacts(const QString& path)
{
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    PdfFacts facts;
    // The multiline option lets ^ match at the start of every line of the output, not just at its
    // beginning.
    const auto pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(info);
    if (pages.hasMatch())
        facts.pages = pages.captured(1).toInt();
    const auto size = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption)
                          .match(info);
    if (size.hasMatch())
        facts.pageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return facts;
}

std::vector<QImage> pdfPageImages(const QString& path, int dpi)
{
    const QTemporaryDir folder;
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), path,
                                     folder.filePath(QStringLiteral("page"))});
    std::vector<QImage> pages;
    // pdftoppm pads page numbers to equal length, so order by name is page order. The images must
    // be loaded before `folder` goes out of scope and deletes the files.
    QStringList files = QDir(folder.path()).entryList({QStringLiteral("page-*.pgm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        pages.push_back(QImage(folder.filePath(file)).convertToFormat(QImage::Format_Grayscale8));
    return pages;
}

QString pdfText(const QString& path)
{
    return run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).remove(QRegularExpression(QStringLiteral("\\s")));
}

double meanDifference(const QImage& a, const QImage& b)
{
    // The largest possible difference, so that a missing page or a wrong size cannot pass for a
    // match.
    if (a.size() != b.size() || a.isNull())
        return 255;
    const QImage ga = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage gb = b.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < ga.height(); ++y) {
        const uchar* ra = ga.constScanLine(y);
        const uchar* rb = gb.constScanLine(y);
        for (int x = 0; x < ga.width(); ++x)
            sum += std::abs(int{ra[x]} - int{rb[x]});
    }
    return sum / (double(ga.width()) * ga.height());
}

double darkShare(const QImage& grey, int level)
{
    const QImage g = grey.convertToFormat(QImage::Format_Grayscale8);
    long dark = 0;
    for (int y = 0; y < g.height(); ++y) {
        const uchar* row = g.constScanLine(y);
        for (int x = 0; x < g.width(); ++x)
            dark += row[x] < level;
    }
    // A null image has no pixels, and the division would be 0 / 0.
    return g.isNull() ? 0 : double(dark) / (double(g.width()) * g.height());
}

QRect inkBox(const QImage& grey, int level)
{
    const QImage g = grey.convertToFormat(QImage::Format_Grayscale8);
    // Starts null, and uniting a null rectangle with a pixel gives that pixel. It stays null when
    // nothing is darker than `level`.
    QRect box;
    for (int y = 0; y < g.height(); ++y) {
        const uchar* row = g.constScanLine(y);
        for (int x = 0; x < g.width(); ++x)
            if (row[x] < level)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}
