// The page view's pictures for the printer: parts of its canvas as it
// shows on screen, child controls and all.

#include "PageView.h"

#include "ViewGeometry.h"

using namespace pageview;

std::vector<QImage> PageView::printedPictures()
{
    const QPoint origin = canvasOrigin();
    const int height = px(580, m_scale);
    auto part = [&](int x, double width) { return grab(QRect(origin + QPoint(x, 0), QSize(px(width, m_scale), height))).toImage(); };
    switch (m_layout) {
    case Wide:
        return {part(16, 724)};
    case Full:
        if (m_hints)
            return {part(0, 421)};
        return {part(px(370, m_scale), 370), part(0, 370)};
    case OneAya:
        break;
    }
    return {};
}
