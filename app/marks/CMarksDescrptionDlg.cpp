/*
 * Builds, paints and drives one description page. The constructor looks the page up and layRows
 * stacks its rows downwards, storing in m_rows where each text, image and button goes; paintEvent
 * then draws from those stored values without measuring again. The stored rows and the buttons'
 * handlers point into the page's own table, so that table must outlive the dialog. Sound is
 * started and stopped only through the host.
 */
#include "CMarksDescrptionDlg.h"

#include "ExampleChoice.h"
#include "ExampleDrawing.h"
#include "MarksHost.h"
#include "commands/CommandTable.h"
#include "navigation/DialogLook.h"
#include "skins/BitmapButton.h"
#include "skins/FlatButton.h"
#include "skins/SkinLibrary.h"

#include "pixkit/FileException.h"
#include "qindar/MushafColours.h"

#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>

using namespace skins::palette;

namespace {

constexpr int kMargin = 14;
constexpr int kTitleHeight = 26;
constexpr int kExampleWidth = 300;
// The rule's name and text in the right column, its example aya in the left.
constexpr int kTextLeft = kMargin + kExampleWidth + 12;
constexpr int kRowGap = 12;
constexpr QSize kSpeakSize(20, 20);
// The room of the "More" button: the narrowest plate, which its caption takes.
constexpr int kMoreWidth = 64;

QFont titleFont()
{
    QFont f = navigation::dialogFont(18);
    f.setBold(true);
    return f;
}

// The "Speak" button: a loudspeaker in the skin's teal.
class SpeakButton : public QAbstractButton {
public:
    explicit SpeakButton(QWidget* parent) : QAbstractButton(parent) { setObjectName(QStringLiteral("Speak")); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor ink = isEnabled() ? QColor(isDown() ? kGoldDeep : kTeal) : QColor(kBarGround).darker(130);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // The coordinates are fixed for a plate of kSpeakSize (20 by 20) and do not scale: the
        // widest arc ends at x 18. Another button size needs a new shape.
        QPainterPath cone;
        cone.moveTo(3, 7);
        cone.lineTo(7, 7);
        cone.lineTo(12, 3);
        cone.lineTo(12, 17);
        cone.lineTo(7, 13);
        cone.lineTo(3, 13);
        cone.closeSubpath();
        p.drawPath(cone);
        p.setPen(QPen(ink, 1.5));
        p.setBrush(Qt::NoBrush);
        // QPainter counts angles in sixteenths of a degree, from three o'clock: the arc runs from
        // -60 to +60 degrees, so it bulges away from the cone.
        p.drawArc(QRectF(9, 6, 6, 8), -60 * 16, 120 * 16);
        p.drawArc(QRectF(9, 3, 9, 14), -60 * 16, 120 * 16);
    }
};

// Looks the page up by itself because the base class wants the title before the constructor's body
// runs. An unknown page gives an empty title.
QString pageTitle(int page)
{
    const marks::MarkPage* found = marks::findPage(page);
    return found ? QString::fromUtf8(found->title) : QString();
}

} // namespace

// `barTop` is a y on the screen, not in the parent. With an unknown page no row is laid and
// layRows does not set the size.
CMarksDescrptionDlg::CMarksDescrptionDlg(MarksHost& host, int page, int barTop, QWidget* parent)
    : NavigationDialog(pageTitle(page), parent), m_host(host), m_page(page)
{
    if (const marks::MarkPage* found = marks::findPage(page))
        layRows(*found);
    // The caption's close button, on the drag strip.
    const SkinLibrary& skins = SkinLibrary::shared();
    auto* close = new CFlatButton(skins, QStringLiteral("CLOSE"), cmd::Close, this);
    close->setObjectName(QStringLiteral("TAFCLOSE"));
    close->setGeometry(QRect(QPoint(8, 7), skins.designSize(QStringLiteral("CLOSEU"))));
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    // Centred on the main window, its bottom at the marks bar's top (and on
    // the screen).
    QWidget* main = m_host.mainWindow();
    const QRect frame = main ? main->frameGeometry() : QRect(QPoint(0, 0), size());
    // Needs the final height, so layRows must have run. With barTop 700 and a height of 400 the
    // top is 300; with barTop 300 it would be -100, and the screen's top edge wins, even if the
    // dialog then covers the bar.
    int top = barTop - height();
    if (const QScreen* screen = main ? main->screen() : nullptr)
        top = std::max(top, screen->availableGeometry().top());
    move(frame.center().x() - width() / 2, top);
}

