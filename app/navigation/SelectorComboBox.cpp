/*
 * Draws a combo box from skin images instead of the platform style, with a delegate painting the
 * list's rows. Two flags, the layout and the pointer state, pick the image and the text colour, so
 * the methods that change either one ask for a repaint. An optional line edit takes over the text,
 * and its rectangle is applied again after each resize or show.
 */
#include "SelectorComboBox.h"

#include "DialogLook.h"
#include "qindar/SkinPalette.h"
#include "skins/CustomScrollBar.h"
#include "skins/SkinLibrary.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPainter>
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
        // The fixed height comes from the box, so rows do not follow the font's own metrics.
        return {option.rect.width(), m_box.itemHeight()};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The selected row and the row under the cursor look the same, so keyboard and mouse
        // movement give the same mark.
        const bool current = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
        p->fillRect(option.rect, QColor(current ? kTeal : kPage));
        p->setPen(QColor(current ? kIvory : kTealDeep));
        // For items 20 pixels high this is 20 * 3 / 4 = 15, which leaves room above and below the
        // letters.
        p->setFont(navigation::dialogFont(m_box.itemFontHeight()));
        p->drawText(option.rect.adjusted(4, 0, -6, 0), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                    index.data().toString());
    }

private:
    const SelectorComboBox& m_box;
};

} // namespace

SelectorComboBox::SelectorComboBox(const SkinLibrary& skins, SelectorFaces faces, int itemHeight, QWidget* parent)
    : QComboBox(parent), m_skins(skins), m_faces(faces), m_itemHeight(itemHeight)
{
    setLayoutDirection(Qt::RightToLeft);
    setFont(navigation::dialogFont(fontHeight()));
    setMaxVisibleItems(15);
    // A scrolled list of that many items in every style.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    // The bar and the delegate below work on the box's list view, so a later setView() would need
    // them set up again.
    attachDropDownScrollBar(this);
    view()->setLayoutDirection(Qt::RightToLeft);
    view()->setStyleSheet(QStringLiteral("background: %1; border: 1px solid %2;")
                              .arg(QColor(kPage).name(), QColor(kTealDeep).name()));
    auto* delegate = new SelectorItemDelegate(*this);
    // The delegate is built without a parent; this ties its lifetime to the box, whose item height
    // it reads through a reference.
    delegate->setParent(this);
    setItemDelegate(delegate);
    // activated comes from a user's choice only, even of the item already current, so setting the
    // index from code does not move the focus.
    connect(this, &QComboBox::activated, this, &SelectorComboBox::chosen);
}

void SelectorComboBox::setFullLayout(bool full)
{
    m_full = full;
    // fontHeight() reads m_full, so the flag has to be set first.
    setFont(navigation::dialogFont(fontHeight()));
    update();
}

QString SelectorComboBox::faceName() const
{
    return QString::fromLatin1(m_full ? (m_lit ? m_faces.fullHover : m_faces.fullNormal)
                                      : (m_lit ? m_faces.hover : m_faces.normal));
}

void SelectorComboBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const qreal ratio = devicePixelRatioF();
    // The image is asked for in device pixels and then marked with the ratio: a 100 by 24 box at
    // ratio 2 asks for 200 by 48 and still draws at 100 by 24.
    QImage face = m_skins.image(faceName(), size() * ratio);
    face.setDevicePixelRatio(ratio);
    p.drawImage(QPoint(0, 0), face);
    // The line edit is a child widget that paints its own text; writing the choice here as well
    // would show it twice.
    if (lineEdit())
        return;
    // The face's drop-down mark is at the left, the text's far end.
    const qreal mark = m_full ? 4 : 5;
    p.setPen(QColor(m_lit ? kPage : kIvory));
    // The left margin is 9 + 2 * 5 = 19 pixels, or 9 + 2 * 4 = 17 in the full page.
    const QRect text = rect().adjusted(static_cast<int>(9 + 2 * mark), 0, -3, 0);
    // A long name in a narrow face takes a smaller size rather than lose letters.
    QFont font = navigation::dialogFont(fontHeight());
    // Shrinks a pixel at a time and stops at 9, so the loop ends even for a name that never fits.
    while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(currentText()) > text.width())
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.drawText(text, Qt::AlignCenter, currentText());
}

void SelectorComboBox::setEditPart(QLineEdit* edit, QRect at)
{
    // Stored before setLineEdit(), so that a resize or show from here on already finds the new
    // rectangle.
    m_editPart = at;
    setLineEdit(edit);
    edit->setFrame(false);
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: %1; }").arg(QColor(kTealDeep).name()));
    placeEditPart();
}

void SelectorComboBox::placeEditPart()
{
    if (lineEdit() && m_editPart.isValid())
        lineEdit()->setGeometry(m_editPart);
}

void SelectorComboBox::resizeEvent(QResizeEvent* event)
{
    // The base class lays out the line edit for its own style, so the wanted rectangle must be put
    // back after it.
    QComboBox::resizeEvent(event);
    placeEditPart();
}

void SelectorComboBox::showEvent(QShowEvent* event)
{
    QComboBox::showEvent(event);
    placeEditPart();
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
    // The list may have closed with the pointer elsewhere, so the lit state is dropped without
    // waiting for a leave event.
    m_lit = false;
    if (parentWidget())
        parentWidget()->setFocus();
    update();
}
