#pragma once
// IndexBackdrop: the plain window in the page colour that covers the frame's
// client area while the index is open in Qur'an mode; it follows the area's
// size and goes away with the object.

#include <QWidget>

class IndexBackdrop : public QWidget {
public:
    // Covers `area` at once.
    explicit IndexBackdrop(QWidget* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
