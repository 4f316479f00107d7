/*
 * Builds the tafseer window and moves it from place to place. The state is the sura index, the
 * number in the aya box and the tafseer's slot; each way of moving first sets these and then has
 * the text drawn from them by showCurrentAya() or showSuraHeader(). Text reaches the pane through
 * showInPane(), which also remembers it for copying and printing, or through showNotice(), which
 * forgets it. The introduction is a mode laid over this state, so leaving it brings back the same
 * aya.
 */
#include "TafseerDlg.h"

#include "navigation/QuranTables.h"
#include "SplitterFrame.h"
#include "TafseerHost.h"
#include "TafseerView.h"
#include "skins/BitmapButton.h"
#include "skins/CustomScrollBar.h"
#include "skins/DialogDrag.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSizeGrip>

namespace {

const QString kQuranTextFile = QStringLiteral("Quran output.bin");

// The dialog font: "Qindar Dialog", 16 pixels, weight 400.
QFont dialogFont()
{
    QFont font(QStringLiteral("Qindar Dialog"));
    font.setPixelSize(16);
    font.setWeight(QFont::Normal);
    return font;
}

struct ButtonText {
    int id;
    const char* text;
    const char* tip;
};

const ButtonText kButtons[] = {
    {CTafseerDlg::Close, "إغلاق", "إغلاق نافذة التفسير"},
    {CTafseerDlg::Print, "طباعة", "طباعة النص المعروض على الطابعة الافتراضية"},
    {CTafseerDlg::Bookmarks, "دلائل", "دلائل التفسير"},
    {CTafseerDlg::Copy, "نسخ", "نسخ النص"},
    {CTafseerDlg::Font, "الخط", "الخط والألوان"},
    {CTafseerDlg::Introduction, "المقدمة", "مقدمة التفسير"},
    {CTafseerDlg::PreviousAya, "‹", "الآية السابقة"},
    {CTafseerDlg::NextAya, "›", "الآية التالية"},
};

} // namespace

// The order matters: the pane must exist before openTafseer() sets its direction, and the lists
// before the sura and aya are put into them. placeControls() is called by hand at the end because
// Qt holds back the resize event of a hidden widget until it is shown.
CTafseerDlg::CTafseerDlg(TafseerHost& host, Layout layout, int sura, int aya, QWidget* parent)
    : QWidget(parent, layout == Floating ? Qt::Window | Qt::FramelessWindowHint : Qt::Widget), m_host(host),
      m_layout(layout), m_catalogue(host.dataFolder()), m_reader(host.tables()), m_quranText(host.tables()),
      m_bookmarks(host.tafseerBookmarks())
{
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral("التفسير"));
    setAccessibleName(windowTitle());
    if (m_layout == Floating) {
        m_splitter = new CSplitterFrame(host.renderer(), host.skins(), this);
        setMinimumWidth(kMinimumWidth);
        resize(760, 560);
        new QSizeGrip(this);
        DialogDrag::install(this);
    } else {
        m_pane = new CTafseerView(host.skins(), this);
    }
    createControls();
    // With an empty catalogue the slot stays -1, entry() is null and the window shows a notice in
    // place of a text.
    if (!m_catalogue.entries().empty())
        m_tafseer = m_catalogue.entries().front().slot;
    openTafseer();
    m_quranText.Open(m_catalogue.path(kQuranTextFile), CTafseerReader::kIbnKatheer);
    // A sura outside the table is brought to its nearest end, so 0 opens the first sura. The aya
    // is not limited here: 0 asks for the sura's header, and showCurrentAya() lowers a number that
    // is too high.
    m_suraIndex = std::clamp(sura, 1, QuranTables::kSuras) - 1;
    m_suraList->setCurrentIndex(m_suraIndex);
    fillAyaList(m_suraIndex);
    setAyaInBox(aya);
    m_style = textPane().GetStyle();
    showCurrentAya();
    placeControls();
}

CTafseerDlg::~CTafseerDlg() = default;

// Exactly one of the two is set, by the layout: the splitter when floating, the single pane when
// docked.
CTafseerView& CTafseerDlg::textPane() const
{
    return m_splitter ? m_splitter->tafseerView() : *m_pane;
}

QPushButton* CTafseerDlg::button(int id) const
{
    const auto found = m_buttons.find(id);
    return found == m_buttons.end() ? nullptr : found->second;
}

