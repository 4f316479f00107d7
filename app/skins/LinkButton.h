#pragma once
// CLinkButton: a picture link. It shows its picture at its place, sized to
// the picture, on the page colour, with the hand cursor; a left press (or
// Space or Enter with the focus) sends its command number to whoever
// listens, as the frame's buttons do. Screen readers see a push button named
// by its accessible name.

#include <QImage>
#include <QWidget>

class CLinkButton : public QWidget {
    Q_OBJECT
public:
    CLinkButton(const QImage& picture, QPoint at, int id, QWidget* parent);

    int id() const { return m_id; }
    const QImage& picture() const { return m_picture; }
    // Sends the command, as a press does.
    void press();

signals:
    void command(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage m_picture;
    int m_id;
};
