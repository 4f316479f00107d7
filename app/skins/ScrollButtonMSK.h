#pragma once
// CScrollButtonMSK: an arrow of the text box's own scroll bar. A press
// scrolls the box by the arrow's step (a line up or down) and repeats it
// every 300 ms while the arrow is held with the pointer on it: leaving the
// arrow stops the repeat, coming back scrolls once and starts it again.

#include <QAbstractButton>
#include <QBasicTimer>

#include <functional>

class SkinLibrary;

class CScrollButtonMSK : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kRepeatMs = 300;

    // `baseName` is "CUSTOMSCROLLUP" or "CUSTOMSCROLLDOWN", drawn with U at
    // rest and D held down; `scroll` scrolls the box by so many lines.
    CScrollButtonMSK(const SkinLibrary& skins, const QString& baseName, int step, std::function<void(int)> scroll,
                     QWidget* parent);

    int step() const { return m_step; }
    bool held() const { return m_held; }
    // The repeat timer's id, 0 while it is stopped.
    int repeatTimerId() const { return m_repeat.timerId(); }
    QString imageName() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void scrollAndRepeat();
    void stop();

    const SkinLibrary& m_skins;
    QString m_base;
    int m_step;
    std::function<void(int)> m_scroll;
    bool m_held = false;   // the left button went down here and is not yet up
    bool m_inside = false; // the pointer was on the arrow at the last move
    QBasicTimer m_repeat;
};
