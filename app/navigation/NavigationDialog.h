#pragma once
// NavigationDialog: the frame that the index and the go-to dialogs share: no
// caption bar, right to left, a titled strip along the top by which the
// dialog is dragged, and the dialogs' look.

#include <QDialog>
#include <QPoint>
#include <QString>

#include <optional>

class QGridLayout;
class QPushButton;

class NavigationDialog : public QDialog {
public:
    // The height of the strip that drags the dialog.
    static constexpr int kDragStrip = 28;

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
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_title;
    std::optional<QPoint> m_grab; // the cursor's offset from the dialog's origin while it drags
};
