#pragma once
// PrintConfirmDialog: asks before printing the page on screen. A small
// borderless panel in the skin's colours with OK and Cancel; it is dragged
// by its top 28 pixels.

#include <QDialog>

class QPushButton;

namespace print {

class PrintConfirmDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintConfirmDialog(QWidget* parent);

    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace print
