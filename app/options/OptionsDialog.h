#pragma once
// OptionsDialog: the frame of the reading and view options, the navigation
// dialogs' frame (dragged by its top strip) with OK and Cancel at its foot.

#include "navigation/NavigationDialog.h"

class QBoxLayout;
class QLayout;
class QGroupBox;
class QVBoxLayout;

class OptionsDialog : public NavigationDialog {
    Q_OBJECT
public:
    OptionsDialog(const QString& title, QWidget* parent);

protected:
    // The column under the strip that the dialog fills, and a titled group
    // in it (or in a row of it).
    QVBoxLayout* column() const { return m_column; }
    QGroupBox* addGroup(const QString& title, QLayout* inside, QBoxLayout* row = nullptr);
    // OK (the default, accepts) and Cancel (rejects) at the column's foot.
    void addOkAndCancel();

private:
    QVBoxLayout* m_column;
};
