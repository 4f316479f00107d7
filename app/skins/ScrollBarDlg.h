#pragma once
// CScrollBarDlg: the skinned scroll bar of the page view and the book
// window. Its only report is a ScrollOffsetEvent to its owner with the
// content offset in pixels: an arrow press (and the owner's wheel) moves
// 5 content pixels, a track click 85 % of the page, a drag follows the
// pointer.

#include "SkinScrollBar.h"

class CScrollBarDlg : public SkinScrollBar {
    Q_OBJECT
public:
    static constexpr double kLinePixels = 5;
    static constexpr double kTrackShare = 0.85;

    explicit CScrollBarDlg(QWidget* parent);
    CScrollBarDlg(const SkinLibrary& skins, QWidget* parent);

    // Takes the record and sets the thumb at the top.
    void SetScrollInfo(const skins::ScrollInfo& info);
    // Thumb pixels for 5 content pixels.
    double step() const { return m_step; }
    // Sets the thumb at fraction `f` of the content height and reports.
    void SetFraction(double f);
    // Sets the thumb for `pixels` of offset and reports.
    void SetOffset(int pixels);
    void LineDown();
    void LineUp();

protected:
    void lineUp() override { LineUp(); }
    void lineDown() override { LineDown(); }
    void trackClick(bool below) override;
    void dragged() override { report(); }

private:
    void report();

    double m_step = 0;
};
