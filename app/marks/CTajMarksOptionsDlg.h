#pragma once
// CTajMarksOptionsDlg: the 21 toggles of the tajweed marks, ten that show
// or hide the coloured marks and eleven that draw the signs in their
// colours or in ink. It starts from the page view's two masks; OK rebuilds
// them from the toggles, Cancel leaves them.

#include "MarkTables.h"
#include "navigation/NavigationDialog.h"

#include <vector>

class MarkButton;

class CTajMarksOptionsDlg : public NavigationDialog {
    Q_OBJECT
public:
    CTajMarksOptionsDlg(const marks::MarkMasks& masks, QWidget* parent);

    // The masks the toggles make now.
    marks::MarkMasks masks() const;
    MarkButton* toggle(int id) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<MarkButton*> m_toggles; // in bit order
};
