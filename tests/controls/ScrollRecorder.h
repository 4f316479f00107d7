#pragma once
// A window that owns a skinned scroll bar and keeps every offset the bar
// reports to it.

#include "skins/ScrollEvents.h"

#include <QWidget>

#include <vector>

class ScrollRecorder : public QWidget {
public:
    std::vector<int> offsets;

    int last() const { return offsets.empty() ? -1 : offsets.back(); }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != skins::kScrollOffsetEvent)
            return QWidget::event(event);
        offsets.push_back(static_cast<skins::ScrollOffsetEvent*>(event)->offset());
        return true;
    }
};
