#pragma once
// SkinScrollBar: what the two skinned vertical scroll bars share. The bar is
// 16 pixels wide, an arrow button at each end and the track between them,
// T = height − 32 pixels long; the thumb is L = T × page / maximum long and
// travels F = T − L, each thumb pixel standing for k = (maximum − page) / F
// content pixels. Content not taller than the page leaves the thumb at the
// top filling the track, with offset 0. The list bar and the view bar differ
// in what their arrows, track clicks and drags do and whom they tell.

#include "ScrollEvents.h"

#include <QColor>
#include <QWidget>

class CScrollBarBtn;
class SkinLibrary;

class SkinScrollBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 16;
    static constexpr int kButton = 16;

    skins::ScrollInfo GetScrollInfo() const { return m_info; }
    double thumbPosition() const { return m_thumb; }

    int trackLength() const;
    int thumbLength() const;
    int freeTravel() const;
    // Whether the content is taller than the page and the thumb has room to move.
    bool scrolls() const;
    // The content offset the thumb shows: k × thumb position, truncated, and
    // the whole range at the end of the track.
    int offset() const;
    int maximumOffset() const;

    CScrollBarBtn* upButton() const { return m_up; }
    CScrollBarBtn* downButton() const { return m_down; }

protected:
    SkinScrollBar(const SkinLibrary& skins, const QString& arrowBase, QColor frame, QWidget* parent);

    // Content pixels per thumb pixel, 0 when the bar does not scroll.
    double scale() const;
    void setThumb(double position);
    void storeInfo(const skins::ScrollInfo& info);

    virtual void lineUp() = 0;
    virtual void lineDown() = 0;
    // A press on the track above (`below` false) or below the thumb.
    virtual void trackClick(bool below) = 0;
    // The thumb was dragged to `position` (already kept within 0…F).
    virtual void dragged() = 0;
    // Whether a press at `y` (track coordinates) takes the thumb.
    virtual bool onThumb(int y) const;
    virtual int paintedThumbLength() const { return thumbLength(); }

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    skins::ScrollInfo m_info;
    double m_thumb = 0;
    int m_grab = 0;
    bool m_dragging = false;
    QColor m_frame;
    CScrollBarBtn* m_up;
    CScrollBarBtn* m_down;
};