void CTafseerDlg::createControls()
{
    const QFont font = dialogFont();
    m_tafseerList = new QComboBox(this);
    for (const TafseerEntry& e : m_catalogue.entries())
        m_tafseerList->addItem(e.name, e.slot);
    // Row i of the list is entry i of the catalogue, since the loop above added them in that
    // order.
    for (int i = 0; i < m_tafseerList->count(); ++i)
        m_tafseerList->setItemData(i, m_catalogue.entries()[static_cast<std::size_t>(i)].description, Qt::ToolTipRole);
    m_tafseerList->setAccessibleName(QStringLiteral("كتاب التفسير"));
    m_suraList = new QComboBox(this);
    m_suraList->setAccessibleName(QStringLiteral("السورة"));
    for (int i = 0; i < QuranTables::kSuras; ++i)
        m_suraList->addItem(m_host.tables().suraName(i));
    m_ayaList = new QComboBox(this);
    m_ayaList->setAccessibleName(QStringLiteral("الآية"));
    m_ayaList->setEditable(true);
    // With the default policy, Enter would add text that is not in the list, such as the header's
    // dashes, as a new item.
    m_ayaList->setInsertPolicy(QComboBox::NoInsert);
    m_ayaList->lineEdit()->setFont(font);
    for (QComboBox* list : {m_tafseerList, m_suraList, m_ayaList}) {
        list->setFont(font);
        list->setMaxVisibleItems(20);
        attachDropDownScrollBar(list);
    }
    // The lists are connected through activated, which Qt sends for the user's choice and not for
    // setCurrentIndex(), so the code can move a list without starting a second change of text.
    connect(m_tafseerList, &QComboBox::activated, this,
            [this](int index) { chooseTafseer(m_tafseerList->itemData(index).toInt()); });
    connect(m_suraList, &QComboBox::activated, this, &CTafseerDlg::chooseSura);
    connect(m_ayaList, &QComboBox::activated, this, [this](int index) {
        setAyaInBox(index + 1);
        leaveIntroduction();
        showCurrentAya();
    });
    // A number typed past the sura's ayas becomes its last aya, below 1 it
    // becomes 1; Enter shows it.
    connect(m_ayaList->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& typed) {
        // An emptied box is left alone so that the old number can be deleted before a new one is
        // typed. Enter on an empty box shows aya 1.
        if (typed.isEmpty())
            return;
        const int count = m_host.tables().suraRecord(m_suraIndex).ayas;
        bool number = false;
        const int n = typed.toInt(&number);
        // setText() does not send textEdited, so correcting the box does not call this handler
        // again. In a sura of 7 ayas, typing 9 leaves 7 and typing a letter leaves 1.
        if (!number || n < 1)
            m_ayaList->lineEdit()->setText(QStringLiteral("1"));
        else if (n > count)
            m_ayaList->lineEdit()->setText(QString::number(count));
    });
    connect(m_ayaList->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        leaveIntroduction();
        showCurrentAya();
    });
    for (const ButtonText& b : kButtons) {
        auto* button = new CMyBitmapButton(QString::fromUtf8(b.text), this);
        button->setFont(font);
        button->setToolTip(QString::fromUtf8(b.tip));
        m_buttons[b.id] = button;
    }
    m_buttons[Introduction]->setCheckable(true);
    connect(m_buttons[Close], &QPushButton::clicked, this, &QWidget::close);
    connect(m_buttons[NextAya], &QPushButton::clicked, this, &CTafseerDlg::nextAya);
    connect(m_buttons[PreviousAya], &QPushButton::clicked, this, &CTafseerDlg::previousAya);
    connect(m_buttons[Introduction], &QPushButton::clicked, this, &CTafseerDlg::toggleIntroduction);
    connect(m_buttons[Copy], &QPushButton::clicked, this, &CTafseerDlg::copyText);
    connect(m_buttons[Print], &QPushButton::clicked, this, &CTafseerDlg::printText);
    connect(m_buttons[Font], &QPushButton::clicked, this, &CTafseerDlg::openFontDialog);

    m_bookmarkMenu = new QMenu(this);
    m_bookmarkMenu->setStyleSheet(QStringLiteral("QMenu { background: rgb(255, 231, 123); }"));
    m_bookmarkMenu->addAction(QStringLiteral("تحديد"), this, &CTafseerDlg::addBookmark)->setData(kAddBookmark);
    m_bookmarkSeparator = m_bookmarkMenu->addSeparator();
    // Going from oldest to newest and putting each item at the top leaves the newest first. The
    // separator must be in the menu already, as addBookmarkItem() finds its place by it.
    for (auto it = m_bookmarks.items().rbegin(); it != m_bookmarks.items().rend(); ++it)
        addBookmarkItem(*it, true);
    connect(m_buttons[Bookmarks], &QPushButton::clicked, this, [this] {
        const QPushButton* b = m_buttons[Bookmarks];
        m_bookmarkMenu->popup(b->mapToGlobal(QPoint(0, b->height())));
    });
    setStyleSheet(QStringLiteral("QLabel { color: rgb(70, 50, 10); }"));
}

