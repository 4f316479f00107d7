/*
 * Shows the view options as groups of radio buttons whose ids are the option values, and turns the
 * checked ids back into options on request. Each group is registered under an object name when
 * built, and values() finds it again by that name, so the names in the constructor and in values()
 * must agree. Nothing is written outside the dialog.
 */
#include "CViewOptionsDlg.h"

#include "skins/TriStateButton.h"
#include "skins/TriStateGroup.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

// The colours are a span, not a copy, and values() reads them again later, so the caller's array
// must outlive the dialog.
CViewOptionsDlg::CViewOptionsDlg(const SkinLibrary& skins, const options::ViewOptions& values,
                                 std::span<const std::uint32_t> colours, QWidget* parent)
    : OptionsDialog(QStringLiteral("خيارات العرض"), parent), m_skins(skins), m_values(values), m_colours(colours)
{
    // Ids are the stored values, not the positions in the list: here the first choice stands for 1
    // and the second for 0.
    addChoices("column", QStringLiteral("نمط التكبير"),
               {{"إخفاء عمود الأحكام التجويدية عند إخفاء العلامات", 1}, {"إخفاء عمود الأحكام التجويدية عند إخفاء التوضيحات", 0}},
               values.tajweedColumnWithMarks ? 1 : 0);
    // Two groups a row under the first.
    auto* middle = new QHBoxLayout;
    auto* last = new QHBoxLayout;
    column()->addLayout(middle);
    column()->addLayout(last);
    addChoices("bar", QStringLiteral("شريط العلامات"), {{"إخفاء دائما", 0}, {"إخفاء تلقائيا", 1}, {"موجود دائما", 2}},
               values.marksBarMode, middle);
    // A colour's id is its position in the span, so the labels below must keep the span's order. A
    // colour not found gives -1, which matches no button.
    const auto found = std::ranges::find(colours, values.textColour);
    addChoices("colour", QStringLiteral("الألوان: النص القرآني"), {{"أسود", 0}, {"أحمر", 1}, {"أزرق", 2}},
               found == colours.end() ? -1 : static_cast<int>(found - colours.begin()), middle);
    addChoices("marking", QStringLiteral("تأشير النص المرتّل"), {{"خط أحمر تحت النص", 0}, {"تظليل باقي النص", 1}},
               values.shadeTheRest ? 1 : 0, last);
    addChoices("tafseer", QStringLiteral("نافذة التفسير"), {{"ثابتة", 0}, {"متحركة", 1}}, values.movableTafseer ? 1 : 0,
               last);
    addOkAndCancel();
}

// Without a row the group goes straight into the dialog's column, below what is already there.
TriStateGroup* CViewOptionsDlg::addChoices(const char* name, const QString& title,
                                          std::initializer_list<std::pair<const char*, int>> choices, int current,
                                          QBoxLayout* row)
{
    auto* group = new TriStateGroup(this);
    group->setObjectName(QString::fromLatin1(name));
    auto* column = new QVBoxLayout;
    for (const auto& [label, value] : choices) {
        auto* radio = new CTriStateButton(m_skins, QStringLiteral("RADIO"), false, QString::fromUtf8(label), this);
        group->addButton(radio, value);
        column->addWidget(radio);
    }
    // Comes after the loop, because the button for the current value must be in the group before
    // it can be checked.
    group->check(current);
    addGroup(title, column, row);
    return group;
}

TriStateGroup* CViewOptionsDlg::group(const char* name) const
{
    // Gives null for a name that no group was built with, and values() uses the result unchecked.
    return findChild<TriStateGroup*>(QString::fromLatin1(name));
}

options::ViewOptions CViewOptionsDlg::values() const
{
    // Starts from the options passed in, so a field that no group covers comes back unchanged.
    options::ViewOptions v = m_values;
    v.tajweedColumnWithMarks = group("column")->checkedId() == 1;
    v.marksBarMode = group("bar")->checkedId();
    const int colour = group("colour")->checkedId();
    // With no colour checked the id is below 0 and the original colour stays; the upper bound
    // guards against a span with fewer colours than buttons.
    if (colour >= 0 && colour < static_cast<int>(m_colours.size()))
        v.textColour = m_colours[static_cast<std::size_t>(colour)];
    v.shadeTheRest = group("marking")->checkedId() == 1;
    v.movableTafseer = group("tafseer")->checkedId() == 1;
    return v;
}
