#pragma once
// CScrollBarBtn: the arrow button at either end of a skinned scroll bar. A
// press (or a double-click) asks the parent bar for a line up or down and
// starts a 100 ms timer; from the timer's fifth tick on, each tick asks again
// while the pointer stays over the button. Drawn from the skin's images of
// its base name, U at rest and D pressed.

#include <QAbstractButton>
#include <QBasicTimer>

class SkinLibrary;

class CScrollBarBtn : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kUpId = 1059;
    static constexpr int kDownId = 1061;
    static constexpr int kRepeatMs = 100;
    static constexpr int kFirstRepeatTick = 5;

    // `baseName` is "CUSTOMSCROLLUP", "SCROLLDOWN" and the like; `id` is kUpId
    // or kDownId.
    CScrollBarBtn(const SkinLibrary& skins, const QString& baseName, int id, QWidget* parent);

    int id() const { return m_id; }
    // The repeat timer while the button is held, 0 otherwise.
    int repeatTimerId() const { return m_timer.timerId(); }
    int ticks() const { return m_ticks; }
    QString imageName() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void press();
    void askParent();

    const SkinLibrary& m_skins;
    QString m_base;
    int m_id;
    QBasicTimer m_timer;
    quint16 m_ticks = 0;
    bool m_over = false;
};
