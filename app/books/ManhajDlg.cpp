/*
 * Lays out the catalogue's books as picture links in four headed columns and reports the one
 * chosen. The constructor makes every link once, from the catalogue as it then stands, and each
 * link carries its book's catalogue index straight through to bookChosen. Painting draws only the
 * paper, frame, headings and the note for an empty catalogue; the links are child widgets over it.
 */
#include "ManhajDlg.h"

#include "skins/LinkButton.h"

#include <QPainter>

namespace {

const QColor kPaper(255, 255, 230);
const QColor kInk(20, 80, 60);

// The categories' headings and where their columns begin.
struct Category {
    const char* heading;
    QPoint at;
};
// The order is the catalogue's category numbers 1 to 4, less one, so moving an entry moves its
// books to another heading.
const Category kCategories[] = {
    {"كتب التجويد", {400, 90}},
    {"كتب الأحكام", {400, 330}},
    {"كتب التفسير", {30, 90}},
    {"كتب المقررات", {30, 330}},
};
constexpr int kRow = 30;
constexpr int kButtonWidth = 310;
constexpr int kRowsPerCategory = 7;

// A book's link: its title in the chooser's ink, read from the right.
QImage titlePicture(const QString& title, const QFont& font)
{
    QImage picture(QSize(kButtonWidth, kRow - 2), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before text is drawn on it.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f = font;
    f.setPixelSize(17);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(picture.rect().adjusted(8, 0, -8, 0), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter, title);
    return picture;
}

} // namespace

CManhajDlg::CManhajDlg(const books::BookCatalogue& catalogue, QWidget* parent) : QWidget(parent)
{
    setLayoutDirection(Qt::RightToLeft);
    setAccessibleName(QStringLiteral("كتب الوزارة"));
    setFont(QFont(QStringLiteral("Qindar Dialog")));
    resize(kSize);
    int rows[4] = {0, 0, 0, 0};
    const auto& list = catalogue.books();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int c = list[i].category - 1;
        // A full category skips its further books, but i still advances, so later links keep their
        // true catalogue index. Categories must be 1 to 4, as c indexes both arrays.
        if (rows[c] >= kRowsPerCategory)
            continue;
        // The third book under a heading at y 90 stands at 90 + 36 + 60 = 186.
        const QPoint at(kCategories[c].at.x(), kCategories[c].at.y() + 36 + kRow * rows[c]);
        // The link's number is the book's catalogue index.
        auto* link = new CLinkButton(titlePicture(list[i].title, font()), at, static_cast<int>(i), this);
        link->setAccessibleName(list[i].title);
        ++rows[c];
        connect(link, &CLinkButton::command, this, &CManhajDlg::bookChosen);
        m_buttons.push_back(link);
    }
    m_empty = list.empty();
}

void CManhajDlg::showOverview(QPoint centre)
{
    // The centre is in the parent's coordinates: (512, 384) puts the top left corner at (142, 94).
    setGeometry(QRect(centre - QPoint(kSize.width() / 2, kSize.height() / 2), kSize));
    // Qt keeps a child that was hidden by itself hidden when its parent is shown, so each link is
    // shown explicitly.
    for (CLinkButton* b : m_buttons)
        b->show();
    show();
    raise();
}

void CManhajDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), kPaper);
    p.setPen(QPen(kInk, 2));
    p.drawRoundedRect(QRectF(rect()).adjusted(4, 4, -4, -4), 14, 14);
    QFont title = font();
    title.setPixelSize(28);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(0, 20, width(), 44), Qt::AlignCenter, QString::fromUtf8("الكتب المقررة"));
    QFont heading = font();
    heading.setPixelSize(20);
    heading.setBold(true);
    p.setFont(heading);
    for (const Category& c : kCategories) {
        const QRect r(c.at, QSize(kButtonWidth, 30));
        // AlignAbsolute stops Qt from mirroring AlignRight to the left in this right-to-left
        // widget.
        p.drawText(r, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter, QString::fromUtf8(c.heading));
        p.drawLine(r.bottomLeft(), r.bottomRight());
    }
    if (m_empty) {
        QFont note = font();
        note.setPixelSize(17);
        p.setFont(note);
        p.drawText(QRect(0, height() - 70, width(), 40), Qt::AlignCenter,
                   QString::fromUtf8("لا توجد كتب في مجلد الكتب بعد"));
    }
}
