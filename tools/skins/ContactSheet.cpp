/*
 * Paints the skin's images, with labels, onto one picture for viewing side by side. The section
 * methods of the sheet draw at a given place and return the y where they end, and contactSheet()
 * uses these values to place the next section, so the order of its calls matters. All positions
 * are in design units; the painter carries the output scale, and images are requested at the
 * scaled size so that they are not enlarged after rendering. The picture is finally cut to the
 * height used.
 */
#include "ContactSheet.h"

#include "ScrollBarStates.h"

#include "skins/ButtonFace.h"
#include "skins/SkinLibrary.h"
#include "skins/SkinNames.h"
#include "skins/ThumbFace.h"
#include "qindar/SkinPalette.h"

#include <QPainter>

#include <algorithm>
#include <memory>
#include <utility>

using namespace skins::palette;

namespace {

constexpr int kMargin = 24;
constexpr int kWidth = 1800;
constexpr int kCellWidth = 360;
constexpr int kRowHeight = 40;
const QColor kSheet(226, 226, 216);
const QColor kLabel(40, 40, 40);
// Every state a tool button or a plate is drawn in.
const char* const kButtonStates[] = {"U", "D", "F", "DF", "X"};

// Holds references only, so the painter, the library and the options must outlive it. The painter
// must already carry the scale, because the methods place everything in unscaled units.
class Sheet {
public:
    Sheet(QPainter& p, const SkinLibrary& skins, const SheetOptions& options) : m_p(p), m_skins(skins), m_options(options) {}

    // Draws the image `name` at its design size with its top left at `at`.
    void put(const QString& name, QPoint at, QSize size = {})
    {
        // A default QSize is invalid and selects the design size; a given size stretches images
        // such as tracks and window edges. At scale 2, a 40 by 30 image is requested as 80 by 60
        // and drawn into a 40 by 30 rectangle, which the painter's scale turns back into 80 by 60
        // pixels.
        const QSize design = size.isValid() ? size : m_skins.designSize(name);
        m_p.drawImage(QRect(at, design), m_skins.image(name, design * m_options.scale));
    }

    void label(const QString& text, QPoint at, QColor colour = kLabel)
    {
        // The point is the left end of the text's baseline, not its top, which is why callers add
        // an offset to the top of a row. The pen colour stays set afterwards.
        m_p.setPen(colour);
        m_p.drawText(at, text);
    }

