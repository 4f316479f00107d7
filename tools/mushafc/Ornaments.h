#pragma once
// The pictures the compiler draws itself: the pieces of the frame around a
// sura's title line, and the frame of the two opening pages, each as the
// bytes of a complete Windows bitmap file that the page engine reads and
// stretches over its block. Positions are glyph units (gu) of the page.

#include "LayoutGeometry.h"

#include "qindar/SkinPalette.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdint>
#include <span>
#include <vector>

namespace mushafc {

// The skin's inks, by the names the pictures use. The page colour is also
// every picture's background: the engine copies pictures opaquely over the
// page.
namespace ink {
inline constexpr QRgb kPage = skins::palette::kPage;
inline constexpr QRgb kTeal = skins::palette::kTeal;
inline constexpr QRgb kDeepTeal = skins::palette::kTealDeep;
inline constexpr QRgb kGold = skins::palette::kGold;
inline constexpr QRgb kLightGold = skins::palette::kGoldLight;
inline constexpr QRgb kIvory = skins::palette::kIvory;
inline constexpr QRgb kAll[] = {kPage, kTeal, kDeepTeal, kGold, kLightGold, kIvory};
} // namespace ink

// The motifs the designs are drawn with, in the painter's units.
namespace motif {
// A band of a gold rule between two teal ones: its whole width, the width
// inside the teal rules, and the gold rule's.
struct BandPens {
    double outer;
    double inner;
    double gold;
};
// `paths` stroked as one band: where two of them meet, their rules merge.
void strokeBands(QPainter& p, const std::vector<QPainterPath>& paths, const BandPens& pens);
// The area within `width` / 2 of `path`.
QPainterPath widened(const QPainterPath& path, double width);
QPainterPath oval(QPointF centre, double rx, double ry);
// `path` turned by `degrees` about `centre`.
QPainterPath turned(const QPainterPath& path, QPointF centre, double degrees);
// An eight-pointed star of two squares, its points `radius` from `centre`.
QPainterPath star8(QPointF centre, double radius);
QPainterPath lozenge(const QRectF& box);
// Appends to `path` a cartouche's end from its current point: a lobe, a cusp
// and a second lobe running out `length` (leftward when negative) to a point
// on the line y = `axis`, and back in mirror image to the current point's
// mirror across that line.
void appendLobedEnd(QPainterPath& path, double axis, double length);
// A cartouche: `body` with a lobed end `endLength` long on either side.
QPainterPath cartouche(const QRectF& body, double endLength);
// Outlines of eight-pointed stars `pitch` apart, their points touching, with
// crosses between them, filling `area`.
void starLattice(QPainter& p, const QPainterPath& area, QPointF origin, double pitch, const QPen& pen);
// A gold-ringed ivory disc holding an eight-pointed star.
void roundel(QPainter& p, QPointF centre, double radius);
} // namespace motif

// `image` as a 24-bit file.
std::vector<std::uint8_t> bitmapFile24(const QImage& image);
// `image` as an 8-bit file whose palette holds `inks` exactly and ramps
// between every two of them (at most 22 inks); each pixel takes the nearest
// palette colour, so a pixel of an ink keeps it exactly.
std::vector<std::uint8_t> bitmapFile8(const QImage& image, std::span<const QRgb> inks);

// A sura's title line: four pictures around the title, which the engine
// draws centred in the line's band. All four span the same rows of the band;
// the centre panel, Wc wide, holds the title between a strip across its top
// and one across its bottom; an end piece fills each side to the text's edge.
inline constexpr int kHeaderTop = 450;     // below the band's top
inline constexpr int kHeaderBottom = 2500; // below the band's top
inline constexpr int kHeaderHeight = kHeaderBottom - kHeaderTop;
inline constexpr int kHeaderStripHeight = 170;
inline constexpr double kHeaderPxPerGu = 0.14;
// Across each strip, centred in it: a teal rule, a gap, the gold rule, a gap
// and a teal rule (gu). The end pieces carry the same rules in their top and
// bottom 170 gu, so that the frame runs on unbroken.
inline constexpr int kHeaderTealRule = 25;
inline constexpr int kHeaderRuleGap = 20;
inline constexpr int kHeaderGoldRule = 60;

// The rules in the rows of a strip drawn at some density, from its top:
// `margin` page rows, then `teal`, `gap`, `gold`, `gap`, `teal` and `margin`
// rows again, `height` in all.
struct HeaderRules {
    int height;
    int margin;
    int teal;
    int gap;
    int gold;
};
HeaderRules headerRules(double pxPerGu);

// The right end piece spans x = 10392 + Wc/2 … 20784, the left one 0 …
// 10392 − Wc/2: this wide.
int headerEndWidth(int centreWidthGu);

// The strip serves both the top and the bottom of the centre panel: it is
// symmetric top to bottom. The left end is the right end mirrored.
struct HeaderOrnament {
    std::vector<std::uint8_t> rightEnd;
    std::vector<std::uint8_t> leftEnd;
    std::vector<std::uint8_t> strip;
};
HeaderOrnament headerOrnament(int centreWidthGu, double pxPerGu = kHeaderPxPerGu);

// The opening pages' frame, drawn under the whole main text block of pages
// 1 and 2 (20784 × 38410 gu): a medallion around the seven lines, a title
// cartouche above it and a smaller one below, in a bordered field. Inside
// the medallion and the title box it is plain page colour.
inline constexpr int kOpeningFrameWidthPx = 900;
inline constexpr int kOpeningTitleLeft = geometry::kTextWidth / 2 - 4800;
inline constexpr int kOpeningTitleRight = geometry::kTextWidth / 2 + 4800;
inline constexpr int kOpeningTitleTop = 6900;
inline constexpr int kOpeningTitleBottom = 9400; // the title sits on geometry::kOpeningTitleBaseline
// Each line of the opening pages keeps clear this far beyond its ink on
// either side, and this far above and below its baseline.
inline constexpr int kOpeningLineClearSide = 350;
inline constexpr int kOpeningLineClearAbove = 1450;
inline constexpr int kOpeningLineClearBelow = 1150;

std::vector<std::uint8_t> openingFrame(int widthPx = kOpeningFrameWidthPx);

} // namespace mushafc
