#pragma once
// CMskEdit: a read-only text box with a scroll bar of its own, 16 pixels
// wide, drawn from the skin: an up arrow, a down arrow and between them a
// channel with a thumb. The bar stands at the left edge (for Arabic) or at
// the right (for Latin text), and the text keeps 18 pixels clear on that
// side. The box scrolls by whole lines, and the thumb follows every scroll
// it makes, its own (keys, wheel, selecting) and the bar's.

#include <QBasicTimer>
#include <QPoint>
#include <QTextEdit>

#include <array>
#include <vector>

class CScrollBodyMSK;
class CScrollButtonMSK;
class SkinLibrary;

class CMskEdit : public QTextEdit {
    Q_OBJECT
public:
    static constexpr int kBarWidth = 16;
    static constexpr int kTextInset = 18;   // the text's distance from the bar's edge of the box
    static constexpr int kPlacedAbove = 32; // the bar is placed only in boxes taller than this
    static constexpr int kRepeatMs = 300;

    explicit CMskEdit(const SkinLibrary& skins, QWidget* parent = nullptr);
    ~CMskEdit() override;

    // Makes the bar anew at the left edge or at the right one.
    void Attach(bool leftSide);
    // Shows `text` from its first line.
    void SetText(const QString& text);
    // Counts the lines again after the text's layout changed (its paragraphs'
    // alignment or direction), keeping the first line shown. A new font or
    // size does this by itself.
    void UpdateLineMetrics();
    // Scrolls the text by `n` lines (down when positive).
    void Scroll(int n);

    bool attached() const { return m_attached; }
    bool leftSide() const { return m_left; }
    bool scrollable() const { return m_scrollable; }
    int totalLines() const { return m_total; }
    int visibleLines() const { return m_visible; }
    int firstLine() const { return m_first; }
    // The distance between the first two lines shown.
    double lineHeight() const { return m_lineHeight; }
    // Where the text is laid out, in the box's coordinates.
    QRect formattingRect() const;

    CScrollButtonMSK* upButton() const { return m_up; }
    CScrollButtonMSK* downButton() const { return m_down; }
    CScrollBodyMSK* body() const { return m_body; }
    // The timer that scrolls while a selection is dragged past the text's
    // top or bottom, 0 while it is stopped, and its direction (-1 or +1).
    int selectionTimerId() const { return m_selectTimer.timerId(); }
    int selectionDirection() const { return m_selectDirection; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // The arrows and the channel.
    std::array<QWidget*, 3> barParts() const;
    std::vector<double> lineTops() const;
    void computeMetrics(int first);
    void fitLastPage(const std::vector<double>& tops);
    void scrollToLine(int line);
    void follow(int value);
    void placeBar();
    void setFormattingRect();
    void pageBy(int lines, bool select);
    void extendSelection(const QPoint& at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

    const SkinLibrary& m_skins;
    bool m_attached = false;
    bool m_left = false;
    CScrollButtonMSK* m_up = nullptr;
    CScrollButtonMSK* m_down = nullptr;
    CScrollBodyMSK* m_body = nullptr;
    int m_total = 0;   // N, the text's lines
    int m_visible = 0; // V, the whole lines the box shows
    int m_first = 0;   // the first line shown
    double m_lineHeight = 0;
    bool m_scrollable = false;
    bool m_following = false; // a scroll of the box is being followed
    bool m_placing = false;   // the bar and the text's margins are being placed
    bool m_selecting = false; // the left button went down on the text
    int m_selectDirection = 0;
    QPoint m_dragAt; // where the selection is extended to, within the text
    QBasicTimer m_selectTimer;
};
