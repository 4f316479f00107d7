#pragma once
// CCustomScrollBar: the skinned scroll bar beside a list. It scrolls its
// window by lines of the item height: an arrow moves one line and one step of
// the thumb, a track click a page, a drag shows the line under the thumb. A
// list (an item view) is moved directly and followed: when keys, the wheel
// or the program scroll the list, the thumb moves with it. Any other window
// gets ScrollWindowEvents, and SetFraction reports the offset to the parent.

#include "SkinScrollBar.h"

#include <QPointer>

class QAbstractItemView;
class QComboBox;

class CCustomScrollBar : public SkinScrollBar {
    Q_OBJECT
public:
    explicit CCustomScrollBar(QWidget* parent);
    CCustomScrollBar(const SkinLibrary& skins, QWidget* parent);

    void SetScrolledWindow(QWidget* window);
    void SetItemHeight(int pixels);
    int itemHeight() const { return m_itemHeight; }

    // Takes the record and sets the thumb at the top; the steps are the lines
    // the range holds, rounded, and each moves the thumb F / steps.
    void SetScrollInfo(const skins::ScrollInfo& info);
    int steps() const { return m_steps; }
    double step() const { return m_step; }

    // Sets the thumb for the line at the top, telling no one.
    void SetTopIndex(int index);
    // Sets the thumb at fraction `f` of the range and reports the offset to
    // the parent.
    void SetFraction(double f);

    // The line the thumb shows at the top: the offset in whole lines, and at
    // the end of the track the line that shows the last one whole.
    int topLine() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void lineUp() override;
    void lineDown() override;
    void trackClick(bool below) override;
    void dragged() override;
    bool onThumb(int y) const override;
    int paintedThumbLength() const override;

private:
    void scrollWindow(skins::ScrollWindowEvent::Action action, int topLine);
    void followList();
    int listTopRow() const;

    QPointer<QWidget> m_window;
    QPointer<QAbstractItemView> m_list;
    int m_itemHeight = 1;
    int m_steps = 0;
    double m_step = 0;
    bool m_moving = false; // the bar itself is scrolling the list
};

// Turns off `list`'s own vertical bar and sets a CCustomScrollBar beside it,
// at the left of a right-to-left list and at the right of another: in the
// list's place in its layout, or in its place in the parent.
CCustomScrollBar* attachListScrollBar(QAbstractItemView* list);
// The same for the drop-down list of `box`.
CCustomScrollBar* attachDropDownScrollBar(QComboBox* box);
