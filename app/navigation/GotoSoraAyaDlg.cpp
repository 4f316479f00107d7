/*
 * Ties a list of suras to a box of aya numbers that is refilled whenever the current sura changes.
 * Typed text is limited at the top while it is edited, and becomes a real selection only when the
 * field loses focus or the dialog is confirmed. The stored last choices follow the sura as it
 * changes, not just on confirmation. The confirmed pair is then located and turned into a
 * navigation target.
 */
#include "GotoSoraAyaDlg.h"

#include "LastChoices.h"
#include "QuranTables.h"
#include "skins/CustomScrollBar.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

CGotoSoraAyaDlg::CGotoSoraAyaDlg(const QuranTables& tables, ViewLayout layout, AyaLocator locate, Navigate navigate,
                                 QWidget* parent)
    : NavigationDialog(QStringLiteral("الانتقال الى سورة وآية"), parent), m_tables(tables), m_layout(layout),
      m_locate(std::move(locate)), m_navigate(std::move(navigate))
{
    m_suras = new QListWidget(this);
    m_suras->setObjectName(QStringLiteral("suras"));
    for (int i = 0; i < QuranTables::kSuras; ++i)
        m_suras->addItem(tables.suraName(i));
    m_ayas = new QComboBox(this);
    m_ayas->setObjectName(QStringLiteral("aya"));
    m_ayas->setEditable(true);
    m_ayas->setInsertPolicy(QComboBox::NoInsert);
    m_ayas->setCompleter(nullptr);
    m_ayas->lineEdit()->setAlignment(Qt::AlignCenter);
    m_ayas->setMaxVisibleItems(12);
    attachDropDownScrollBar(m_ayas);

    QGridLayout* grid = makeFieldGrid();
    addField(grid, 0, QStringLiteral("السورة"), m_suras);
    attachListScrollBar(m_suras);
    addField(grid, 1, QStringLiteral("الآية"), m_ayas);
    auto* go = addGoAndCancel(grid, 2);
    setFixedSize(300, 360);

    // Connected before the first row is set below, because that row change is what fills the aya
    // box.
    connect(m_suras, &QListWidget::currentRowChanged, this, &CGotoSoraAyaDlg::chooseSura);
    connect(m_ayas->lineEdit(), &QLineEdit::textEdited, this, &CGotoSoraAyaDlg::keepAyaInRange);
    m_ayas->installEventFilter(this);
    connect(go, &QPushButton::clicked, this, &CGotoSoraAyaDlg::confirm);

    // Choosing the sura resets the last aya: keep it to select afterwards.
    const int aya = lastChoices().aya;
    m_suras->setCurrentRow(std::clamp(lastChoices().sura, 1, QuranTables::kSuras) - 1);
    m_suras->scrollToItem(m_suras->currentItem(), QAbstractItemView::PositionAtCenter);
    // The box now holds the sura's ayas, so the remembered number can be held to their count: 200
    // in a sura of 7 selects aya 7. The result is stored again because choosing the sura has just
    // written 1.
    m_ayas->setCurrentIndex(std::clamp(aya, 1, m_ayas->count()) - 1);
    lastChoices().aya = m_ayas->currentIndex() + 1;
}

bool CGotoSoraAyaDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ayas && event->type() == QEvent::FocusOut)
        commitAya();
    return NavigationDialog::eventFilter(watched, event);
}

void CGotoSoraAyaDlg::chooseSura(int row)
{
    // A negative row means that no sura is current, so there is no record to read.
    if (row < 0)
        return;
    m_ayas->clear();
    for (int n = 1; n <= m_tables.suraRecord(row).ayas; ++n)
        m_ayas->addItem(QString::number(n), n);
    m_ayas->setCurrentIndex(0);
    lastChoices().aya = 1;
    lastChoices().sura = row + 1;
}

void CGotoSoraAyaDlg::keepAyaInRange(const QString& text)
{
    bool number = false;
    const int n = text.toInt(&number);
    // Only the upper limit is applied during typing: with 7 ayas, 12 turns into 7. A 0 or an empty
    // field stays until the aya is committed.
    if (number && n > m_ayas->count())
        m_ayas->setEditText(QString::number(m_ayas->count()));
}

void CGotoSoraAyaDlg::commitAya()
{
    bool number = false;
    const int n = m_ayas->currentText().toInt(&number);
    const int aya = !number || n < 1 ? 1 : std::min(n, m_ayas->count());
    // The index alone decides which aya is confirmed; typing changes just the text, so both are
    // set here.
    m_ayas->setCurrentIndex(aya - 1);
    m_ayas->setEditText(m_ayas->itemText(aya - 1));
}

int CGotoSoraAyaDlg::chosenAya() const
{
    return m_ayas->itemData(m_ayas->currentIndex()).toInt();
}

void CGotoSoraAyaDlg::confirm()
{
    // Enforces the commit even if the field never lost focus. An empty field is not committed,
    // which leaves the aya currently selected in the box.
    if (!m_ayas->currentText().isEmpty())
        commitAya();
    const int sura = m_suras->currentRow() + 1;
    const int aya = chosenAya();
    lastChoices().sura = sura;
    lastChoices().aya = aya;
    m_navigate(ayaTarget(m_tables, m_layout, m_locate(sura, aya), sura, aya));
    accept();
}

NavigationTarget ayaTarget(const QuranTables& tables, ViewLayout layout, AyaPlace place, int sura, int aya)
{
    NavigationTarget t;
    t.position.page = place.page;
    t.position.suraIndex = sura - 1;
    // The one-aya layout is positioned by aya index and leaves the juz unset; otherwise the juz is
    // taken from the record of the aya's page, whose index is the page number less 1.
    if (layout == ViewLayout::OneAya)
        t.position.ayaIndex = aya - 1;
    else
        t.position.juzIndex = tables.pageRecord(place.page - 1).juz - 1;
    t.scrollFraction = scrollFractionOfLine(place.line);
    return t;
}