// Refills the list when the sura differs from the one it was filled for; the starting value of -1
// makes the first call fill it. Clearing and refilling an editable combo box changes its line
// edit, so the text is saved before and put back after.
void CTafseerDlg::fillAyaList(int suraIndex)
{
    if (m_ayaListSura == suraIndex)
        return;
    const QString typed = m_ayaList->lineEdit()->text();
    const QSignalBlocker quiet(m_ayaList);
    m_ayaList->clear();
    const int count = m_host.tables().suraRecord(suraIndex).ayas;
    for (int a = 1; a <= count; ++a)
        m_ayaList->addItem(QString::number(a));
    m_ayaList->lineEdit()->setText(typed);
    m_ayaListSura = suraIndex;
}

// Text that is no number, an empty box included, also gives 0. showCurrentAya() therefore compares
// the text itself with kNoAya to tell the header from an empty box.
int CTafseerDlg::ayaInBox() const
{
    const QString text = m_ayaList->lineEdit()->text();
    return text == kNoAya ? 0 : text.toInt();
}

void CTafseerDlg::setAyaInBox(int aya)
{
    const QSignalBlocker quiet(m_ayaList);
    // No row stands for the header, so the selection is cleared first and the dashes are written
    // after it, since changing the index rewrites the line edit.
    if (aya == 0) {
        m_ayaList->setCurrentIndex(-1);
        m_ayaList->lineEdit()->setText(kNoAya);
        return;
    }
    m_ayaList->setCurrentIndex(aya - 1);
    m_ayaList->lineEdit()->setText(QString::number(aya));
}

int CTafseerDlg::direction() const
{
    const TafseerEntry* e = entry();
    return e && e->leftToRight ? CTafseerView::kLatin : CTafseerView::kArabic;
}

// Nothing is reported here. The methods that ask the reader for text show lastError() when they
// get none. Without an entry the reader is reset, so that it does not go on serving the tafseer
// before.
void CTafseerDlg::openTafseer()
{
    if (const TafseerEntry* e = entry())
        m_reader.Open(m_catalogue.path(*e), e->kind);
    else
        m_reader.Reset();
    textPane().SetDirection(direction());
}

void CTafseerDlg::showInPane(const QString& text)
{
    m_text = text;
    textPane().SetText(direction(), text);
}

// Clearing m_text makes copyText() and printText() do nothing while a notice stands in the pane.
// The notice is set as Arabic whatever the tafseer's direction.
void CTafseerDlg::showNotice(const QString& why)
{
    m_text.clear();
    textPane().SetText(CTafseerView::kArabic, QStringLiteral("تعذر عرض التفسير: ") + why);
}

// Draws the window from the aya box. The reader returns the text of the group that holds the aya
// and fills in the group's ends: if aya 3 belongs to a group from 1 to 5, the brackets and the
// upper pane show ayas 1 to 5 while the box stays at 3. Each failure ends in a notice and leaves
// the upper pane as it was.
void CTafseerDlg::showCurrentAya()
{
    if (m_ayaList->lineEdit()->text() == kNoAya) {
        showSuraHeader();
        return;
    }
    const int count = m_host.tables().suraRecord(m_suraIndex).ayas;
    int aya = std::max(1, ayaInBox());
    if (aya > count) {
        aya = count;
        setAyaInBox(aya);
    }
    if (!entry()) {
        showNotice(QStringLiteral("لا تفسير في مجلد البيانات"));
        return;
    }
    int first = 0;
    int last = 0;
    const std::optional<QString> tafseer = m_reader.GetAyaText(sura(), aya, first, last, false);
    if (!tafseer) {
        showNotice(m_reader.lastError());
        return;
    }
    m_first = first;
    m_last = last;
    const QString bracket = bracketedAyas();
    // A successful result holds at least the two brackets, so an empty string can stand for a
    // failed read.
    if (bracket.isEmpty()) {
        showNotice(m_quranText.lastError());
        return;
    }
    showInPane(bracket + QStringLiteral("\r\n") + *tafseer);
    if (m_splitter)
        m_splitter->SetAyas(sura(), m_first, m_last);
}

QString CTafseerDlg::bracketedAyas()
{
    QString out = QStringLiteral("[");
    // A group that starts at 0 is taken from aya 1, as the header has no text to put in the
    // brackets.
    for (int a = std::max(1, m_first); a <= m_last; ++a) {
        int first = 0;
        int last = 0;
        const std::optional<QString> text = m_quranText.GetAyaText(sura(), a, first, last, true);
        if (!text)
            return {};
        out += *text + QStringLiteral(" (%1) ").arg(a);
    }
    return out + QStringLiteral("]");
}

