// Drawing a mushaf page: the main text glyph by glyph with the class
// filters, the ruled lines and pictures, and the anti-aliased final pass.

#include "qalora/Qalora.h"

#include "BitmapFile.h"
#include "Colours.h"
#include "DataFile.h"
#include "GlyphFilter.h"
#include "PageGeometry.h"

#include "pixkit/Canvas.h"

namespace {

constexpr std::uint32_t kRuleColour = 0x00DCDCDC; // RGB(220, 220, 220)
constexpr long kFirstRule = 40252;                 // block units
constexpr long kRulePitch = 37984;
constexpr int kRules = 14;

// Glyphs the font draws as a neighbour moved left, by the drawing scale.
struct Substitute {
    std::uint16_t index;
    std::uint16_t drawnAs;
    double shift;
};
constexpr Substitute kSubstitutes[] = {{1322, 1321, 39.06}, {1333, 1332, 46.7}};

int mulDiv(long a, int b, int c)
{
    return static_cast<int>((a * b + c / 2) / c);
}

} // namespace

void QDFPageShape_::clear()
{
    mainText.reset();
    sideBar.reset();
    tajweedBar.reset();
    nextText.reset();
    nextSideBar.reset();
    std::fill(std::begin(footers), std::end(footers), nullptr);
    ownFooter.reset();
}

DibHandle Qalora::GetMainText(short page, int width, std::uint32_t ink, std::uint32_t background, bool antiAlias,
                              char level, short markFilter, short colourFilter, bool dimmed)
{
    const auto tree = readPageTree(page);
    if (!tree)
        return nullptr;
    const bool partialFirst = sm_PageOffset != 0 && page - 1 == sm_PageOffset;
    // Colour 0 is the ink for this drawing, its dimmed twin the ink tinted.
    std::vector<std::uint32_t> colours = sm_Colors;
    std::vector<std::uint32_t> dimmedColours = sm_DimmedColors;
    if (colours.empty()) {
        colours.push_back(ink);
        dimmedColours.push_back(ink);
    }
    colours[0] = ink;
    dimmedColours[0] = qalora::RGBTint(ink);
    const std::vector<std::uint32_t>& table = dimmed && !partialFirst ? dimmedColours : colours;

    const QDFBlockTree& main = tree->mainText();
    const qalora::PageFrame frame = qalora::pageFrame(page, width, main.block.width, antiAlias);
    m_pageScale = frame.pageScale;
    const double S = frame.drawScale;
    const int height = static_cast<int>(qalora::roundHalf(main.block.height * S / 750));
    DibHandle dib;
    if (antiAlias && m_largeDrawing && m_largeDrawing->width() == frame.drawWidth && m_largeDrawing->height() == std::max(1, height))
        dib = std::move(m_largeDrawing);
    else
        dib = CPixkit::Px_CreateDib(frame.drawWidth, std::max(1, height), nullptr, nullptr, 24, 0);
    if (!dib)
        return nullptr;
    {
        Canvas canvas(*dib, m_fonts);
        canvas.fill({0, 0, dib->width(), dib->height()}, background);
        if (level != 0 && antiAlias && !partialFirst) {
            canvas.setPen(kRuleColour, 1);
            for (int k = 0; k < kRules; ++k) {
                const int y = static_cast<int>(qalora::roundHalf((kFirstRule + k * kRulePitch) * S / 750)) + frame.marginY;
                canvas.line({0, y}, {dib->width() - 1, y});
            }
        }
        auto drawPicture = [&](const QDFBlockTree& block, int x, int y, RasterOp op) {
            const ImageRes_& image = sm_Images[static_cast<std::size_t>(block.block.lineCountOrImage)];
            const DibHandle picture = qalora::readBitmapFile(*sm_ResFile, image.offset, image.size);
            const int w = static_cast<int>(qalora::roundHalf(block.block.width * S / 750));
            const int h = static_cast<int>(qalora::roundHalf(block.block.height * S / 750));
            canvas.stretch(*picture, {0, 0, picture->width(), picture->height()}, {x, y, x + w, y + h}, op);
        };
        // The opening pages draw their frame picture under the text.
        if (page <= 2) {
            for (const QDFBlockTree& block : tree->blocks)
                if (block.block.kind == qdf::kImageBlock) {
                    drawPicture(block, frame.marginX, frame.marginY, RasterOp::Copy);
                    break;
                }
        }

        int currentFormat = -1;
        int currentColour = -1;
        bool fontReady = false;
        FontSpec currentFont;
        for (const QDFLineTree& line : main.lines) {
            for (const QDFWordTree& word : line.words) {
                for (const QDFGlyph_& g : word.glyphs) {
                    const qalora::GlyphPaint paint = qalora::paintFor(g.cls, level, static_cast<std::uint16_t>(markFilter),
                                                                      static_cast<std::uint16_t>(colourFilter));
                    if (!paint.drawn)
                        continue;
                    const QDFFormat_& format = sm_QDFFormatPages[g.format];
                    if (g.format != currentFormat) {
                        currentFormat = g.format;
                        FontSpec spec;
                        spec.face = QString::fromLatin1(sm_FontList[static_cast<std::size_t>(format.font)].name);
                        spec.pixelHeight = mulDiv(qalora::roundHalf(format.size * S), 96, 720);
                        spec.bold = format.style & qdf::kBold;
                        spec.italic = format.style & qdf::kItalic;
                        spec.underline = format.style & qdf::kUnderline;
                        if (!fontReady || spec.face != currentFont.face || spec.pixelHeight != currentFont.pixelHeight
                            || spec.bold != currentFont.bold || spec.italic != currentFont.italic
                            || spec.underline != currentFont.underline) {
                            fontReady = canvas.selectFont(spec);
                            currentFont = spec;
                        }
                    }
                    if (!fontReady)
                        continue; // the face is not installed: nothing stands in for it
                    const int colour = paint.formatColour ? format.colour : 0;
                    if (colour != currentColour) {
                        currentColour = colour;
                        canvas.setTextColour(table[static_cast<std::size_t>(colour)]);
                    }
                    long x = qalora::roundHalf((word.word.x + g.dx) * S * 0.02);
                    const long y = qalora::roundHalf((line.line.baseline + g.dy) * S * 0.02);
                    std::uint32_t index = g.index;
                    for (const Substitute& sub : kSubstitutes)
                        if (index == sub.index) {
                            index = sub.drawnAs;
                            x -= qalora::roundHalf(S * sub.shift);
                        }
                    canvas.glyph(static_cast<int>(x) + frame.marginX, static_cast<int>(y) + frame.marginY, index);
                }
            }
        }

        if (page >= 3) {
            const RasterOp op = partialFirst ? RasterOp::And : RasterOp::Copy;
            for (const QDFBlockTree& block : tree->blocks) {
                if (block.block.kind != qdf::kImageBlock)
                    continue;
                const int x = static_cast<int>(qalora::roundHalf((block.block.x - main.block.x) * S / 750)) + frame.marginX;
                const int y = static_cast<int>(qalora::roundHalf((block.block.y - main.block.y) * S / 750)) + frame.marginY;
                drawPicture(block, x, y, op);
            }
        }
    }
    if (!antiAlias)
        return dib;
    DibHandle result = CPixkit::AntiAliasImage(*dib, m_cancel, 3, 4, 0, nullptr);
    m_largeDrawing = std::move(dib);
    return result;
}

