#pragma once
// A PDF file as the tests look at it, through poppler's command-line tools:
// its page count and size, its pages drawn as grey images, its text layer.

#include <QImage>
#include <QSizeF>
#include <QString>

#include <vector>

struct PdfFacts {
    int pages = 0;
    QSizeF pageSize; // points, of the first page
};

// What pdfinfo tells of `path`; no pages when it cannot read it.
PdfFacts pdfFacts(const QString& path);
// Every page drawn at `dpi` dots an inch by pdftoppm, in grey.
std::vector<QImage> pdfPageImages(const QString& path, int dpi);
// The text that pdftotext finds, without white space.
QString pdfText(const QString& path);

// The mean absolute difference of two grey images of one size, 0-255.
double meanDifference(const QImage& a, const QImage& b);
// The share of pixels darker than `level`.
double darkShare(const QImage& grey, int level);
// The smallest rectangle holding every pixel darker than `level`.
QRect inkBox(const QImage& grey, int level);