    int buttons(int top);
    int captionButtons(int left, int top);
    int plates(int left, int top);
    int textBoxBars(int left, int top);
    int controls(int left, int top);
    int window(int left, int top);
    int frames(int top);
    int scrollBars(QPoint at);

private:
    QPainter& m_p;
    const SkinLibrary& m_skins;
    const SheetOptions& m_options;
};

int Sheet::buttons(int top)
{
    const QStringList names = SkinLibrary::buttonNames();
    // Rounds up so that three columns hold every name: 20 names need (20 + 2) / 3 = 7 rows.
    const int rows = (static_cast<int>(names.size()) + 2) / 3;
    const QRect ground(kMargin, top, 3 * kCellWidth, rows * kRowHeight + 8);
    m_p.fillRect(ground, QColor::fromRgb(kTeal));
    for (int i = 0; i < names.size(); ++i) {
        // Names run down a column before moving to the next. With 7 rows, index 7 gives column 1,
        // row 0. An empty list never reaches this division by rows.
        const QPoint cell(ground.left() + (i / rows) * kCellWidth + 8, ground.top() + 8 + (i % rows) * kRowHeight);
        label(names[i], cell + QPoint(0, 19), QColor::fromRgb(kIvory));
        int x = cell.x() + 110;
        for (const char* state : kButtonStates) {
            const QString name = names[i] + QLatin1String(state);
            put(name, QPoint(x, cell.y()));
            x += 50;
        }
    }
    // QRect::bottom() is top + height - 1, the last row inside the ground, so callers add their
    // own margin before the next section.
    return ground.bottom();
}

int Sheet::captionButtons(int left, int top)
{
    // The ground is sized for three rows of 40 and does not follow the length of the name list;
    // the two have to be kept in step.
    const QRect ground(left, top, 200, 40 * 3 + 8);
    m_p.fillRect(ground, QColor::fromRgb(kTeal));
    int y = top + 8;
    for (const QString& base : SkinLibrary::captionButtonNames()) {
        label(base, QPoint(left + 8, y + 16), QColor::fromRgb(kIvory));
        put(base + QLatin1Char('U'), QPoint(left + 110, y + 4));
        put(base + QLatin1Char('D'), QPoint(left + 140, y + 4));
        y += 40;
    }
    return ground.bottom();
}

// The text box's scroll bar: its arrows at rest and held, then whole bars
// as the box places them, 16 wide at the left and with a channel of 15 at
// the right, the thumb at the top, in the middle and at the bottom, a thumb
// of the least height, and a bar with nothing to scroll.
int Sheet::textBoxBars(int left, int top)
{
    constexpr int kHeight = 220;
    const QRect ground(left, top, 440, kHeight + 60);
    m_p.fillRect(ground, QColor::fromRgb(kPage));
    int x = left + 8;
    for (const char* name : {"CUSTOMSCROLLUPU", "CUSTOMSCROLLUPD", "CUSTOMSCROLLDOWNU", "CUSTOMSCROLLDOWND"}) {
        put(QString::fromLatin1(name), QPoint(x, top + 8));
        x += 24;
    }
    label(QStringLiteral("arrows U, D"), QPoint(x + 4, top + 20));
    struct Bar {
        bool left;
        int first; // of 100 lines, 20 shown
        int shown;
        bool enabled;
    };
    // A disabled bar shows all 100 lines, so it has nothing to scroll; the one with a single line
    // shown exercises the least thumb height.
    const Bar bars[] = {{true, 0, 20, true},  {true, 40, 20, true},   {true, 80, 20, true}, {false, 0, 20, true},
                        {false, 80, 20, true}, {true, 50, 1, true},  {true, 0, 100, false}, {false, 0, 100, false}};
    x = left + 8;
    const int y = top + 36;
    for (const Bar& bar : bars) {
        const int width = bar.left ? 16 : 15;
        // The opacity fades only the arrows of a disabled bar. It is restored before the body is
        // drawn, because the body has a separate disabled image.
        m_p.save();
        if (!bar.enabled)
            m_p.setOpacity(0.45);
        put(QStringLiteral("CUSTOMSCROLLUPU"), QPoint(x, y));
        put(QStringLiteral("CUSTOMSCROLLDOWNU"), QPoint(x, y + kHeight - 16));
        m_p.restore();
        const QRect body(x, y + 16, width, kHeight - 32);
        put(bar.enabled ? QStringLiteral("MSKSCROLLBODYEN") : QStringLiteral("MSKSCROLLBODYDIS"), body.topLeft(),
            body.size());
        if (bar.enabled) {
            // The channel is 188 high between the arrows, and one unit is kept free at each end,
            // leaving 186. With 40 of 100 lines above and 20 shown, the thumb starts 74 into that
            // space and is 37 high. One line shown would give a height of 1, which is raised to 3.
            const int inner = body.height() - 2;
            const QRect thumb(body.x() + 2, body.y() + 1 + inner * bar.first / 100, width - 4,
                              std::max(3, inner * bar.shown / 100));
            skins::paintThumb(m_p, m_skins, thumb, m_options.scale);
        }
        x += 48;
    }
    label(QStringLiteral("left, right; top, middle, bottom; least; nothing to scroll"), QPoint(left + 8, y + kHeight + 18));
    return ground.bottom();
}

// The check boxes and radio buttons in their five states, the volume
// slider on its ground with the thumb at the top, the middle and the
// bottom, and the selectors' faces at rest and under the pointer, on the
// dialogs' cream.
int Sheet::controls(int left, int top)
{
    const QRect ground(left, top, 500, 360);
    m_p.fillRect(ground, QColor::fromRgb(kPage));
    int y = top + 12;
    for (const char* base : {"CHECKBOX", "RADIO"}) {
        label(QLatin1String(base), QPoint(left + 8, y + 12));
        int x = left + 100;
        for (const char* state : {"U", "D", "UF", "DF", "X"}) {
            put(QLatin1String(base) + QLatin1String(state), QPoint(x, y));
            label(QLatin1String(state), QPoint(x + 20, y + 12));
            x += 60;
        }
        y += 32;
    }
    label(QStringLiteral("SLIDERTRACK, SLIDERTHUMB"), QPoint(left + 8, y + 12));
    const QColor sliderGround(0xDA, 0xC5, 0x6A); // the slider's own 0x6AC5DA (0x00BBGGRR)
    // The track keeps its design width but takes the slider's full height of 76, so it is drawn
    // stretched or shortened to that height.
    const QSize track(m_skins.designSize(QStringLiteral("SLIDERTRACK")).width(), 76);
    int x = left + 200;
    // The thumb's top offsets within the slider's height of 76; the last leaves 12 units for the
    // thumb.
    for (const int offset : {0, 32, 64}) {
        const QRect slider(x, y, 22, 76);
        m_p.fillRect(slider, sliderGround);
        put(QStringLiteral("SLIDERTRACK"), QPoint(x + (22 - track.width()) / 2, y), track);
        put(QStringLiteral("SLIDERTHUMB"), QPoint(x, y + offset));
        x += 50;
    }
    y += 90;
    label(QStringLiteral("Selectors: sura 213/214, 239/249; juz 221/229, 250/240; book page 581"), QPoint(left + 8, y + 12));
    y += 22;
    // Each pair is the image at rest, then the one under the pointer. Only the first entry names
    // std::pair, because the list's element type is deduced from it and the plain braces after it
    // are converted.
    for (const auto& pair : {std::pair{"213", "214"}, {"239", "249"}, {"221", "229"}, {"250", "240"}}) {
        const QString normal = QLatin1String(pair.first), hover = QLatin1String(pair.second);
        put(normal, QPoint(left + 8, y));
        put(hover, QPoint(left + 8 + m_skins.designSize(normal).width() + 16, y));
        y += m_skins.designSize(normal).height() + 8;
    }
    put(QStringLiteral("581"), QPoint(left + 8, y));
    return ground.bottom();
}

// Every plate in every state with a caption that fits it, as the dialogs'
// buttons write theirs.
int Sheet::plates(int left, int top)
{
    const QStringList names = SkinLibrary::plateNames();
    // Taken by the index of the plate name, so there must be a caption for each name, in the same
    // order as plateNames().
    const char* const captions[] = {"موافق", "انتقال", "النتائج السابقة", "خيارات علامات التجويد"};
    const QRect ground(left, top, 8 + 5 * 184, static_cast<int>(names.size()) * 36 + 8);
    m_p.fillRect(ground, QColor::fromRgb(kPage));
    // Kept so that the sheet's label font can be put back after each caption; the labels of later
    // sections use whatever font the painter holds.
    const QFont labels = m_p.font();
    QFont caption(QStringLiteral("Amiri"));
    caption.setPixelSize(14);
    for (int i = 0; i < names.size(); ++i) {
        int x = left + 8;
        for (const char* state : kButtonStates) {
            const QString name = names[i] + QLatin1String(state);
            const QRect plate(QPoint(x, top + 8 + 36 * i), m_skins.designSize(name));
            put(name, plate.topLeft());
            m_p.setFont(caption);
            // The state is read back from the image name, so that the caption is drawn to match
            // its plate. The result is dereferenced directly, so each name with its state letter
            // must be one that parseImageName() accepts.
            skins::drawCaption(m_p, plate, QString::fromUtf8(captions[i]), skins::parseImageName(name)->state);
            m_p.setFont(labels);
            x += 184;
        }
    }
    return ground.bottom();
}

// The tool column of a client area whose right edge is `right`: each row
// of buttons by base name and whether it holds two half buttons.
void placeColumn(Sheet& sheet, QPoint origin, int right)
{
    struct Row {
        const char* first;
        const char* second; // the right-hand half, or null for a whole button
        int gap;            // the gaps opened above this row
    };
    // The gap is a running total, not the space before a single row, so a new gap raises the
    // number in all rows below it. The row with two nulls draws nothing but still takes up a slot.
    const Row rows[] = {
        {"INDEX", nullptr, 0},    {"SEARCH", nullptr, 0},       {"BROWSE", nullptr, 0},     {"WIDEPAGE", nullptr, 1},
        {"FULLPAGE", nullptr, 1}, {"ONEAYA", nullptr, 1},       {"TAJMARK", nullptr, 2},    {"HINTS", nullptr, 2},
        {"TAFSEER", nullptr, 3},  {"TAHFEEDHBOOK", nullptr, 3}, {"TAJBOOK", nullptr, 3},    {"MINISTRYBOOK", nullptr, 3},
        {"MANHAJBOOK", nullptr, 3}, {"PLAY", "STOP", 4},        {nullptr, nullptr, 4},      {"NEXTAYA", "PREVAYA", 4},
        {"TAHFEEDH", nullptr, 4}, {"PRINT", nullptr, 5},        {"OPTIONS", nullptr, 5},
    };
    // The buttons that the program shows on at its start.
    const QStringList on = {"WIDEPAGE", "TAJMARK", "HINTS"};
    int row = 0;
    for (const Row& r : rows) {
        // Rows are 30 apart, plus 4 for each gap so far: WIDEPAGE is row 3 with one gap, so it
        // stands at 20 + 4 + 90 = 114.
        const QPoint at = origin + QPoint(right - 44, 20 + 4 * r.gap + 30 * row++);
        for (const char* name : {r.first, r.second}) {
            if (!name)
                continue;
            const QString base = QString::fromLatin1(name);
            // Compares pointers, not text, which suffices because name was copied from one of the
            // two fields. The second half stands 20 to the right of the first.
            const QPoint place = at + (name == r.second ? QPoint(20, 0) : QPoint());
            sheet.put(base + (on.contains(base) ? QLatin1Char('D') : QLatin1Char('U')), place);
        }
    }
}

int Sheet::window(int left, int top)
{
    const int w = 740;
    const int h = 600;
    const int border = 10;
    const int column = 49;
    label(QStringLiteral("The main window, 740 × 600, with the wide page and its explanations"), QPoint(left, top + 14));
    const QPoint o(left, top + 24);
    // The page area is what the frame leaves free: 740 - 10 - 49 = 681 wide and 600 - 20 = 580
    // high.
    m_p.fillRect(QRect(o + QPoint(border, border), QSize(w - border - column, h - 2 * border)), QColor::fromRgb(kPage));
    struct Piece {
        const char* name;
        QRect at;
    };
    // Four corners and four edges that together surround the page area. The right side is as wide
    // as the tool column, and the edges are stretched to the length between the corners.
    const Piece pieces[] = {
        {"179", QRect(0, 0, border, border)},
        {"185", QRect(w - column, 0, column, border)},
        {"184", QRect(0, h - border, border, border)},
        {"181", QRect(w - column, h - border, column, border)},
        {"186", QRect(border, 0, w - border - column, border)},
        {"183", QRect(0, border, border, h - 2 * border)},
        {"180", QRect(w - column, border, column, h - 2 * border)},
        {"182", QRect(border, h - border, w - border - column, border)},
    };
    for (const Piece& piece : pieces)
        put(QString::fromLatin1(piece.name), o + piece.at.topLeft(), piece.at.size());
    // The page view inside the frame: its scroll strip, then the wide frame
    // at the view's scale.
    const QRect view(o + QPoint(border, border), QSize(w - border - column, h - 2 * border));
    // The view's layout is 724 by 580 units, of which the first 75 across lie left of the frame
    // and the frame takes 649. After the strip of 16, the width allows 665 / 724, about 0.92, and
    // the height allows 1, so the width decides and the frame is drawn 596 by 532.
    const double s = std::min((view.width() - 16) / 724.0, view.height() / 580.0);
    m_p.fillRect(QRect(view.topLeft(), QSize(16, view.height())), QBrush(QColor::fromRgb(kAccent), Qt::FDiagPattern));
    const QSize frameSize(static_cast<int>(649 * s), static_cast<int>(580 * s));
    m_p.drawImage(QRect(view.topLeft() + QPoint(16 + static_cast<int>(75 * s), 0), frameSize),
                  m_skins.frame(QStringLiteral("single wide"), frameSize * m_options.scale));
    // Drawn after the frame pieces, since the buttons lie on top of the right-hand edge; the
    // caption buttons below overlap it in the same way.
    placeColumn(*this, o, w);
    const int right = w;
    int x = right - 46;
    for (const QString& base : SkinLibrary::captionButtonNames()) {
        put(base + QLatin1Char('U'), o + QPoint(x, 8));
        x += 14;
    }
    return o.y() + h;
}

int Sheet::scrollBars(QPoint at)
{
    // These are real widgets, so a QApplication must exist. The pointer keeps them alive until
    // they have been rendered.
    const std::unique_ptr<QWidget> bars = skins::scrollBarStates(m_skins);
    const QRect ground(at, bars->size() + QSize(16, 16));
    m_p.fillRect(ground, QColor::fromRgb(kTeal));
    // DrawChildren alone leaves out the parent's window background, so the teal ground shows
    // between the bars. The offset of 8 matches the 16 added to the ground's size.
    bars->render(&m_p, at + QPoint(8, 8), QRegion(), QWidget::DrawChildren);
    return ground.bottom();
}

int Sheet::frames(int top)
{
    int left = kMargin;
    // Frames are drawn at their design size. The marked areas below are only moved, not scaled, so
    // they match the frame only while this stays 1.
    const double canvasScale = 1;
    for (const QString& name : SkinLibrary::frameNames()) {
        const QSize design = m_skins.frameDesignSize(name);
        label(QStringLiteral("\"%1\" %2 × %3").arg(name).arg(design.width()).arg(design.height()), QPoint(left, top + 14));
        const QRect at(QPoint(left, top + 24), design * canvasScale);
        m_p.drawImage(at, m_skins.frame(name, design * m_options.scale));
        if (m_options.showAreas) {
            // The places that the view draws over, in the frame's own units.
            const bool narrow = name == QLatin1String("single left");
            const bool ahkam = name == QLatin1String("single wide with ahkam");
            QList<QRect> clear;
            // A QRect made from two points includes both corners: (7, 30) to (41, 573) is 35 wide
            // and 544 high. The form with four numbers takes width and height, so 81 with a width
            // of 556 also ends at 636.
            if (narrow)
                clear = {QRect(QPoint(51, 18), QPoint(376, 577)), QRect(QPoint(7, 30), QPoint(41, 573))};
            else if (ahkam)
                clear = {QRect(81, 35, 556, 535), QRect(QPoint(8, 67), QPoint(72, 553))};
            else
                clear = {QRect(81, 35, 556, 355), QRect(QPoint(81, 401), QPoint(636, 488)), QRect(QPoint(81, 490), QPoint(636, 577)),
                         QRect(QPoint(8, 67), QPoint(72, 368))};
            m_p.setPen(QPen(QColor(220, 0, 0, 160), 1));
            for (const QRect& r : clear)
                m_p.drawRect(r.translated(at.topLeft()));
        }
        left += design.width() + kMargin;
    }
    // The frames stand in one row, and its end is reckoned from a height of 580, not measured from
    // the images.
    return top + 24 + 580;
}

} // namespace

