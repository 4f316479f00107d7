/*
 * Builds one parent widget and sets nine real scroll bars on it from left to right, five list bars
 * and then four view bars. Two local helpers create, place and set up each bar, taking the next
 * slot as they go. The arrows are pressed last, by events sent straight to the buttons.
 */
#include "ScrollBarStates.h"

#include "skins/CustomScrollBar.h"
#include "skins/ScrollBarBtn.h"
#include "skins/ScrollBarDlg.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace skins {

namespace {

// No release follows, which is what leaves the button in its held state.
void hold(QWidget* button)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(8, 8), button->mapToGlobal(QPointF(8, 8)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
}

} // namespace

std::unique_ptr<QWidget> scrollBarStates(const SkinLibrary& skins)
{
    auto row = std::make_unique<QWidget>();
    row->setLayoutDirection(Qt::LeftToRight);
    // The last bar needs no gap after it: 24 · 9 − 8 = 208, where the ninth bar, at 192, ends.
    row->resize(kStatesPitch * kStatesCount - (kStatesPitch - 16), kStatesHeight);
    int slot = 0;
    auto place = [&](SkinScrollBar* bar) { bar->setGeometry(kStatesPitch * slot++, 0, 16, kStatesHeight); };
    auto list = [&](int content, int page, int topIndex) {
        auto* bar = new CCustomScrollBar(skins, row.get());
        place(bar);
        bar->SetItemHeight(25);
        bar->SetScrollInfo({0, content, page, 0});
        bar->SetTopIndex(topIndex);
        return bar;
    };
    auto view = [&](int content, int page, double fraction) {
        auto* bar = new CScrollBarDlg(skins, row.get());
        place(bar);
        bar->SetScrollInfo({0, content, page, 0});
        bar->SetFraction(fraction);
        return bar;
    };
    list(2850, 325, 0);
    list(2850, 325, 50);
    // With items 25 high, 2850 holds 114 and a page of 325 shows 13, so 114 − 13 = 101 is the last
    // top index.
    list(2850, 325, 101);
    list(100000, 300, 1000);
    CCustomScrollBar* held = list(2850, 325, 0);
    view(2000, 500, 0);
    view(2000, 500, 0.4);
    view(300, 500, 0);
    CScrollBarDlg* heldView = view(2000, 500, 0.2);
    hold(held->downButton());
    hold(heldView->upButton());
    return row;
}

} // namespace skins
