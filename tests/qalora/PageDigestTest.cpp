// Pages of the compiled mushaf drawn over a table of sizes, levels, masks
// and options, each drawing's bitmaps reduced to a digest. The digests were
// taken from the drawing code as it stood before its fills, lines and bitmap
// memory were made faster: drawing must stay the same pixel for pixel.

#include "qalora/Qalora.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <string>

namespace {

// The pixels of every bitmap of a drawing, row by row without the padding,
// with each bitmap's size.
std::string digest(const QDFPageShape_& shape)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const Dib* bitmaps[] = {shape.mainText.get(), shape.sideBar.get(), shape.tajweedBar.get(), shape.nextText.get(),
                            shape.nextSideBar.get(), shape.footers[0], shape.footers[1], shape.footers[2],
                            shape.footers[3], shape.footers[4], shape.footers[5], shape.footers[6], shape.footers[7]};
    for (const Dib* dib : bitmaps) {
        if (!dib) {
            hash.addData(QByteArrayView("none"));
            continue;
        }
        const int size[3] = {dib->width(), dib->height(), dib->bitCount()};
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(size), sizeof size));
        const qsizetype rowBytes = static_cast<qsizetype>(dib->width()) * dib->bitCount() / 8;
        for (int y = 0; y < dib->height(); ++y)
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(dib->row(y)), rowBytes));
    }
    return hash.result().toHex().left(16).toStdString();
}

struct DrawingCase {
    short page;
    int width;
    char level;
    short markFilter;
    short colourFilter;
    bool antiAlias;
    bool twoPages;
    bool dimmed;
    const char* digest; // as the earlier drawing code made it
};

const DrawingCase kCases[] = {
    {1, 1000, 1, -1, -1, true, false, false, "8e000c9af0f2b8e4"},
    {2, 1000, 3, -1, -1, true, false, false, "ebb3464d11b26c33"},
    {3, 1000, 0, -1, -1, true, false, false, "18b807217990297e"},
    {3, 1000, 1, -1, -1, true, false, false, "9116c69c0079e6b9"},
    {3, 1000, 1, -1, -1, false, false, false, "b20b3b2be1a28210"},
    {50, 733, 2, 0x00F, 0x003, true, false, false, "4e863fb543dc6daf"},
    {50, 1000, 3, -1, -1, true, true, false, "98c6d21ba4a8b6c2"},
    {262, 1000, 1, -1, -1, true, false, false, "69feb5a48b8a67a5"},
    {262, 1000, 3, 0x155, 0x2AA, false, false, true, "bcfb457330e23ad9"},
    {262, 1280, 3, -1, -1, true, false, true, "6ecf3295a8daa4f1"},
    {604, 640, 2, -1, -1, true, false, false, "f261da4fe286b208"},
    {604, 1000, 1, -1, -1, false, false, false, "47b67517feef52ac"},
};

TEST(PageDigest, DrawingsStayPixelForPixel)
{
    Qalora engine(true, QINDAR_DATA_DIR);
    const CancelFlag none{0};
    for (const DrawingCase& c : kCases) {
        SCOPED_TRACE("page " + std::to_string(c.page) + " width " + std::to_string(c.width) + " level "
                     + std::to_string(c.level) + (c.antiAlias ? " final" : " quick"));
        const PageStyle style{.width = c.width, .footerHeight = 40, .ink = 0x00112233, .background = 0xE6FFFF,
                              .barColour = 0xE6EBEB, .level = c.level, .markFilter = c.markFilter,
                              .colourFilter = c.colourFilter, .antiAlias = c.antiAlias, .cancel = &none,
                              .twoPages = c.twoPages, .dimmed = c.dimmed};
        QDFPageShape_ shape;
        ASSERT_TRUE(engine.GetPage(c.page, 0, style, &shape));
        EXPECT_EQ(digest(shape), c.digest);
    }
}

} // namespace