QImage contactSheet(const SkinLibrary& skins, const SheetOptions& options)
{
    // Drawn on a sheet taller than needed, then cut below the frames.
    const int height = 2400;
    QImage image(QSize(kWidth, height) * options.scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(kSheet);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // From here on positions are in design units; only the image's own size and the final cut are
    // multiplied by the scale.
    p.scale(options.scale, options.scale);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    p.setFont(font);
    Sheet sheet(p, skins, options);
    sheet.label(QStringLiteral("Tool buttons: U, D, F, DF, X"), QPoint(kMargin, kMargin));
    const int buttonsBottom = sheet.buttons(kMargin + 8);
    sheet.label(QStringLiteral("Caption buttons: U, D"), QPoint(kMargin + 3 * kCellWidth + kMargin, kMargin));
    sheet.captionButtons(kMargin + 3 * kCellWidth + kMargin, kMargin + 8);
    sheet.label(QStringLiteral("Dialog plates with their captions: U, D, F, DF, X"), QPoint(kMargin, buttonsBottom + kMargin));
    const int platesBottom = sheet.plates(kMargin, buttonsBottom + kMargin + 8);
    // Starts a margin to the right of the caption buttons, whose ground is 200 wide: 24 + 1080 +
    // 48 + 200 = 1352.
    const int columnLeft = kMargin + 3 * kCellWidth + 2 * kMargin + 200;
    sheet.label(QStringLiteral("Text box scroll bar"), QPoint(columnLeft, kMargin));
    const int barsBottom = sheet.textBoxBars(columnLeft, kMargin + 8);
    sheet.label(QStringLiteral("Check boxes, radio buttons, the volume slider, the selectors"),
                QPoint(columnLeft, barsBottom + kMargin));
    const int controlsBottom = sheet.controls(columnLeft, barsBottom + kMargin + 8);
    sheet.label(QStringLiteral("Scroll bars: list, view"), QPoint(columnLeft, controlsBottom + kMargin));
    const int scrollBarsBottom = sheet.scrollBars(QPoint(columnLeft, controlsBottom + kMargin + 8));
    // The plates at the left and the scroll bars at the right end at different heights, so the
    // window goes below whichever reaches lower.
    const int windowTop = std::max(platesBottom, scrollBarsBottom) + kMargin;
    const int windowBottom = sheet.window(kMargin, windowTop);
    // The splash stands beside the window, which is 740 wide, with the same offsets of 14 for the
    // label and 24 for the picture, so their tops line up.
    sheet.label(QStringLiteral("The splash, 800 × 600"), QPoint(kMargin + 740 + kMargin, windowTop + 14));
    sheet.put(QStringLiteral("IDB_SPLASH"), QPoint(kMargin + 740 + kMargin, windowTop + 24));
    const int bottom = sheet.frames(windowBottom + kMargin) + kMargin;
    p.end();
    // The width is already in pixels, while the bottom is in design units and has to be scaled.
    // The sections must end within the 2400 units of the tall sheet, as nothing is painted beyond
    // them.
    return image.copy(0, 0, image.width(), bottom * options.scale);
}
