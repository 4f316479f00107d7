/*
 * Lets the user choose a font, a size and two colours, and hands them back as a style. The dialog
 * fills its widgets from the style it is given, and style() reads them back over a copy of that
 * style. Both colour boxes are filled from tafseerPalette, and a delegate paints their list items
 * as swatches from the colour stored under UserRole.
 */
#include "FontDialog.h"

#include "skins/BitmapButton.h"
#include "skins/CustomScrollBar.h"

#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QPainter>
#include <QSpinBox>
#include <QStyledItemDelegate>

namespace {

constexpr int kSwatchHeight = 24;
// Leaves room around the swatch for the dotted selection frame: a 90 by 24 item has an 86 by 20
// swatch.
constexpr int kInset = 2;

// Each item a rectangle of its colour, inset and framed in black.
class SwatchDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The view uses the same painter for its other items, so the pen is put back at the end.
        p->save();
        p->fillRect(option.rect, option.palette.base());
        const QRect swatch = option.rect.adjusted(kInset, kInset, -kInset, -kInset);
        p->fillRect(swatch, index.data(Qt::UserRole).value<QColor>());
        p->setPen(Qt::black);
        // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the
        // −1 to keep it inside the swatch.
        p->drawRect(swatch.adjusted(0, 0, -1, -1));
        if (option.state & QStyle::State_Selected) {
            p->setPen(QPen(Qt::black, 1, Qt::DotLine));
            p->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kSwatchHeight};
    }
};

} // namespace

// The order here is the order of the items in the colour boxes. The 14 colours are all different,
// so a colour matches at most one item.
const std::vector<QColor>& tafseerPalette()
{
    static const std::vector<QColor> colours = {
        {0, 0, 0},     {255, 255, 255}, {255, 0, 0},   {255, 150, 150}, {0, 255, 0},   {130, 255, 130}, {0, 0, 255},
        {150, 150, 255}, {0, 255, 255}, {200, 255, 255}, {255, 0, 255}, {255, 160, 255}, {255, 255, 0}, {255, 255, 230},
    };
    return colours;
}

CColorsCombo::CColorsCombo(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new SwatchDelegate(this));
    for (const QColor& c : tafseerPalette()) {
        // The text stays empty because the swatch delegate draws no text; the colour travels in
        // the item's data.
        addItem(QString());
        setItemData(count() - 1, c, Qt::UserRole);
        setItemData(count() - 1, c, Qt::DecorationRole);
    }
    setMinimumWidth(90);
    attachDropDownScrollBar(this);
}

// A colour outside the palette matches no item and leaves the current choice as it was. QColor's
// comparison includes alpha, so the same red, green and blue with another alpha does not match.
void CColorsCombo::selectColour(const QColor& colour)
{
    for (int i = 0; i < count(); ++i)
        if (itemData(i, Qt::UserRole).value<QColor>() == colour)
            setCurrentIndex(i);
}

// With no current item the data is empty and the result is an invalid QColor.
QColor CColorsCombo::colour() const
{
    return currentData(Qt::UserRole).value<QColor>();
}

CMyFontDialog::CMyFontDialog(const TafseerStyle& style, QFontDatabase::WritingSystem script, QWidget* parent)
    : QDialog(parent), m_style(style), m_font(new QFontComboBox(this)), m_size(new QSpinBox(this)),
      m_text(new CColorsCombo(this)), m_background(new CColorsCombo(this))
{
    setWindowTitle(QStringLiteral("الخط والألوان"));
    setLayoutDirection(Qt::RightToLeft);
    // Narrows the list to fonts for the script before the style's font is selected in it.
    m_font->setWritingSystem(script);
    m_font->setCurrentFont(style.font);
    attachDropDownScrollBar(m_font);
    m_size->setRange(6, 72);
    // pointSize() is -1 for a font sized in pixels, and the style's own pointSize is used then.
    // The spin box clamps to the range set above, so 80 would show as 72.
    m_size->setValue(style.font.pointSize() > 0 ? style.font.pointSize() : style.pointSize);
    m_text->selectColour(style.text);
    m_background->selectColour(style.background);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("الخط"), m_font);
    form->addRow(QStringLiteral("الحجم"), m_size);
    form->addRow(QStringLiteral("لون النص"), m_text);
    form->addRow(QStringLiteral("لون الخلفية"), m_background);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(new CMyBitmapButton(QStringLiteral("موافق"), this), QDialogButtonBox::AcceptRole);
    buttons->addButton(new CMyBitmapButton(QStringLiteral("إلغاء"), this), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

// Reads the widgets as they stand, whether the dialog was accepted or rejected, so the caller has
// to check the dialog's result before using it.
TafseerStyle CMyFontDialog::style() const
{
    // Starting from the given style keeps whatever fields the dialog does not edit.
    TafseerStyle s = m_style;
    s.font = m_font->currentFont();
    // The dialog has no control for bold, so the weight is carried over from the given font.
    s.font.setBold(m_style.font.bold());
    s.font.setPointSize(m_size->value());
    // The size is kept both in the font and in its own field; the two must agree.
    s.pointSize = m_size->value();
    s.text = m_text->colour();
    s.background = m_background->colour();
    return s;
}
