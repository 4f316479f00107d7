/*
 * Builds the controls of a page view's navigation bar, lays them out for three layouts and turns
 * the reader's input into signals. The bar is not a widget itself: its controls sit on the view,
 * so place() works in the view's coordinates. Clicks leave as command(id), selector choices as
 * suraChosen and juzChosen, and Enter in the page field as pageEntered, which carries no number,
 * so the receiver reads pageText(). The second selector lists juz or ayas, whichever of listJuz()
 * and listAyas() ran last.
 */
#include "NavigationBar.h"

#include "commands/CommandTable.h"
#include "navigation/DialogLook.h"
#include "navigation/JusuNumberComboBox.h"
#include "navigation/QuranTables.h"
#include "skins/BitmapButton.h"
#include "skins/FlatButton.h"
#include "skins/SkinLibrary.h"
#include "navigation/SuraComboBox.h"
#include "ViewGeometry.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

using namespace pageview;

namespace {

// The tooltips of the bar's controls.
const char* const kSuras = "السور";
const char* const kJuz = "الأجزاء";
const char* const kAyas = "الآيات";
const char* const kPage = "رقم الصفحة";

// The tooltip is also the name that assistive technology reads.
void describe(QWidget* control, const char* text)
{
    control->setToolTip(QString::fromUtf8(text));
    control->setAccessibleName(control->toolTip());
}

} // namespace

NavigationBar::NavigationBar(QWidget* view, const QuranTables& tables, const SkinLibrary& skins)
    : QObject(view), m_view(view), m_tables(tables), m_skins(skins)
{
    m_suras = new CSuraComboBox(tables, skins, view);
    describe(m_suras, kSuras);
    m_juz = new CJusuNumberComboBox(skins, view);
    // Qt sends activated only for the reader's own choice, not for setCurrentIndex(), so
    // selectSura() and selectJuz() can follow the page without setting off suraChosen or
    // juzChosen.
    connect(m_suras, qOverload<int>(&QComboBox::activated), this, &NavigationBar::suraChosen);
    connect(m_juz, qOverload<int>(&QComboBox::activated), this, &NavigationBar::juzChosen);

    m_page = new QLineEdit(view);
    describe(m_page, kPage);
    m_page->setAlignment(Qt::AlignCenter);
    m_page->setMaxLength(3);
    m_page->setValidator(navigation::digitsOnly(m_page));
    m_page->setFont(QFont(QStringLiteral("Qindar Dialog")));
    m_page->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFFE6; border: none; border-top: 1px solid #EB7D73;"
                                         " border-bottom: 1px solid #EB7D73; }"));
    // The filter gets key presses before the field does, so eventFilter() can drop them or keep
    // Enter for itself.
    m_page->installEventFilter(this);
    setPageText(1);
    // Tab runs right to left: the page field, the juz, the suras.
    QWidget::setTabOrder(m_page, m_juz);
    QWidget::setTabOrder(m_juz, m_suras);

    m_nextSura = button(cmd::NextSura);
    m_previousSura = button(cmd::PreviousSura);
    m_nextJuz = button(cmd::NextJuz);
    m_previousJuz = button(cmd::PreviousJuz);
    m_nextPage = button(cmd::NextPage);
    m_previousPage = button(cmd::PreviousPage);
    describe(m_nextSura, "السورة التالية");
    describe(m_previousSura, "السورة السابقة");
    describe(m_nextPage, "الصفحة التالية");
    describe(m_previousPage, "الصفحة السابقة");
    // Both juz buttons must exist by now, because listJuz() sets their tooltips along with the
    // selector's.
    listJuz();

    // The labels are captions on plates that show and do nothing.
    for (CMyBitmapButton** label : {&m_suraLabel, &m_juzLabel, &m_pageLabel}) {
        *label = new CMyBitmapButton(m_skins, QString(), view);
        (*label)->setFont(QFont(QStringLiteral("Qindar Dialog")));
        (*label)->setFocusPolicy(Qt::NoFocus);
        (*label)->setAttribute(Qt::WA_TransparentForMouseEvents);
        (*label)->hide();
    }
}

// The id is captured by value, so each button sends its own. Without a focus policy, a click
// leaves the keyboard focus where it was.
CFlatButton* NavigationBar::button(int id)
{
    auto* b = new CFlatButton(m_skins, QString::fromLatin1(cmd::skinOf(id)), id, m_view);
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QAbstractButton::clicked, this, [this, id] { emit command(id); });
    return b;
}

void NavigationBar::listJuz()
{
    m_juz->listJuz();
    describe(m_juz, kJuz);
    describe(m_nextJuz, "الجزء التالي");
    describe(m_previousJuz, "الجزء السابق");
}

// After this, juzIndex(), selectJuz() and juzChosen count ayas. The two buttons change only their
// tooltips: they still send NextJuz and PreviousJuz, so the receiver must know which list is
// shown.
void NavigationBar::listAyas(int ayaCount)
{
    m_juz->listAyas(ayaCount);
    describe(m_juz, kAyas);
    describe(m_nextJuz, "الآية التالية");
    describe(m_previousJuz, "الآية السابقة");
}

QString NavigationBar::pageText() const
{
    return m_page->text();
}

QString NavigationBar::suraLabel() const
{
    return m_suraLabel->text();
}

