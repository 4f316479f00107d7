/*
 * Shows two masks as toggles and turns the toggles back into masks. The constructor makes one
 * toggle for each table option and sets it from the given masks; masks() reads them all again. The
 * caller's masks are never written, so accepting or cancelling only sets the dialog's result.
 */
#include "CTajMarksOptionsDlg.h"

#include "MarkButton.h"
#include "navigation/DialogLook.h"

#include "qindar/SkinPalette.h"
#include "skins/BitmapButton.h"

#include <QPainter>

using namespace skins::palette;

namespace {

constexpr QSize kDialog(330, 330);
constexpr QSize kToggle(58, 24);
const QRect kShowGroup(56, 50, 262, 106);
const QRect kColourGroup(56, 173, 262, 106);

} // namespace

CTajMarksOptionsDlg::CTajMarksOptionsDlg(const marks::MarkMasks& masks, QWidget* parent)
    : NavigationDialog(QStringLiteral("خيارات علامات التجويد"), parent)
{
    setFixedSize(kDialog);
    for (const marks::MarkOption& option : marks::markOptions()) {
        auto* t = new MarkButton(option.id, QString(), option.glyphClass, this);
        t->setText(QString::fromUtf8(option.label));
        // The button starts 4 pixels left of and above the table's place: an option at 249, 75
        // gets its corner at 245, 71.
        t->setGeometry(QRect(QPoint(option.x - 4, option.y - 4), kToggle));
        // Checkable, so that assistive technology tells whether it is on.
        t->setCheckable(true);
        t->setChecked(marks::isOn(masks, option));
        // Set by hand because a MarkButton starts on, and unchecking a new button that is already
        // unchecked emits no signal. Later changes arrive through toggled.
        t->setOn(t->isChecked());
        connect(t, &QAbstractButton::toggled, t, &MarkButton::setOn);
        m_toggles.push_back(t);
    }
    auto* ok = new CMyBitmapButton(QStringLiteral("موافق"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    ok->setGeometry(177, 292, 76, 28);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new CMyBitmapButton(QStringLiteral("إلغاء"), this);
    cancel->setObjectName(QStringLiteral("CANCEL"));
    cancel->setGeometry(89, 292, 76, 28);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Starts from zero, so a bit that no option owns comes out clear. Toggles and options are paired
// by index, which holds because the constructor added them in table order.
marks::MarkMasks CTajMarksOptionsDlg::masks() const
{
    marks::MarkMasks masks{0, 0};
    const auto options = marks::markOptions();
    for (std::size_t i = 0; i < options.size(); ++i)
        masks = marks::withOption(masks, options[i], m_toggles[i]->isOn());
    return masks;
}

MarkButton* CTajMarksOptionsDlg::toggle(int id) const
{
    for (MarkButton* t : m_toggles)
        if (t->id() == id)
            return t;
    return nullptr;
}

void CTajMarksOptionsDlg::paintEvent(QPaintEvent* event)
{
    NavigationDialog::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(navigation::dialogFont(15));
    for (const auto& [group, label] : {std::pair{kShowGroup, QStringLiteral("إظهار")},
                                       std::pair{kColourGroup, QStringLiteral("تلوين")}}) {
        p.setPen(QPen(QColor(kTeal), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(group), 5, 5);
        // The label straddles the frame's top edge: for a group at y 50 it covers 40 to 60.
        // Filling it with the page colour first keeps the line from crossing the words.
        const QRect title(group.right() - 70, group.top() - 10, 60, 20);
        p.fillRect(title, QColor(kPage));
        p.setPen(QColor(kTealDeep));
        p.drawText(title, Qt::AlignCenter, label);
    }
}
