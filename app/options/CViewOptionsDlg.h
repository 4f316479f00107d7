#pragma once
// CViewOptionsDlg: the view options, five groups of choices. Nothing is
// applied before OK; a text colour that is none of those offered selects no
// colour and stays as it is.

#include "OptionsDialog.h"
#include "ViewOptions.h"

#include <span>

class QBoxLayout;
class SkinLibrary;
class TriStateGroup;

class CViewOptionsDlg : public OptionsDialog {
    Q_OBJECT
public:
    // `colours` are the text colours offered: black, red and blue.
    CViewOptionsDlg(const SkinLibrary& skins, const options::ViewOptions& values, std::span<const std::uint32_t> colours,
                    QWidget* parent);

    options::ViewOptions values() const;
    // The group of a choice ("column", "bar", "colour", "marking", "tafseer")
    // and its buttons by the value they stand for.
    TriStateGroup* group(const char* name) const;

private:
    TriStateGroup* addChoices(const char* name, const QString& title, std::initializer_list<std::pair<const char*, int>> choices,
                             int current, QBoxLayout* row = nullptr);

    const SkinLibrary& m_skins;
    options::ViewOptions m_values;
    std::span<const std::uint32_t> m_colours;
};