bool Qalora::GetPage(short page, short aya, int width, int footerHeight, std::uint32_t ink, std::uint32_t background,
                     std::uint32_t barColour, QDFPageShape_* shape, bool antiAlias, const CancelFlag* cancel, char level,
                     short markFilter, short colourFilter, bool twoPages, bool dimmed)
{
    (void)footerHeight;
    (void)barColour;
    shape->clear();
    m_cancel = cancel;
    if (aya != 0) {
        // The one-aya layout draws a re-flowed aya; it comes with the aya images.
        m_layout = EngineLayout::OneAya;
        return false;
    }
    m_layout = EngineLayout::Page;
    if (page < 1 || page > qdf::kPages || page - 1 < sm_PageOffset || width <= 0)
        return false;
    auto raised = [&] { return antiAlias && cancel && cancel->load() > 0; };
    shape->mainText = GetMainText(page, width, ink, background, antiAlias, level, markFilter, colourFilter, dimmed);
    if (!raised() && twoPages && page < qdf::kPages)
        shape->nextText = GetMainText(static_cast<short>(page + 1), width, ink, background, antiAlias, level, markFilter,
                                      colourFilter, dimmed);
    if (raised() || !shape->mainText) {
        shape->mainText.reset();
        shape->sideBar.reset();
        shape->tajweedBar.reset();
        shape->nextText.reset();
        shape->nextSideBar.reset();
        return false;
    }
    return true;
}
