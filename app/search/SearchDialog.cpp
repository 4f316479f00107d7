/*
 * Lets the user set up a search and hands it to the results dialog. The form starts from the text
 * and flags in the host's search memory; from then on the two lists and the scope buttons act on
 * each other through the selection handlers, with setScope keeping the buttons and m_scope in
 * step. A search gathers the controls into one request, stores text and flags back in the memory
 * and runs the results dialog on top of this one. Going to a hit there closes both; otherwise this
 * dialog stays open for another try.
 */
#include "SearchDialog.h"

#include "SearchHost.h"
#include "SearchMemory.h"
#include "SearchResultsDlg.h"

#include "navigation/DialogLook.h"
#include "navigation/QuranTables.h"
#include "skins/BitmapButton.h"
#include "skins/CustomScrollBar.h"
#include "skins/TriStateButton.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

using search::Scope;

namespace {

// Extended selection allows several rows with Shift or Ctrl, and the selection handlers choose the
// scope by how many are selected.
QListWidget* makeList(const QString& name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setFont(navigation::dialogFont(16));
    return list;
}

} // namespace

CSearchDialog::CSearchDialog(SearchHost& host, QWidget* parent)
    : NavigationDialog(QStringLiteral("البحث في القرآن"), parent), m_host(host)
{
    const search::SearchMemory& memory = host.searchMemory();
    auto* top = new QVBoxLayout(this);
    // The contents start below the drag strip at the dialog's top.
    top->setContentsMargins(12, kDragStrip + 8, 12, 12);

    auto* textRow = new QHBoxLayout;
    textRow->addWidget(new QLabel(QStringLiteral("البحث عن:"), this));
    m_text = new QLineEdit(memory.lastText, this);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setAccessibleName(QStringLiteral("نص البحث"));
    m_text->setFont(navigation::dialogFont(16));
    // The nearest this platform has to an Arabic keyboard for the field: an
    // Arabic locale that input methods follow, text from the right, and no
    // Latin capitals or word predictions.
    m_text->setLocale(QLocale(QLocale::Arabic, QLocale::SaudiArabia));
    m_text->setLayoutDirection(Qt::RightToLeft);
    m_text->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    textRow->addWidget(m_text, 1);
    top->addLayout(textRow);

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("اسماء السور"), this), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("آيات السورة"), this), 0, 1);
    m_suras = makeList(QStringLiteral("suras"), this);
    m_suras->setAccessibleName(QStringLiteral("اسماء السور"));
    for (int i = 0; i < QuranTables::kSuras; ++i)
        m_suras->addItem(host.tables().suraName(i));
    m_ayas = makeList(QStringLiteral("ayas"), this);
    m_ayas->setAccessibleName(QStringLiteral("آيات السورة"));
    lists->addWidget(m_suras, 1, 0);
    lists->addWidget(m_ayas, 1, 1);
    lists->setColumnStretch(0, 3);
    lists->setColumnStretch(1, 2);
    top->addLayout(lists, 1);
    attachListScrollBar(m_suras);
    attachListScrollBar(m_ayas);

    auto* groups = new QHBoxLayout;
    auto* scopeBox = new QGroupBox(QStringLiteral("نطاق البحث:"), this);
    auto* scopeLayout = new QVBoxLayout(scopeBox);
    const QString scopeNames[3] = {QStringLiteral("الآيات المحددة"), QStringLiteral("السور المحددة"), QStringLiteral("مجمل القرآن")};
    // Counting down puts index 2, the whole Qur'an, at the top. The index is also the Scope value,
    // so the names and buttons must keep the order of the enumerators.
    for (int s = 2; s >= 0; --s) {
        // The dialog switches the scope's buttons itself (setScope).
        m_scopeButtons[s] = new CTriStateButton(host.skins(), QStringLiteral("RADIO"), false, scopeNames[s], scopeBox);
        scopeLayout->addWidget(m_scopeButtons[s]);
        connect(m_scopeButtons[s], &CTriStateButton::clicked, this, [this, s] {
            setScope(static_cast<Scope>(s));
            // Chosen ayas have no part in a search of whole suras, so they are dropped, without a
            // call to ayaSelectionChanged.
            if (s == static_cast<int>(Scope::SelectedSuras)) {
                const QSignalBlocker quiet(m_ayas);
                m_ayas->clearSelection();
            }
            if (s == static_cast<int>(Scope::WholeQuran))
                clearSelections();
        });
    }
    groups->addWidget(scopeBox);

    auto* optionBox = new QGroupBox(QStringLiteral("خيارات:"), this);
    auto* optionLayout = new QVBoxLayout(optionBox);
    m_ignoreDiacritics = new CTriStateButton(host.skins(), QStringLiteral("CHECKBOX"), true, QStringLiteral("اهمال الحركات"),
                                             optionBox);
    m_ignoreDiacritics->setCheck(memory.flags & search::kIgnoreDiacritics ? 1 : 0);
    m_partOfWord = new CTriStateButton(host.skins(), QStringLiteral("CHECKBOX"), true,
                                       QStringLiteral("البحث عن جزء من كلمة"), optionBox);
    // This box says the opposite of its flag: kWholeWords set means unchecked. The default flags,
    // 0x07, therefore check the box for diacritics and leave this one clear; searchFlags turns it
    // back when the request is made.
    m_partOfWord->setCheck(memory.flags & search::kWholeWords ? 0 : 1);
    optionLayout->addWidget(m_ignoreDiacritics);
    optionLayout->addWidget(m_partOfWord);
    groups->addWidget(optionBox);

    auto* specialBox = new QGroupBox(QStringLiteral("حروف خاصه:"), this);
    auto* specialLayout = new QVBoxLayout(specialBox);
    const std::pair<QChar, QString> specials[] = {{QLatin1Char('?'), QStringLiteral("مطابقة اي رمز")},
                                                  {QLatin1Char('&'), QStringLiteral("مطابقة اي حرف داخل الكلمة")},
                                                  {QLatin1Char(':'), QStringLiteral("مطابقة اي حركة")}};
    for (const auto& [c, label] : specials) {
        auto* button = new CMyBitmapButton(QString(c) + QStringLiteral("  ") + label, specialBox);
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus); // the text field keeps its caret and selection
        connect(button, &QPushButton::clicked, this, [this, c] { insertSpecial(c); });
        specialLayout->addWidget(button);
    }
    groups->addWidget(specialBox);
    top->addLayout(groups);

    auto* buttons = new QHBoxLayout;
    auto* searchButton = new CMyBitmapButton(QStringLiteral("بحث"), this);
    searchButton->setObjectName(QStringLiteral("search"));
    searchButton->setDefault(true);
    m_previous = new CMyBitmapButton(QStringLiteral("النتائج السابقة"), this);
    m_previous->setObjectName(QStringLiteral("previous"));
    // Buttons in a dialog are auto-default unless told otherwise, and one with the focus would
    // then take Enter from the search button.
    m_previous->setAutoDefault(false);
    auto* close = new CMyBitmapButton(QStringLiteral("اغلاق"), this);
    close->setAutoDefault(false);
    buttons->addWidget(searchButton);
    buttons->addWidget(m_previous);
    buttons->addStretch(1);
    buttons->addWidget(close);
    top->addLayout(buttons);
    setFixedSize(640, 520);

    connect(searchButton, &QPushButton::clicked, this, &CSearchDialog::startSearch);
    connect(m_previous, &QPushButton::clicked, this, &CSearchDialog::showPreviousResults);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Connected before the first row is set below, since it is suraSelectionChanged that fills the
    // aya list.
    connect(m_suras, &QListWidget::itemSelectionChanged, this, &CSearchDialog::suraSelectionChanged);
    connect(m_ayas, &QListWidget::itemSelectionChanged, this, &CSearchDialog::ayaSelectionChanged);

    // Sura 1 fills the aya list; the scope stays the whole Qur'an and no
    // sura stays selected.
    m_suras->setCurrentRow(0);
    clearSelections();
    // Previous results can be shown once some search of this run has found something.
    m_previous->setEnabled(!memory.previous.empty());
    m_text->setFocus();
}

