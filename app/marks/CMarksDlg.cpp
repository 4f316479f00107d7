/*
 * Lays out one button for each entry of the bar's mark table and opens that mark's description
 * page on a click. Marks of one group share a page number, so several buttons lead to the same
 * page.
 */
#include "CMarksDlg.h"

#include "CMarksDescrptionDlg.h"
#include "MarkButton.h"
#include "MarkTables.h"

#include "qindar/SkinPalette.h"

#include <QPainter>

using namespace skins::palette;

namespace {

constexpr int kFirstX = 11;
constexpr int kStep = 27;
constexpr int kTop = 8;
constexpr QSize kButton(25, 31);

} // namespace

CMarksDlg::CMarksDlg(MarksHost& host, QWidget* parent) : QWidget(parent), m_host(host)
{
    setFixedSize(kWidth, kHeight);
    setAccessibleName(QString::fromUtf8("شريط علامات التجويد"));
    // Button n, from 0, stands at 11 + 27n: the 23rd starts at 605 and ends at 630, inside the
    // width of 640.
    int x = kFirstX;
    for (const marks::BarMark& mark : marks::barMarks()) {
        auto* b = new MarkButton(mark.id, QString::fromUtf8(mark.glyph), mark.glyphClass, this);
        b->setGeometry(QRect(QPoint(x, kTop), kButton));
        b->setToolTip(QString::fromUtf8(mark.tooltip));
        b->setAccessibleName(b->toolTip());
        connect(b, &QAbstractButton::clicked, this, [this, id = mark.id] { openDescription(id); });
        m_buttons.push_back(b);
        x += kStep;
    }
}

MarkButton* CMarksDlg::button(int id) const
{
    for (MarkButton* b : m_buttons)
        if (b->id() == id)
            return b;
    return nullptr;
}

void CMarksDlg::openDescription(int id)
{
    const marks::BarMark* mark = marks::findBarMark(id);
    if (!mark)
        return;
    // The bar's top edge goes over in screen coordinates. The signal must precede exec, which
    // blocks until the page closes; the dialog then dies with this scope.
    CMarksDescrptionDlg description(m_host, mark->page, mapToGlobal(QPoint(0, 0)).y(), this);
    emit descriptionOpening(&description);
    description.exec();
}

void CMarksDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(kTeal));
    p.fillRect(QRect(0, 0, width(), 2), QColor(kGold));
    p.fillRect(QRect(0, height() - 2, width(), 2), QColor(kGold));
}