// The labels are left out, as they take neither mouse nor focus. place() changes only visibility,
// so a disabled bar stays disabled when it is laid out again.
void NavigationBar::setControlsEnabled(bool enabled)
{
    m_enabled = enabled;
    QWidget* const controls[] = {m_suras,       m_juz,     m_page,     m_nextSura,    m_previousSura,
                                 m_nextJuz,     m_previousJuz, m_nextPage, m_previousPage};
    for (QWidget* c : controls)
        c->setEnabled(enabled);
}

// setText() does not ask the validator, but the three-character limit still holds: 1000 would show
// as 100.
void NavigationBar::setPageText(int page)
{
    m_page->setText(QString::number(page));
}

int NavigationBar::suraIndex() const
{
    return m_suras->currentIndex();
}

void NavigationBar::selectSura(int index)
{
    m_suras->setCurrentIndex(index);
}

int NavigationBar::juzIndex() const
{
    return m_juz->currentIndex();
}

void NavigationBar::selectJuz(int index)
{
    m_juz->setCurrentIndex(index);
}

void NavigationBar::showLabels(const QString& sura, int juz, int page)
{
    m_suraLabel->setText(sura);
    m_juzLabel->setText(QString::fromUtf8("الجزء - %1").arg(juz));
    m_pageLabel->setText(QString::number(page));
    // A number alone says nothing to a listener.
    m_pageLabel->setAccessibleName(QString::fromUtf8("الصفحة %1").arg(page));
}


// Only positions scale with `s`; widths and heights are fixed pixels. `hints` matters in layout 1
// alone.
void NavigationBar::place(int layout, bool hints, double s, int originX, int canvasWidth)
{
    const bool facing = layout == 1 && !hints;
    const bool full = layout == 1;
    const int h = full ? 17 : 23;
    // Outside layout 1 the bar's bottom edge stays at the scaled 33. With hints the top moves down
    // as the scale grows: 0 at scale 1, 8 at 1.5 (24 - 16 + 0.5, cut to a whole number).
    const int y = layout != 1 ? px(33, s) - 23 : (hints ? static_cast<int>(16 * s - 16 + 0.5) : 0);
    const int first = originX + (layout != 1 ? px(320, s) : px(hints ? 130 : 70, s));
    const int second = originX + (layout != 1 ? px(635, s) : px(hints ? 350 : 290, s));
    const int suraWidth = full ? 80 : 114;
    // The juz selector starts one pixel inside the sura selector: 30 + 80 = 110 against 109, and
    // 30 + 114 = 144 against 143. Change these offsets together with the widths.
    const int juzAt = full ? 109 : 143;
    const int juzWidth = full ? 80 : 94;
    const int nextJuzAt = full ? 189 : 237;
    // The suffix follows layout 1 as a whole, so the layout with hints uses the FACING names too,
    // although `facing` is false there.
    const QString suffix = full ? QStringLiteral("FACING") : QString();
    m_nextSura->setBaseName(QStringLiteral("NEXTSURA") + suffix);
    m_previousSura->setBaseName(QStringLiteral("PREVSURA") + suffix);
    m_nextJuz->setBaseName(QStringLiteral("NEXTJUSU") + suffix);
    m_previousJuz->setBaseName(QStringLiteral("PREVJUSU") + suffix);
    // The page buttons share their skin names with the next-sura and previous-juz buttons.
    m_nextPage->setBaseName(QStringLiteral("NEXTSURA") + suffix);
    m_previousPage->setBaseName(QStringLiteral("PREVJUSU") + suffix);

    m_suras->setFullLayout(full);
    m_juz->setFullLayout(full);
    m_nextSura->setGeometry(first, y, 15, h);
    m_previousSura->setGeometry(first + 15, y, 15, h);
    m_suras->setGeometry(first + 30, y, suraWidth, h);
    m_juz->setGeometry(first + juzAt, y, juzWidth, h);
    m_nextJuz->setGeometry(first + nextJuzAt, y, 15, h);
    m_previousJuz->setGeometry(first + nextJuzAt + 15, y, 15, h);
    m_nextPage->setGeometry(second, y, 15, h);
    m_page->setGeometry(second + 15, y, 30, h);
    m_previousPage->setGeometry(second + 45, y, 15, h);
    // The page field and its buttons have no use in the one-aya layout.
    const bool pages = layout != 2 && m_visible;
    for (QWidget* w : std::initializer_list<QWidget*>{m_suras, m_juz, m_nextSura, m_previousSura, m_nextJuz, m_previousJuz})
        w->setVisible(m_visible);
    m_nextPage->setVisible(pages);
    m_page->setVisible(pages);
    m_previousPage->setVisible(pages);
    const int right = originX + canvasWidth;
    // The labels are measured back from the canvas's right edge, using the scaled 70 and 290 that
    // place the controls from the left. The juz label ends at 208 - 90 = 118, eight pixels before
    // the sura label at 110.
    m_juzLabel->setGeometry(right - 208 - px(70, s), 0, 90, 17);
    m_suraLabel->setGeometry(right - 110 - px(70, s), 0, 100, 17);
    m_pageLabel->setGeometry(right - 58 - px(290, s), 0, 40, 17);
    for (CMyBitmapButton* label : {m_suraLabel, m_juzLabel, m_pageLabel})
        label->setVisible(facing && m_visible);
}

// While typing is refused, every key press in the field is swallowed, Tab and Enter included.
// Enter is not checked against the text, so pageEntered can come with an empty field.
bool NavigationBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_page && event->type() == QEvent::KeyPress) {
        if (!m_typingAllowed())
            return true; // nothing is typed while the recitation library is busy
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            emit pageEntered();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
