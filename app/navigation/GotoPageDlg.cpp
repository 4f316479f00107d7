/*
 * Corrects the page number on each change of the field, and checks it again when confirmed before
 * storing it. A separate function turns a page number into a view position.
 */
#include "GotoPageDlg.h"

#include "DialogLook.h"
#include "LastChoices.h"
#include "QuranTables.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

// A highest page below 1 is raised to 1, so the clamps below have a valid range.
CGotoPageDlg::CGotoPageDlg(int highestPage, QWidget* parent)
    : NavigationDialog(QStringLiteral("الانتقال الى صفحة"), parent), m_highest(std::max(1, highestPage))
{
    m_field = new QLineEdit(QStringLiteral("1"), this);
    m_field->setObjectName(QStringLiteral("page"));
    m_field->setMaxLength(3);
    m_field->setValidator(navigation::digitsOnly(m_field));
    m_field->setAlignment(Qt::AlignCenter);

    QGridLayout* grid = makeFieldGrid();
    addField(grid, 0, QStringLiteral("رقم الصفحة"), m_field);
    m_go = addGoAndCancel(grid, 1);
    setFixedSize(260, 130);

    connect(m_field, &QLineEdit::textChanged, this, &CGotoPageDlg::keepInRange);
    connect(m_go, &QPushButton::clicked, this, &CGotoPageDlg::confirm);
}

void CGotoPageDlg::keepInRange()
{
    const QString text = m_field->text();
    m_go->setEnabled(!text.isEmpty());
    if (text.isEmpty())
        return;
    const int n = text.toInt();
    // With 604 pages, 605 becomes 604 and 0 becomes 1. Setting the text calls this method again,
    // but the number is then in range and the calls end.
    if (n < 1 || n > m_highest)
        m_field->setText(QString::number(std::clamp(n, 1, m_highest)));
}

void CGotoPageDlg::confirm()
{
    const QString text = m_field->text();
    if (text.isEmpty())
        return;
    m_page = std::clamp(text.toInt(), 1, m_highest);
    lastChoices().page = m_page;
    accept();
}

ViewPosition positionOfPage(const QuranTables& tables, int page)
{
    // Records are indexed from 0, so page 604 reads record 603, while the position keeps the page
    // number itself.
    const PageRecord r = tables.pageRecord(page - 1);
    ViewPosition p;
    p.page = page;
    p.suraIndex = r.sura - 1;
    p.juzIndex = r.juz - 1;
    return p;
}
