// The tafseer window's copy, print, bookmarks, font, its two layouts, its frame
// and its closing.

#include "TafseerDlg.h"

#include "FontDialog.h"
#include "navigation/QuranTables.h"
#include "SplitterFrame.h"
#include "TafseerHost.h"
#include "TafseerView.h"
#include "pageview/AyaView.h"
#include "skins/DialogDrag.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSizeGrip>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QColor kInside(218, 197, 106);
const QColor kOutline(238, 127, 118);
const QColor kFrame(150, 120, 40);
// Taken from the drag strip's own constant, so the painted title and that strip keep one height.
constexpr int kTitleHeight = DialogDrag::kStrip;
// The explained ayas as the printed page shows them above the text.
constexpr QSize kPrintedAyas(1000, 760);
constexpr int kEdge = 6;

// Rounds to the nearest pixel for values that are not negative: 62 units at zoom 1.25 are 77.5 and
// give 78.
int scaled(double units, double zoom)
{
    return static_cast<int>(units * zoom + 0.5);
}

} // namespace

// Copies the text last given to the pane. After a notice m_text is empty, and the clipboard keeps
// what it had.
void CTafseerDlg::copyText()
{
    if (m_text.isEmpty())
        return;
    QString text = m_text;
    // The pairs must go first; replacing single carriage returns before them would turn each pair
    // into two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The blocks' closing line break goes; the text before it stays whole.
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    QGuiApplication::clipboard()->setText(text);
}

