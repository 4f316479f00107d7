#pragma once
// IndexRowDelegate: draws a row of the index list, 25 pixels high: the
// cells that its item carries, right to left in the columns' widths, with a
// line between columns, in the dialog font.

#include <QStyledItemDelegate>

#include <vector>

class IndexRowDelegate : public QStyledItemDelegate {
public:
    static constexpr int kRowHeight = 25;
    // The role of an item's cells, a QStringList in column order.
    static constexpr int kCellsRole = Qt::UserRole + 1;

    explicit IndexRowDelegate(QObject* parent);

    // The columns' widths in pixels, from the right.
    void setColumns(std::vector<int> widths) { m_widths = std::move(widths); }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::vector<int> m_widths;
};
