/*
 * Keeps two numbered lists in step and turns the chosen quarter into a place to navigate to. A
 * choice from a list or a typed number selects an entry, and the matching handler then sets the
 * other list and resets the quarter. Confirming reads only the selected indexes, so each edit has
 * to leave the selection and the shown text in agreement.
 */
#include "GotoJuzuHezebDlg.h"

#include "DialogLook.h"
#include "LastChoices.h"
#include "QuranTables.h"
#include "skins/CustomScrollBar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// An editable list of "1" to `count` that takes at most two digits.
QComboBox* numberBox(int count, const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    // Being editable must not alter the list: typed text is never inserted, so entry i stays
    // number i + 1, and without a completer a typed 1 is not extended to 10.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setMaxVisibleItems(12);
    attachDropDownScrollBar(box);
    for (int n = 1; n <= count; ++n)
        box->addItem(QString::number(n));
    box->lineEdit()->setMaxLength(2);
    box->lineEdit()->setAlignment(Qt::AlignCenter);
    box->lineEdit()->setValidator(navigation::digitsOnly(box->lineEdit()));
    return box;
}

// Selects entry `index` and shows it, also where the field showed other text.
void select(QComboBox* box, int index)
{
    // With entry 30 selected, typing 45 is held to the same index 29, so the text is compared
    // separately to make the field read 30.
    box->setCurrentIndex(index);
    if (box->currentText() != box->itemText(index))
        box->setEditText(box->itemText(index));
}

} // namespace

CGotoJuzuHezebDlg::CGotoJuzuHezebDlg(const QuranTables& tables, AyaLocator locate, Navigate navigate, QWidget* parent)
    : NavigationDialog(QStringLiteral("الانتقال الى جزء أو حزب"), parent), m_tables(tables),
      m_locate(std::move(locate)), m_navigate(std::move(navigate))
{
    m_juz = numberBox(QuranTables::kJuz, QStringLiteral("juz"), this);
    m_hizb = numberBox(QuranTables::kQuarters / 4, QStringLiteral("hizb"), this);
    m_quarter = new QComboBox(this);
    m_quarter->setObjectName(QStringLiteral("quarter"));
    m_quarter->addItems({QStringLiteral("---------------"), QStringLiteral("ربع الحزب"), QStringLiteral("نصف الحزب"),
                         QStringLiteral("ثلاثة ارباع الحزب")});

    QGridLayout* grid = makeFieldGrid();
    addField(grid, 0, QStringLiteral("الجزء"), m_juz);
    addField(grid, 1, QStringLiteral("الحزب"), m_hizb);
    addField(grid, 2, QStringLiteral("الربع"), m_quarter);
    auto* go = addGoAndCancel(grid, 3);
    setFixedSize(300, 210);

    const LastChoices& last = lastChoices();
    // The stored numbers start at 1 and the indexes at 0. Clamping before the subtraction keeps
    // the index within the list.
    select(m_juz, std::clamp(last.juz, 1, m_juz->count()) - 1);
    select(m_hizb, std::clamp(last.hizb, 1, m_hizb->count()) - 1);
    m_quarter->setCurrentIndex(std::clamp(last.quarter, 0, 3));

    // These signals come from the user's actions, not from selections made in code. The handlers
    // can therefore set each other's box without a loop; otherwise choosing hizb 4 would set juz
    // 2, which would put the hizb back to 3.
    connect(m_juz, &QComboBox::activated, this, &CGotoJuzuHezebDlg::chooseJuz);
    connect(m_hizb, &QComboBox::activated, this, &CGotoJuzuHezebDlg::chooseHizb);
    connect(m_juz->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { typed(m_juz, text, &CGotoJuzuHezebDlg::chooseJuz); });
    connect(m_hizb->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { typed(m_hizb, text, &CGotoJuzuHezebDlg::chooseHizb); });
    connect(go, &QPushButton::clicked, this, &CGotoJuzuHezebDlg::confirm);
}

void CGotoJuzuHezebDlg::chooseJuz(int index)
{
    // Indexes start at 0: juz 5 has index 4, which gives index 8, hizb 9.
    select(m_hizb, 2 * index);
    m_quarter->setCurrentIndex(0);
}

void CGotoJuzuHezebDlg::chooseHizb(int index)
{
    // Integer division gives both hizbs of a juz the same index: hizbs 9 and 10, indexes 8 and 9,
    // both give 4, juz 5.
    select(m_juz, index / 2);
    m_quarter->setCurrentIndex(0);
}

void CGotoJuzuHezebDlg::typed(QComboBox* box, const QString& text, void (CGotoJuzuHezebDlg::*choose)(int))
{
    if (text.isEmpty())
        return;
    // A typed 0 becomes 1. Each keystroke is applied at once, so typing 12 as the hizb passes
    // through hizb 1 before reaching hizb 12 and juz 6.
    const int index = std::clamp(text.toInt(), 1, box->count()) - 1;
    select(box, index);
    (this->*choose)(index);
}

void CGotoJuzuHezebDlg::confirm()
{
    LastChoices& last = lastChoices();
    last.juz = m_juz->currentIndex() + 1;
    last.hizb = m_hizb->currentIndex() + 1;
    last.quarter = m_quarter->currentIndex();
    // The hizb is passed counting from 1 and the quarter from 0, where 0 is the hizb's start.
    const QuarterRecord q = m_tables.quarterRecord(last.hizb, last.quarter);
    NavigationTarget t;
    t.position.suraIndex = q.sura - 1;
    t.position.page = q.page;
    t.position.juzIndex = last.juz - 1;
    // The page comes from the quarter's record; the locator is asked only for the aya's line.
    t.scrollFraction = scrollFractionOfLine(m_locate(q.sura, q.aya).line);
    m_navigate(t);
    accept();
}
