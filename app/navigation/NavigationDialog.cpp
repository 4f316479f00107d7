/*
 * Sets up the frameless dialog, paints its strip and border, and offers helpers for its fields and
 * buttons. A dialog with fields calls makeFieldGrid first, then addField for each row, then
 * addGoAndCancel.
 */
#include "NavigationDialog.h"

#include "DialogLook.h"
#include "qindar/SkinPalette.h"
#include "skins/BitmapButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

using namespace skins::palette;

NavigationDialog::NavigationDialog(const QString& title, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_title(title)
{
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(title);
    setFont(navigation::dialogFont(16));
    setStyleSheet(navigation::dialogStyleSheet());
    DialogDrag::install(this);
}

QGridLayout* NavigationDialog::makeFieldGrid()
{
    // Constructing it on the dialog makes it the dialog's layout, of which a widget can have only
    // one. The top margin keeps the fields clear of the strip.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, kDragStrip + 12, 16, 12);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    return grid;
}

void NavigationDialog::addField(QGridLayout* grid, int row, const QString& label, QWidget* field)
{
    auto* caption = new QLabel(label, this);
    caption->setBuddy(field);
    field->setAccessibleName(label);
    grid->addWidget(caption, row, 0, Qt::AlignTop);
    grid->addWidget(field, row, 1);
}

QPushButton* NavigationDialog::addGoAndCancel(QGridLayout* grid, int row)
{
    auto* go = new CMyBitmapButton(QStringLiteral("انتقال"), this);
    go->setObjectName(QStringLiteral("GOTOSEL"));
    go->setDefault(true);
    auto* cancel = new CMyBitmapButton(QStringLiteral("إلغاء"), this);
    cancel->setObjectName(QStringLiteral("CANCEL"));
    // Keeps Enter on the go-to button even while this one has the focus.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(go);
    buttons->addWidget(cancel);
    // Spans the columns that exist by now, so the fields should be added first.
    grid->addLayout(buttons, row, 0, 1, grid->columnCount());
    // Its click is not connected here; the caller gets the button to do so.
    return go;
}

void NavigationDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(kPage));
    const QRect strip(0, 0, width(), kDragStrip);
    p.fillRect(strip, QColor(kTeal));
    p.fillRect(QRect(0, kDragStrip - 2, width(), 1), QColor(kGold));
    p.setPen(QColor(kIvory));
    p.setFont(navigation::dialogFont(17));
    p.drawText(strip.adjusted(10, 0, -10, -2), Qt::AlignCenter, m_title);
    p.setPen(QPen(QColor(kTealDeep), 2));
    p.setBrush(Qt::NoBrush);
    // Drawn last, over the strip. The 2-pixel pen is centred on a line one pixel in, so it covers
    // exactly the two outermost pixels of each side.
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}