void CTafseerDlg::showSuraHeader()
{
    m_first = m_last = 0;
    if (!entry()) {
        showNotice(QStringLiteral("لا تفسير في مجلد البيانات"));
        return;
    }
    const std::optional<QString> header = m_reader.GetSuraHeader(sura());
    if (!header) {
        showNotice(m_reader.lastError());
        return;
    }
    showInPane(*header);
    // The header belongs to no aya, so the upper pane shows the sura's first one.
    if (m_splitter)
        m_splitter->SetAyas(sura(), 1, 1);
}

void CTafseerDlg::showIntroduction()
{
    const std::optional<QString> text = entry() ? m_reader.GetIntroduction() : std::nullopt;
    if (!text)
        showNotice(entry() ? m_reader.lastError() : QStringLiteral("لا تفسير في مجلد البيانات"));
    else
        showInPane(*text);
}

void CTafseerDlg::leaveIntroduction()
{
    m_introduction = false;
    m_buttons[Introduction]->setChecked(false);
}

void CTafseerDlg::toggleIntroduction()
{
    if (m_introduction) {
        leaveIntroduction();
        showCurrentAya();
        return;
    }
    m_introduction = true;
    // The button is checkable and has already toggled itself on a click; setting it here keeps it
    // in step with m_introduction when the method is called without one.
    m_buttons[Introduction]->setChecked(true);
    showIntroduction();
}

void CTafseerDlg::chooseSura(int suraIndex)
{
    leaveIntroduction();
    m_suraIndex = suraIndex;
    m_suraList->setCurrentIndex(suraIndex);
    fillAyaList(suraIndex);
    // The dashes count as 0, so nextAya() goes from the header to aya 1.
    setAyaInBox(0);
    showSuraHeader();
}

// An unknown slot keeps the present tafseer, but the text is still drawn again. goToBookmark()
// relies on this to show its aya even when the bookmark's tafseer is gone.
void CTafseerDlg::chooseTafseer(int slot)
{
    if (m_catalogue.bySlot(slot)) {
        m_tafseer = slot;
        m_tafseerList->setCurrentIndex(m_tafseerList->findData(slot));
    }
    openTafseer();
    if (m_introduction)
        showIntroduction();
    else
        showCurrentAya();
}

// Counts from the number in the box and not from the group's last aya, so a step may stay within
// the group. In a sura of 7 ayas, 7 becomes 8, which is too high, and the next sura opens at aya
// 1. At the last aya of the last sura nothing changes.
void CTafseerDlg::nextAya()
{
    int aya = ayaInBox() + 1;
    if (aya > m_host.tables().suraRecord(m_suraIndex).ayas) {
        if (m_suraIndex == QuranTables::kSuras - 1)
            return;
        ++m_suraIndex;
        aya = 1;
    }
    leaveIntroduction();
    m_suraList->setCurrentIndex(m_suraIndex);
    fillAyaList(m_suraIndex);
    setAyaInBox(aya);
    showCurrentAya();
}

void CTafseerDlg::previousAya()
{
    // The header counts as aya 1, so stepping back from either one goes to the last aya of the
    // sura before. In the first sura both stay where they are.
    int aya = (ayaInBox() == 0 ? 1 : ayaInBox()) - 1;
    if (aya < 1) {
        if (m_suraIndex == 0)
            return;
        --m_suraIndex;
        aya = m_host.tables().suraRecord(m_suraIndex).ayas;
    }
    leaveIntroduction();
    m_suraList->setCurrentIndex(m_suraIndex);
    fillAyaList(m_suraIndex);
    setAyaInBox(aya);
    showCurrentAya();
}

// A sura out of range drops the whole call, the tafseer and the style with it. The state is set in
// full before the one showCurrentAya() at the end; aya 0 leads there to the sura's header.
void CTafseerDlg::ShowAya(int sura, int aya, int tafseer, const std::optional<TafseerStyle>& style)
{
    if (sura < 1 || sura > QuranTables::kSuras)
        return;
    m_suraIndex = sura - 1;
    m_suraList->setCurrentIndex(m_suraIndex);
    fillAyaList(m_suraIndex);
    setAyaInBox(aya);
    leaveIntroduction();
    if (tafseer != kKeepTafseer && m_catalogue.bySlot(tafseer)) {
        m_tafseer = tafseer;
        m_tafseerList->setCurrentIndex(m_tafseerList->findData(tafseer));
        openTafseer();
    }
    if (style) {
        m_style = *style;
        textPane().SetStyle(m_style);
    }
    showCurrentAya();
}

// The sura is an index from 0 here, while ShowAya() takes it from 1, so a caller that restores a
// position must add 1. The aya is 0 when the header is shown.
CTafseerDlg::Position CTafseerDlg::GetPosition() const
{
    return {m_suraIndex, ayaInBox(), m_tafseer, m_style};
}
