#include "SelectorComboBox.h"

#include "DialogLook.h"
#include "qindar/SkinPalette.h"
#include "skins/CustomScrollBar.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>

using namespace skins::palette;

namespace {

// Draws a selector's items: right-aligned text on the page colour, the item
// under the cursor on a teal plate.
class SelectorItemDelegate : public QStyledItemDelegate {
public:
    explicit SelectorItemDelegate(const SelectorComboBox& box) : QStyledItemDelegate(nullptr), m_box(box) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), m_box.itemHeight()};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool current = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
        p->fillRect(option.rect, QColor(current ? kTeal : kPage));
        p->setPen(QColor(current ? kIvory : kTealDeep));
        p->setFont(navigation::dialogFont(m_box.itemFontHeight()));
        p->drawText(option.rect.adjusted(4, 0, -6, 0), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                    index.data().toString());
    }

private:
    const SelectorComboBox& m_box;
};

} // namespace

SelectorComboBox::SelectorComboBox(int itemHeight, QWidget* parent) : QComboBox(parent), m_itemHeight(itemHeight)
{
    setLayoutDirection(Qt::RightToLeft);
    setFont(navigation::dialogFont(fontHeight()));
    setMaxVisibleItems(15);
    // A scrolled list of that many items in every style.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    attachDropDownScrollBar(this);
    view()->setLayoutDirection(Qt::RightToLeft);
    view()->setStyleSheet(QStringLiteral("background: %1; border: 1px solid %2;")
                              .arg(QColor(kPage).name(), QColor(kTealDeep).name()));
    auto* delegate = new SelectorItemDelegate(*this);
    delegate->setParent(this);
    setItemDelegate(delegate);
    connect(this, &QComboBox::activated, this, &SelectorComboBox::chosen);
}

void SelectorComboBox::setFullLayout(bool full)
{
    m_full = full;
    setFont(navigation::dialogFont(fontHeight()));
    update();
}

void SelectorComboBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(kTealDeep), 1));
    p.setBrush(QColor(m_lit ? kTealBright : kTeal));
    p.drawRoundedRect(plate, 3, 3);
    // The drop-down mark at the left, the text's far end.
    const qreal h = height();
    const qreal mark = m_full ? 4 : 5;
    QPainterPath arrow;
    arrow.moveTo(7, h / 2 - mark / 2);
    arrow.lineTo(7 + 2 * mark, h / 2 - mark / 2);
    arrow.lineTo(7 + mark, h / 2 + mark / 2);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(m_lit ? kGoldLight : kGold));
    p.drawPath(arrow);
    p.setPen(QColor(m_lit ? kPage : kIvory));
    const QRect text = rect().adjusted(static_cast<int>(9 + 2 * mark), 0, -3, 0);
    // A long name in a narrow face takes a smaller size rather than lose letters.
    QFont font = navigation::dialogFont(fontHeight());
    while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(currentText()) > text.width())
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.drawText(text, Qt::AlignCenter, currentText());
}

void SelectorComboBox::enterEvent(QEnterEvent* event)
{
    m_lit = true;
    update();
    QComboBox::enterEvent(event);
}

void SelectorComboBox::leaveEvent(QEvent* event)
{
    m_lit = false;
    update();
    QComboBox::leaveEvent(event);
}

void SelectorComboBox::chosen()
{
    m_lit = false;
    if (parentWidget())
        parentWidget()->setFocus();
    update();
}
