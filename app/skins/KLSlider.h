#pragma once
// CKLSlider: the vertical volume slider. The skin's SLIDERTRACK stretched to
// its height and SLIDERTHUMB, 22 × 12, at the thumb's offset from the top,
// on a sand ground. The offset is the value: it runs from 0 to height − 12.
// Dragging the thumb moves it within those limits and tells the owner of
// each move; the up and down keys move it a pixel, Page Up and Page Down a
// tenth of the way, Home and End to the ends.

#include <QWidget>

#include <algorithm>
#include <optional>

class SkinLibrary;

class CKLSlider : public QWidget {
    Q_OBJECT
public:
    static constexpr int kThumbWidth = 22;
    static constexpr int kThumbHeight = 12;
    static constexpr unsigned kGround = 0x6AC5DA; // as 0x00BBGGRR

    CKLSlider(const SkinLibrary& skins, QWidget* parent);

    int value() const { return m_offset; }
    int maximum() const { return std::max(0, height() - kThumbHeight); }
    // Places the thumb, within the limits, without telling the owner.
    void setValue(int offset);
    QRect thumbRect() const;

    QSize sizeHint() const override { return {kThumbWidth, 76}; }

signals:
    // The thumb moved to `offset` by the user's hand.
    void moved(int offset);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void moveTo(int offset);

    const SkinLibrary& m_skins;
    int m_offset = 0;
    std::optional<int> m_grab; // the press point's distance below the thumb's top while dragging
};
