#pragma once
// IntroScreen: the first screen of a run, over the whole desktop on black:
// an 800 × 600 picture with six choices — the Qur'an, the tajweed book, the
// memorisation book, the curriculum, the ministry books, and leaving. For the
// keyboard, Tab and the arrows move among the choices from the top, Enter
// or Space takes the one moved to (the Qur'an before any), Escape leaves.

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

    // The choices in reading order (top to bottom): how many, each one's
    // label and place in the window, and the one the keyboard is on (−1).
    static constexpr int kChoices = 6;
    static QString label(int index);
    QRect choiceRect(int index) const;
    int keyboardChoice() const { return m_keyboard; }
    // Takes the choice at `index`, as a click or Enter does.
    void press(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QRect pictureRect() const;
    void choose(Choice choice);
    void step(int delta);

    QImage m_picture;
    Choice m_choice = Leave;
    int m_keyboard = -1;
};
