#pragma once
// Splash: a borderless window over the whole desktop, black, with the
// splash picture (800 × 600) at its centre, shown while the program starts.

#include <QImage>
#include <QWidget>

class SkinLibrary;

class Splash : public QWidget {
    Q_OBJECT
public:
    explicit Splash(const SkinLibrary& skins);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};