// Walks down the page with `y` as the next free row top. A row is as tall as the lower end of its
// text or its image, so neither runs into the next row.
void CMarksDescrptionDlg::layRows(const marks::MarkPage& page)
{
    const QFontMetrics says(navigation::dialogFont(15));
    int y = kDragStrip + kMargin;
    for (const marks::PageRow& r : page.rows) {
        Row row;
        row.row = &r;
        row.top = y;
        // The text column is 620 - 14 - 326 = 280 pixels wide. The height of 1000 is only room to
        // wrap in; boundingRect returns the height really used.
        const QRect text(kTextLeft, y + kTitleHeight, kWidth - kMargin - kTextLeft, 1000);
        row.says = says.boundingRect(text, Qt::TextWordWrap | Qt::AlignRight, QString::fromUtf8(r.says));
        // boundingRect also narrows the rectangle to the longest line. The full column is restored
        // so that paintEvent wraps at the same width as was measured here.
        row.says.setLeft(text.left());
        row.says.setRight(text.right());
        int bottom = row.says.bottom();
        if (r.example) {
            // Damaged data costs only the picture: the row keeps a null image, whose height of 0
            // leaves `bottom` to the text, and the page still opens.
            try {
                row.example = marks::drawExample(m_host.renderer(), *r.example, kExampleWidth);
            } catch (const FileException& e) {
                qDebug("%s", e.what());
            }
            bottom = std::max(bottom, y + row.example.height());
        }
        y = bottom;
        // Must come before the push_back, which stores a copy: buttons set on `row` later would
        // not reach m_rows.
        addButtons(row);
        m_rows.push_back(row);
        y += kRowGap;
    }
    // `y` already holds the gap after the last row, so the space below it is kRowGap + kMargin, 26
    // pixels.
    setFixedSize(kWidth, y + kMargin);
}

