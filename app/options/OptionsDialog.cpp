/*
 * Lays out an options dialog as one column that derived classes fill from top to bottom, then
 * close with the button row.
 */
#include "OptionsDialog.h"
#include "skins/BitmapButton.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

OptionsDialog::OptionsDialog(const QString& title, QWidget* parent) : NavigationDialog(title, parent)
{
    m_column = new QVBoxLayout(this);
    // The top margin includes the drag strip, so no control covers the area the dialog is dragged
    // by.
    m_column->setContentsMargins(16, kDragStrip + 12, 16, 12);
    m_column->setSpacing(10);
}

QGroupBox* OptionsDialog::addGroup(const QString& title, QLayout* inside, QBoxLayout* row)
{
    auto* group = new QGroupBox(title, this);
    // The group takes over the layout and becomes the parent of the widgets in it.
    group->setLayout(inside);
    (row ? row : m_column)->addWidget(group);
    return group;
}

// Appends at the column's end, so it must be called after all groups are added. Both buttons end
// in done(), where a derived dialog can clean up.
void OptionsDialog::addOkAndCancel()
{
    auto* ok = new CMyBitmapButton(QStringLiteral("موافق"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new CMyBitmapButton(QStringLiteral("إلغاء"), this);
    cancel->setObjectName(QStringLiteral("CANCEL"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addStretch();
    m_column->addLayout(row);
}
