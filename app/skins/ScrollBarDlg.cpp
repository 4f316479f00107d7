/*
 * Turns line steps, track clicks and absolute positions into a thumb position in thumb pixels,
 * then sends the owner the resulting content offset. SetScrollInfo does not call report itself.
 */
#include "ScrollBarDlg.h"

#include "SkinLibrary.h"
#include "qindar/SkinPalette.h"

#include <QCoreApplication>

#include <algorithm>

CScrollBarDlg::CScrollBarDlg(QWidget* parent) : CScrollBarDlg(SkinLibrary::shared(), parent) {}

CScrollBarDlg::CScrollBarDlg(const SkinLibrary& skins, QWidget* parent)
    : SkinScrollBar(skins, QStringLiteral("SCROLL"), QColor::fromRgb(skins::palette::kScrollThumb), parent)
{
}

void CScrollBarDlg::SetScrollInfo(const skins::ScrollInfo& info)
{
    storeInfo(info);
    // At a scale of 4 content pixels per thumb pixel the step is 5 / 4 = 1.25; a bar that does not
    // scroll steps by 0.
    m_step = scrolls() ? kLinePixels / scale() : 0;
    update();
}

void CScrollBarDlg::SetFraction(double f)
{
    setThumb(trackLength() * f);
    report();
}

void CScrollBarDlg::SetOffset(int pixels)
{
    setThumb(scrolls() ? static_cast<double>(freeTravel()) * pixels / maximumOffset() : 0);
    report();
}

void CScrollBarDlg::LineDown()
{
    setThumb(thumbPosition() + m_step);
    report();
}

void CScrollBarDlg::LineUp()
{
    setThumb(thumbPosition() - m_step);
    report();
}

void CScrollBarDlg::trackClick(bool below)
{
    const double move = kTrackShare * GetScrollInfo().page / scale();
    const double to = below ? thumbPosition() + move : thumbPosition() - move;
    // A target under one pixel snaps to 0, so going up 39.5 from 40 reaches the very top.
    setThumb(to < 1 ? 0 : to);
    report();
}

void CScrollBarDlg::report()
{
    if (QWidget* owner = parentWidget()) {
        skins::ScrollOffsetEvent event(offset());
        QCoreApplication::sendEvent(owner, &event);
    }
}