// Creates the buttons that the row's ids ask for; an id of 0 leaves the pointer null. Whether a
// button is enabled is settled here once and not refreshed while the dialog is open.
void CMarksDescrptionDlg::addButtons(Row& row)
{
    const marks::PageRow& r = *row.row;
    const int middle = row.top + kTitleHeight / 2;
    if (r.moreId) {
        // "More": a caption plate in a small face.
        auto* more = new CMyBitmapButton(QStringLiteral("المزيد"), this);
        more->setObjectName(QStringLiteral("MOREBTN"));
        more->setFont(navigation::dialogFont(13));
        // Push buttons in a dialog are auto-default, and Enter could otherwise press this one.
        more->setAutoDefault(false);
        const QSize moreSize = more->sizeHint();
        more->setGeometry(QRect(QPoint(kTextLeft, middle - moreSize.height() / 2), moreSize));
        more->setAccessibleName(QStringLiteral("المزيد في كتاب التجويد"));
        row.more = more;
        const bool ready = m_host.tajweedBookExplains(r.glyphClass);
        row.more->setEnabled(ready);
        row.more->setToolTip(ready ? QStringLiteral("المزيد في كتاب التجويد")
                                   : QStringLiteral("كتاب التجويد لا يشرح هذه العلامة أو ليس في مجلد البيانات"));
        // `r` refers to the page's row, not to the local Row, so the capture stays valid after
        // this method returns and the Row is copied.
        connect(row.more, &QAbstractButton::clicked, this, [this, &r] {
            m_host.openTajweedBook(r.glyphClass);
            accept();
        });
    }
    if (r.speakId) {
        row.speak = new SpeakButton(this);
        row.speak->setAccessibleName(QStringLiteral("استماع إلى المثال"));
        // The room of the "More" button is skipped even in a row without one, so the loudspeakers
        // of all rows stand at the same x, 326 + 64 + 6 = 396.
        row.speak->setGeometry(QRect(QPoint(kTextLeft + kMoreWidth + 6, middle - kSpeakSize.height() / 2), kSpeakSize));
        const marks::ExampleChoice choice =
            marks::chooseExample(r, r.file && m_host.exampleFileThere(QString::fromUtf8(r.file)),
                                 [this](int sura, int aya) { return m_host.reciterHasAya(sura, aya); });
        row.speak->setEnabled(choice.source != marks::ExampleSource::None);
        // Recitation is chosen only for a row that has an example, which makes the dereferences in
        // its tooltip valid.
        if (choice.source == marks::ExampleSource::File)
            row.speak->setToolTip(QStringLiteral("استماع إلى المثال"));
        else if (choice.source == marks::ExampleSource::Recitation)
            row.speak->setToolTip(
                QStringLiteral("استماع إلى المثال: الآية %1 من سورة %2").arg(r.example->aya).arg(r.example->sura));
        else
            row.speak->setToolTip(choice.why);
        connect(row.speak, &QAbstractButton::clicked, this, [this, &r] { speak(r); });
    }
}

// Keeps chooseExample's order, file before aya, but asks for the file again at each click: if it
// has gone since the dialog was built, the aya is recited instead.
void CMarksDescrptionDlg::speak(const marks::PageRow& r)
{
    if (r.file && m_host.exampleFileThere(QString::fromUtf8(r.file)))
        m_host.playExampleFile(QString::fromUtf8(r.file));
    else if (r.example)
        m_host.reciteExample(r.example->sura, r.example->aya);
}

// Gives the first row with this id, or null. An id of 0 also gives null, since rows without a
// Speak id have no button.
QAbstractButton* CMarksDescrptionDlg::speakButton(int id) const
{
    for (const Row& row : m_rows)
        if (row.row->speakId == id)
            return row.speak;
    return nullptr;
}

QAbstractButton* CMarksDescrptionDlg::moreButton(int id) const
{
    for (const Row& row : m_rows)
        if (row.row->moreId == id)
            return row.more;
    return nullptr;
}

std::vector<QAbstractButton*> CMarksDescrptionDlg::speakButtons() const
{
    std::vector<QAbstractButton*> buttons;
    for (const Row& row : m_rows)
        if (row.speak)
            buttons.push_back(row.speak);
    return buttons;
}

// QDialog's accept and reject both end here, so an example is silenced whether the page is closed,
// cancelled or left for the tajweed book.
void CMarksDescrptionDlg::done(int result)
{
    m_host.stopExamples();
    NavigationDialog::done(result);
}

void CMarksDescrptionDlg::paintEvent(QPaintEvent* event)
{
    NavigationDialog::paintEvent(event);
    QPainter p(this);
    for (const Row& row : m_rows) {
        const marks::PageRow& r = *row.row;
        p.setFont(titleFont());
        p.setPen(QColor(mushafColourOfClass(r.glyphClass)));
        p.drawText(QRect(kTextLeft + 64, row.top, kWidth - kMargin - kTextLeft - 64, kTitleHeight), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromUtf8(r.title));
        p.setFont(navigation::dialogFont(15));
        p.setPen(QColor(kTealDeep));
        // Font size, flags and rectangle must match those layRows measured with, or the text could
        // outgrow its row.
        p.drawText(row.says, Qt::TextWordWrap | Qt::AlignRight, QString::fromUtf8(r.says));
        if (!row.example.isNull())
            p.drawImage(QPoint(kMargin, row.top), row.example);
    }
}
