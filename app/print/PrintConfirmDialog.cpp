/*
 * Puts a yes-or-no question in a fixed 330 × 120 frameless panel. With no system title bar, the
 * paint handler draws the band, title, border and question itself, and DialogDrag makes the panel
 * movable. Nothing is printed here: the buttons end the dialog with accept or reject, and the
 * caller acts on that result.
 */
#include "PrintConfirmDialog.h"

#include "qindar/SkinPalette.h"
#include "skins/BitmapButton.h"
#include "skins/DialogDrag.h"

#include <QPainter>

namespace print {

namespace {

// Tied to the drag strip's height, so the painted band and the part that drags stay the same.
constexpr int kDragBand = DialogDrag::kStrip;

QColor colour(skins::palette::Rgb c)
{
    return QColor(skins::palette::red(c), skins::palette::green(c), skins::palette::blue(c));
}

} // namespace

PrintConfirmDialog::PrintConfirmDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(QString::fromUtf8("طباعة"));
    setLayoutDirection(Qt::RightToLeft);
    setFixedSize(330, 120);
    m_ok = new CMyBitmapButton(QString::fromUtf8("موافق"), this);
    m_cancel = new CMyBitmapButton(QString::fromUtf8("إلغاء"), this);
    // Placed as drawn, whatever the layout direction would make of them,
    // each on its plate's size.
    m_ok->move(170, 83);
    m_cancel->move(88, 83);
    for (QPushButton* b : {m_ok, m_cancel})
        b->resize(b->sizeHint());
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    DialogDrag::install(this);
}

void PrintConfirmDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), colour(skins::palette::kPage));
    const QRect band(0, 0, width(), kDragBand);
    p.fillRect(band, colour(skins::palette::kTeal));
    p.fillRect(QRect(0, kDragBand, width(), 2), colour(skins::palette::kGold));
    p.setPen(colour(skins::palette::kTealDeep));
    // An outline reaches one pixel past its rectangle's size; without the -1 the right and bottom
    // edges would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont font(QStringLiteral("Qindar Dialog"));
    font.setPixelSize(15);
    p.setFont(font);
    p.setPen(colour(skins::palette::kPage));
    // AlignAbsolute keeps the text at the right; without it, right-to-left layout would turn
    // AlignRight into left.
    p.drawText(band.adjusted(10, 0, -10, 0), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter, windowTitle());
    p.setPen(colour(skins::palette::kTealDeep));
    p.drawText(QRect(10, kDragBand + 8, width() - 20, 40), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
               QString::fromUtf8("طباعة الصفحة المعروضة على الطابعة الافتراضية؟"));
}

} // namespace print