bool CTafseerDlg::printText()
{
    if (m_text.isEmpty())
        return false;
    QFont font = m_style.font;
    font.setPointSize(m_style.pointSize);
    QTextDocument document;
    document.setDefaultFont(font);
    QTextCursor cursor(&document);
    // replace() changes the string it is called on, so it works on a copy and m_text keeps its own
    // line ends.
    const QStringList lines = QString(m_text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Each line in its own direction, at the edge its script starts from.
        QTextBlockFormat block;
        const bool rightToLeft = lines[i].isRightToLeft();
        block.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // Without AlignAbsolute, Qt mirrors left and right in a right-to-left block, and Arabic
        // lines would end up at the left edge.
        block.setAlignment((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
        // A new document already holds one empty block. The first line takes it over, as inserting
        // a block for it would leave a blank line at the top.
        if (i == 0)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        cursor.insertText(lines[i]);
    }
    // When docked there is no aya view, and a null image is passed instead.
    const QImage ayas = m_splitter ? m_splitter->ayaView().picture(kPrintedAyas) : QImage();
    return m_host.printText(document, ayas, QStringLiteral("مصحف قندار:طبع التفسير"), this);
}

QString CTafseerDlg::bookmarkText(std::int32_t value) const
{
    const TafseerPlace place = bookmarkPlace(value);
    const TafseerEntry* e = m_catalogue.bySlot(place.tafseer);
    // A bookmark can outlive its tafseer's file, and then the slot number stands in for the name.
    // The sura's eight bits can hold up to 255, so an index past the table gives an empty name.
    const QString name = e ? e->name : QString::number(place.tafseer);
    const QString sura = place.suraIndex < QuranTables::kSuras ? m_host.tables().suraName(place.suraIndex) : QString();
    return QStringLiteral("%1:سورة %2 ، آية %3").arg(name, sura, QString::number(place.aya));
}

void CTafseerDlg::addBookmarkItem(const TafseerBookmarks::Item& item, bool atTop)
{
    const QList<QAction*> actions = m_bookmarkMenu->actions();
    const int separator = static_cast<int>(actions.indexOf(m_bookmarkSeparator));
    // A null action makes insertAction() append, which is right for the first bookmark as well as
    // for the bottom place. With the add command, the separator and item A in the menu, a new item
    // at the top goes in before A.
    QAction* before = atTop && separator + 1 < actions.size() ? actions[separator + 1] : nullptr;
    auto* action = new QAction(bookmarkText(item.value), m_bookmarkMenu);
    action->setData(item.command);
    // The command is captured by value, because the item belongs to the bookmark list and may
    // change or go before the click.
    connect(action, &QAction::triggered, this, [this, command = item.command] { goToBookmark(command); });
    m_bookmarkMenu->insertAction(before, action);
}

// Stores the place in the list first, then brings the menu into line with it. The old entry must
// be removed before the new one is added, since both carry the same command and the search would
// otherwise take out the new one too. With fewer than eight bookmarks nothing matches; the add
// entry's own number lies outside the bookmark range.
void CTafseerDlg::addBookmark()
{
    const int value = bookmarkValue({m_tafseer, m_suraIndex, ayaInBox()});
    const TafseerBookmarks::Item item = m_bookmarks.add(value);
    // The item displaced is the one with the new item's command.
    for (QAction* action : m_bookmarkMenu->actions())
        if (action != m_bookmarkSeparator && action->data().toInt() == item.command) {
            m_bookmarkMenu->removeAction(action);
            action->deleteLater();
        }
    addBookmarkItem(item, true);
}

// Sets the sura and the aya, then leaves the drawing to chooseTafseer(). The introduction has to
// be left before that call, which would otherwise show the tafseer's introduction instead of the
// aya.
void CTafseerDlg::goToBookmark(int command)
{
    const std::optional<std::int32_t> value = m_bookmarks.valueOf(command);
    if (!value)
        return;
    const TafseerPlace place = bookmarkPlace(*value);
    // The value may name a sura past the table, and suraRecord() below must not be asked for it.
    if (place.suraIndex >= QuranTables::kSuras)
        return;
    leaveIntroduction();
    m_suraIndex = place.suraIndex;
    m_suraList->setCurrentIndex(m_suraIndex);
    fillAyaList(m_suraIndex);
    // An aya past the sura's end becomes its last one; 0 passes through and shows the header.
    setAyaInBox(std::min<int>(place.aya, m_host.tables().suraRecord(m_suraIndex).ayas));
    chooseTafseer(place.tafseer);
}

void CTafseerDlg::openFontDialog()
{
    const bool latin = direction() == CTafseerView::kLatin;
    // The dialog starts from what the pane uses now. On cancel the pane is left untouched.
    m_style = textPane().GetStyle();
    CMyFontDialog dialog(m_style, latin ? QFontDatabase::Latin : QFontDatabase::Arabic, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_style = dialog.style();
    textPane().SetStyle(m_style);
}

// The zoom is stored before the geometry, since a resize event already lays the controls out with
// it. The call after it covers a change of zoom or position that leaves the size as it was and so
// brings no such event.
void CTafseerDlg::Dock(const QRect& area, double zoom)
{
    m_zoom = zoom;
    setGeometry(area);
    placeControls();
}

void CTafseerDlg::placeControls()
{
    auto place = [](QWidget* w, int x, int y, int width, int height) { w->setGeometry(x, y, width, height); };
    if (m_layout == Floating) {
        // Most places are measured from the right edge, so the rows stay at the right when the
        // window widens. At the minimum width of 540 the leftmost of them, Copy, starts at 540 -
        // 480 = 60.
        const int r = width();
        m_splitter->setGeometry(5, 82, width() - 10, height() - 88);
        place(m_tafseerList, r - 169, 31, 116, 22);
        place(m_suraList, r - 169, 57, 116, 22);
        place(m_buttons[PreviousAya], r - 213, 57, 14, 21);
        place(m_buttons[NextAya], r - 228, 57, 14, 21);
        place(m_ayaList, r - 280, 57, 51, 22);
        place(m_buttons[Introduction], r - 284, 31, 85, 20);
        place(m_buttons[Font], r - 350, 31, 58, 20);
        place(m_buttons[Bookmarks], r - 350, 57, 58, 20);
        place(m_buttons[Print], r - 415, 57, 58, 20);
        place(m_buttons[Copy], r - 480, 57, 58, 20);
        place(m_buttons[Close], 8, 4, 58, 20);
        // The grip has no member of its own and is found by its type among the children.
        if (QSizeGrip* grip = findChild<QSizeGrip*>())
            grip->setGeometry(width() - 16, height() - 16, 16, 16);
        orderTabs({m_tafseerList, m_buttons[Introduction], m_buttons[Font], m_suraList, m_buttons[PreviousAya],
                   m_buttons[NextAya], m_ayaList, m_buttons[Bookmarks], m_buttons[Print], m_buttons[Copy], m_buttons[Close],
                   m_splitter});
        return;
    }
    // Docked: the controls in the margin at the left, the text right of it.
    const double z = m_zoom;
    // The controls take 8 units of margin, 140 of width and 8 more, so the text starts at 156. The
    // 162 taken from the width adds 6 at the right, and the 12 taken from the height is 6 above
    // and 6 below.
    m_pane->setGeometry(scaled(156, z), scaled(6, z), width() - scaled(162, z), height() - scaled(12, z));
    auto at = [&](QWidget* w, double x, double y, double width, double height) {
        place(w, scaled(x, z), scaled(y, z), scaled(width, z), scaled(height, z));
    };
    at(m_tafseerList, 8, 10, 140, 22);
    at(m_suraList, 8, 36, 140, 22);
    at(m_buttons[NextAya], 8, 62, 18, 22);
    at(m_buttons[PreviousAya], 28, 62, 18, 22);
    at(m_ayaList, 48, 62, 100, 22);
    at(m_buttons[Introduction], 8, 88, 68, 20);
    at(m_buttons[Font], 80, 88, 68, 20);
    at(m_buttons[Bookmarks], 8, 112, 68, 20);
    at(m_buttons[Copy], 80, 112, 68, 20);
    at(m_buttons[Print], 8, 136, 68, 20);
    at(m_buttons[Close], 80, 136, 68, 20);
    orderTabs({m_pane, m_tafseerList, m_suraList, m_ayaList, m_buttons[PreviousAya], m_buttons[NextAya], m_buttons[Font],
               m_buttons[Introduction], m_buttons[Copy], m_buttons[Bookmarks], m_buttons[Close], m_buttons[Print]});
}

// Each call puts one widget right after the one before it, so the pairs have to be linked in order
// from the first to the last.
void CTafseerDlg::orderTabs(std::initializer_list<QWidget*> readingOrder)
{
    // Tab follows the controls as they stand, right to left along a row.
    QWidget* before = nullptr;
    for (QWidget* w : readingOrder) {
        if (before)
            setTabOrder(before, w);
        before = w;
    }
}

void CTafseerDlg::resizeEvent(QResizeEvent*)
{
    placeControls();
}

void CTafseerDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_layout == Docked) {
        p.setPen(kOutline);
        p.setBrush(kInside);
        // The half-pixel inset puts the one-pixel outline on pixel centres; on whole coordinates
        // antialiasing would smear it over two pixels and cut it at the edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        return;
    }
    p.fillRect(rect(), kFrame);
    // The inner fill leaves 3 pixels of the frame colour showing as the border; the title is
    // painted after it, over its upper part.
    p.fillRect(rect().adjusted(3, 3, -3, -3), kInside);
    QLinearGradient title(0, 0, 0, kTitleHeight);
    title.setColorAt(0, kFrame.lighter(130));
    title.setColorAt(1, kFrame);
    p.fillRect(QRect(kEdge, 0, width() - 2 * kEdge, kTitleHeight), title);
    p.setPen(Qt::white);
    p.setFont(m_tafseerList->font());
    p.drawText(QRect(0, 0, width(), kTitleHeight), Qt::AlignCenter, windowTitle());
    // The labels of the lists.
    p.setPen(QColor(70, 50, 10));
    // These places go with those in placeControls() and must change with them: the lists end at r
    // - 53 and their labels start at r - 49, while the aya label fills the gap between the
    // previous button and the sura list.
    const int r = width();
    p.drawText(QRect(r - 49, 31, 44, 22), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("التفسير"));
    p.drawText(QRect(r - 49, 57, 44, 22), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("السورة"));
    p.drawText(QRect(r - 195, 57, 26, 22), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("الآية"));
}

// Bookmarks added while the window is open reach the host here and not in addBookmark(). The host
// is told of the closing last, after which this method no longer touches the window.
void CTafseerDlg::closeEvent(QCloseEvent* event)
{
    m_host.keepTafseerBookmarks(m_bookmarks.oldestFirst());
    event->accept();
    m_host.tafseerWindowClosed(this);
}
