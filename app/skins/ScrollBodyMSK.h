#pragma once
// CScrollBodyMSK: the channel of the text box's scroll bar, between its
// arrows, and the thumb that slides in it. It knows the text's lines, the
// lines the box shows and the first line shown, and places the thumb by
// them. A press beside the thumb pages the box by the visible lines towards
// the press and repeats every 300 ms until the thumb has reached the
// pointer.

#include <QBasicTimer>
#include <QPoint>
#include <QWidget>

#include <functional>

class CScrollThumbMSK;
class SkinLibrary;

class CScrollBodyMSK : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRepeatMs = 300;
    static constexpr int kMinimumThumb = 3;

    // `scroll` scrolls the box by so many lines.
    CScrollBodyMSK(const SkinLibrary& skins, std::function<void(int)> scroll, QWidget* parent);
    ~CScrollBodyMSK() override;

    // The text's lines N and the lines the box shows V.
    void SetLines(int total, int visible);
    int totalLines() const { return m_total; }
    int visibleLines() const { return m_visible; }
    int firstLine() const { return m_first; }
    // Moves the thumb by `n` lines, the first line kept between 0 and N - V.
    void MoveThumb(int n);
    // The first line shown, as the box says after a scroll of its own.
    void SetFirstLine(int first) { MoveThumb(first - m_first); }

    // The thumb, or null while the bar has none (disabled, or all the lines
    // shown).
    CScrollThumbMSK* thumb() const;
    // The body's height less its top and bottom pixel, which the thumb
    // travels.
    int innerHeight() const { return height() - 2; }
    // Scrolls the box by `n` lines, as the arrows and the thumb do.
    void scroll(int n) { m_scroll(n); }
    int pagingStep() const { return m_step; }
    // The paging timer's id, 0 while it is stopped.
    int repeatTimerId() const { return m_repeat.timerId(); }
    QString imageName() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void updateThumb();
    void placeThumb();
    bool thumbReachedCursor() const;

    const SkinLibrary& m_skins;
    std::function<void(int)> m_scroll;
    CScrollThumbMSK* m_thumb;
    int m_total = 0;
    int m_visible = 0;
    int m_first = 0;
    int m_step = 0;   // +V while paging down, -V while paging up
    QPoint m_cursor;  // where the pointer is while the body is held
    QBasicTimer m_repeat;
};
