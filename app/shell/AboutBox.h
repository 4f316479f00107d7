#pragma once
// AboutBox: the program's name and version over its splash picture, with a
// small ornament that turns through twelve steps every five seconds, forward
// and then back.

#include <QDialog>
#include <QTimer>

class SkinLibrary;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(const SkinLibrary& skins, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void step();

    const SkinLibrary& m_skins;
    QTimer m_pause;
    QTimer m_steps;
    int m_frame = 0;
    int m_direction = 1;
    int m_stepsLeft = 0;
};
