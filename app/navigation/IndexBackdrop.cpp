/*
 * Keeps itself the size of its parent by filtering the parent's resize events, and fills itself
 * with one colour.
 */
#include "IndexBackdrop.h"

#include "qindar/SkinPalette.h"

#include <QEvent>
#include <QPainter>

IndexBackdrop::IndexBackdrop(QWidget* area) : QWidget(area)
{
    setGeometry(area->rect());
    area->installEventFilter(this);
    raise();
    show();
}

bool IndexBackdrop::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // Lets the area handle its own event as well.
    return false;
}

void IndexBackdrop::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(skins::palette::kPage));
}
