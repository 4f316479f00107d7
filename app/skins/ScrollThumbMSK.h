#pragma once
// CScrollThumbMSK: the thumb of the text box's scroll bar. Dragged with the
// left button, it scrolls the box by the whole lines that the pointer has
// moved from where it took hold, each line being the body's inner height
// divided by the text's lines.

#include <QWidget>

class CScrollBodyMSK;
class SkinLibrary;

class CScrollThumbMSK : public QWidget {
    Q_OBJECT
public:
    CScrollThumbMSK(const SkinLibrary& skins, CScrollBodyMSK& body);

    bool dragging() const { return m_dragging; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const SkinLibrary& m_skins;
    CScrollBodyMSK& m_body;
    bool m_dragging = false;
    int m_grabY = 0; // where the pointer took hold, in the thumb's own coordinates
};
