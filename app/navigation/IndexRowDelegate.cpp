/*
 * Paints one list row from the string list stored in its item, using the widths last given to
 * setColumns. Cells are laid out from the right edge leftwards.
 */
#include "IndexRowDelegate.h"

#include "DialogLook.h"
#include "qindar/SkinPalette.h"

#include <QPainter>

using namespace skins::palette;

IndexRowDelegate::IndexRowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QSize IndexRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), kRowHeight};
}

void IndexRowDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QRect row = option.rect;
    p->fillRect(row, QColor(selected ? kTeal : kPage));
    p->setFont(navigation::dialogFont(19));
    const QStringList cells = index.data(kCellsRole).toStringList();
    // QRect::right() is the last pixel inside the row, so one more gives the edge from which
    // widths are subtracted.
    int right = row.right() + 1;
    for (std::size_t c = 0; c < m_widths.size(); ++c) {
        const QRect cell(right - m_widths[c], row.top(), m_widths[c], row.height());
        p->setPen(QColor(selected ? kIvory : kTealDeep));
        // A row with fewer cells than columns leaves the rest blank.
        if (c < static_cast<std::size_t>(cells.size()))
            p->drawText(cell, Qt::AlignCenter, cells[static_cast<qsizetype>(c)]);
        right = cell.left();
        // The last column gets no line at its left.
        if (c + 1 < m_widths.size()) {
            p->setPen(QColor(kGold));
            p->drawLine(right, row.top(), right, row.bottom());
        }
    }
    p->setPen(QColor(kGoldLight));
    p->drawLine(row.left(), row.bottom(), row.right(), row.bottom());
}