void CSearchDialog::clearSelections()
{
    {
        // Both lists must be silent here: an empty sura selection would make suraSelectionChanged
        // close the aya list and set the scope to the chosen suras, the opposite of what is
        // wanted.
        const QSignalBlocker quietSuras(m_suras);
        const QSignalBlocker quietAyas(m_ayas);
        m_suras->clearSelection();
        m_ayas->clearSelection();
    }
    m_suras->viewport()->update();
    m_ayas->viewport()->update();
    m_ayas->setEnabled(true);
    setScope(Scope::WholeQuran);
}

// Changes m_scope and the three buttons together, so that exactly one is checked. It leaves the
// lists alone, which lets the selection handlers call it without setting each other off.
void CSearchDialog::setScope(Scope s)
{
    m_scope = s;
    for (int i = 0; i < 3; ++i)
        m_scopeButtons[i]->setCheck(i == static_cast<int>(s) ? 1 : 0);
}

// One chosen sura refills the aya list and leaves the scope as it was. Several suras, or none,
// close the aya list and move the scope to the chosen suras.
void CSearchDialog::suraSelectionChanged()
{
    const QList<QListWidgetItem*> chosen = m_suras->selectedItems();
    if (chosen.size() == 1) {
        const int sura = m_suras->row(chosen.front());
        m_scopeButtons[static_cast<int>(Scope::SelectedAyas)]->setEnabled(true);
        m_ayas->setEnabled(true);
        // The refill is silent; ayaSelectionChanged is called by hand once the list is complete.
        const QSignalBlocker quiet(m_ayas);
        m_ayas->clear();
        for (int a = 1; a <= m_host.tables().suraRecord(sura).ayas; ++a)
            m_ayas->addItem(QString::number(a));
        // Selecting aya 1 means that a scope of chosen ayas still has an aya to search after the
        // sura changes.
        m_ayas->setCurrentRow(0);
        ayaSelectionChanged();
        return;
    }
    m_scopeButtons[static_cast<int>(Scope::SelectedAyas)]->setEnabled(false);
    // No blocker is needed here: with no aya chosen, ayaSelectionChanged does nothing.
    m_ayas->clearSelection();
    m_ayas->setEnabled(false);
    setScope(Scope::SelectedSuras);
}

