/*
 * Builds one SVG icon per teaching book from a shared drawing of a closed cover and a letter that
 * differs. Each letter is turned into an outline, scaled and centred in the space left of the
 * spine, and written as path data, so the icon needs no font when it is shown.
 */
#include "BookIcons.h"

#include "qindar/SkinPalette.h"
#include "SvgText.h"

#include <QTransform>

#include <algorithm>

using namespace skins::palette;

namespace {

// Where the letter may stand: inside the cover (11, 5.5)-(29, 24.5), left of
// its spine at x 26, a unit and more from every line.
const QRectF kLetterBox(14, 9, 9.5, 12);

} // namespace

std::vector<BookIcon> bookIcons(const TextStyle& letters)
{
    struct Book {
        const char* name;
        const char* letter;
        const char* comment;
    };
    const Book books[] = {
        {"TAHFEEDHBOOK", "ح", "The memorisation book: its cover carries the first letter of حفظ."},
        {"TAJBOOK", "ت", "The tajweed book: its cover carries the first letter of تجويد."},
        {"MINISTRYBOOK", "و", "The ministry's books: their cover carries the first letter of وزارة."},
        {"MANHAJBOOK", "م", "The curriculum: its cover carries the first letter of منهج."},
    };
    const QString ink = svg::colour(kTeal);
    std::vector<BookIcon> icons;
    for (const Book& b : books) {
        // The letter's ink fitted into the cover left of the spine, clear of
        // the cover's lines.
        const QPainterPath shaped = textOutline(letters, QString::fromUtf8(b.letter), 0, 0);
        const QRectF bounds = shaped.boundingRect();
        // The smaller ratio keeps the letter's proportions and fits both sides: an outline 19 by
        // 12 is scaled by 0.5. The outline must not be empty, since its width and height are
        // divisors.
        const double fit = std::min(kLetterBox.width() / bounds.width(), kLetterBox.height() / bounds.height());
        QTransform place;
        // QTransform applies the last call first: the outline's centre moves to the origin, is
        // scaled there, and then moves to the box's centre at (18.75, 15).
        place.translate(kLetterBox.center().x(), kLetterBox.center().y());
        place.scale(fit, fit);
        place.translate(-bounds.center().x(), -bounds.center().y());
        const QPainterPath letter = place.map(shaped);
        // The cover and spine take their stroke from the group. The letter stands outside it
        // because it is filled, with a thin stroke of its own.
        const QString body =
            svg::element("g",
                         {{"fill", "none"}, {"stroke", ink}, {"stroke-width", "2"}, {"stroke-linecap", "round"}, {"stroke-linejoin", "round"}},
                         svg::element("rect", {{"x", "11"}, {"y", "5.5"}, {"width", "18"}, {"height", "19"}, {"rx", "2"}}) +
                             svg::element("path", {{"d", "M26 5.5V24.5"}})) +
            svg::element("path", {{"d", svg::pathData(letter)}, {"fill", ink}, {"stroke", ink}, {"stroke-width", "0.5"}});
        icons.push_back({QString::fromLatin1(b.name),
                         svg::document(40, 30, QString::fromUtf8(b.comment) + QStringLiteral(" Made by skin-drawings."), {}, body)});
    }
    return icons;
}
