#pragma once
// NavigationDialog: the frame that the index and the go-to dialogs share: no
// caption bar, right to left, a titled strip along the top by which the
// dialog is dragged, and the dialogs' look.

#include "skins/DialogDrag.h"

#include <QDialog>
#include <QString>

class QGridLayout;
class QPushButton;

class NavigationDialog : public QDialog {
public:
    // The height of the strip that drags the dialog.
    static constexpr int kDragStrip = DialogDrag::kStrip;

    NavigationDialog(const QString& title, QWidget* parent);

protected:
    // The grid of labelled fields under the strip, and a field with its
    // label in row `row`.
    QGridLayout* makeFieldGrid();
    void addField(QGridLayout* grid, int row, const QString& label, QWidget* field);
    // Adds the go-to button, the default, and the cancel button, which
    // rejects, side by side across row `row` of `grid`.
    QPushButton* addGoAndCancel(QGridLayout* grid, int row);

    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
};