void CSearchDialog::ayaSelectionChanged()
{
    const qsizetype chosen = m_ayas->selectedItems().size();
    // The button may still be disabled from an earlier choice of several suras, because
    // clearSelections reopens the list without enabling the button.
    if (chosen >= 1)
        m_scopeButtons[static_cast<int>(Scope::SelectedAyas)]->setEnabled(true);
    // One chosen aya proves nothing, as aya 1 is selected automatically with a new sura. From two
    // on the user must have chosen them, so the scope follows.
    if (chosen > 1)
        setScope(Scope::SelectedAyas);
}

void CSearchDialog::insertSpecial(QChar c)
{
    m_text->insert(QString(c)); // replaces the selection, or goes in at the caret
    m_text->setFocus();
}

search::SearchRequest CSearchDialog::request() const
{
    search::SearchRequest r;
    r.scope = m_scope;
    r.text = m_text->text();
    // A check value other than 1 counts as unchecked.
    r.flags = search::searchFlags(m_ignoreDiacritics->check() == 1, m_partOfWord->check() == 1);
    // Rows go into the request 0-based, so the aya labelled 5 is sent as 4. The suras are gathered
    // in every scope, the ayas just in their own.
    for (int row = 0; row < m_suras->count(); ++row)
        if (m_suras->item(row)->isSelected())
            r.suras.push_back(row);
    if (m_scope == Scope::SelectedAyas) {
        r.sura = m_suras->currentRow();
        for (int row = 0; row < m_ayas->count(); ++row)
            if (m_ayas->item(row)->isSelected())
                r.ayas.push_back(row);
    }
    return r;
}

void CSearchDialog::startSearch()
{
    // An empty text starts nothing and leaves the remembered text and flags alone.
    if (m_text->text().isEmpty())
        return;
    const search::SearchRequest r = request();
    search::SearchMemory& memory = m_host.searchMemory();
    // Stored before the results open, so that the next search dialog starts with them however this
    // search ends.
    memory.flags = r.flags;
    memory.lastText = r.text;
    // Passing the address of a local is sound because runResults returns after the results dialog
    // has closed.
    runResults(&r);
}

void CSearchDialog::showPreviousResults()
{
    // A null request makes the results dialog show the hits kept in the search memory instead of
    // searching.
    runResults(nullptr);
}

void CSearchDialog::runResults(const search::SearchRequest* request)
{
    CSearchResultsDlg results(m_host, request, this);
    if (results.exec() == QDialog::Accepted) {
        accept();
        return;
    }
    // The search just closed may have stored the first hits of this run, so the button is brought
    // up to date.
    m_previous->setEnabled(!m_host.searchMemory().previous.empty());
}
