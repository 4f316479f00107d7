#pragma once
// IntroScreen: the first screen of a run, over the whole desktop on black:
// an 800 × 600 picture with six choices — the Qur'an, the tajweed book, the
// memorisation book, the curriculum, the ministry books, and leaving. Enter
// takes the Qur'an and Escape leaves, for the keyboard.

#include <QDialog>
#include <QImage>

class SkinLibrary;

class IntroScreen : public QDialog {
    Q_OBJECT
public:
    // What the reader chose.
    enum Choice { Leave, Quran, TajweedBook, MemorisationBook, Curriculum, MinistryBooks };

    explicit IntroScreen(const SkinLibrary& skins, QWidget* parent = nullptr);
    Choice choice() const { return m_choice; }

    // The choice under a point of the 800 × 600 picture, if any.
    static bool choiceAt(QPoint picturePoint, Choice* choice);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect pictureRect() const;
    void choose(Choice choice);

    QImage m_picture;
    Choice m_choice = Leave;
};
