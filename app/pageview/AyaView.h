#pragma once
// CAyaView: one aya or a run of ayas of one sura as the page engine draws
// them (re-flowed 520 pixels wide on the page colour), right-aligned in the
// view with a scroll bar of its own at the left edge. The tafseer window
// shows the explained ayas in it, the search results the found aya.

#include "MTSQTEngine.h"

#include <QImage>
#include <QWidget>

class CCustomScrollBar;

class CAyaView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kImageWidth = 520;
    static constexpr int kImageHeight = 380;
    static constexpr int kScrollBarWidth = 16;
    static constexpr int kScrollStep = 20;

    explicit CAyaView(MTSQTEngine& renderer, QWidget* parent = nullptr);

    // Ayas first-last of sura `sura`; both −1 shows nothing. Words
    // firstMarked+1 … firstMarked+markedCount of the drawing are marked in
    // red (none when the first is negative). The picture is made again on
    // the next paint; the view repaints only for a new range or marking.
    void SetAyas(int sura, int firstAya, int lastAya, int firstMarked = -1, int markedCount = 0);

    bool empty() const { return m_empty; }
    int scrollOffset() const { return m_scrollOffset; }
    int imageHeight() const { return m_image.isNull() ? 0 : m_image.height(); }
    CCustomScrollBar* scrollBar() const { return m_scrollBar; }
    // How many pictures the view has had drawn, and why the last one could
    // not be (empty when it was).
    int drawings() const { return m_drawings; }
    const QString& failure() const { return m_failure; }
    // The shown ayas drawn again at `size` on the view's page colour, for
    // printing; null when none are shown or they cannot be drawn.
    QImage picture(QSize size);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void makeImage();
    QImage drawAyas(QSize size, QString& failure);
    void updateScrollRange();
    int scrollRange() const;
    void scrollTo(int offset);

    MTSQTEngine& m_renderer;
    bool m_empty = true;
    int m_sura = -1;
    int m_firstAya = -1;
    int m_lastAya = -1;
    int m_drawnSura = -1;
    int m_drawnFirst = -1;
    int m_drawnLast = -1;
    int m_firstMarked = -1;
    int m_markedCount = 0;
    int m_drawnMarked = -1;
    int m_drawnMarkedCount = 0;
    bool m_imageWanted = false;
    QImage m_image;
    int m_scrollOffset = 0;
    CCustomScrollBar* m_scrollBar = nullptr;
    int m_drawings = 0;
    QString m_failure;
};
