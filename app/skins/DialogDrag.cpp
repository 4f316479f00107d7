/*
 * Moves a window by filtering its mouse events, with m_last as the whole state of the drag: a
 * press sets it, moves advance it and the release clears it. Events outside a drag go on to the
 * window.
 */
#include "DialogDrag.h"

#include <QMouseEvent>
#include <QWidget>

DialogDrag::DialogDrag(QWidget* window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

DialogDrag* DialogDrag::install(QWidget* window)
{
    return new DialogDrag(window);
}

bool DialogDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        const qreal y = press->position().y();
        if (press->button() != Qt::LeftButton || y < 0 || y >= kStrip)
            return false;
        // Kept in screen coordinates, since positions inside the window would shift as the window
        // moves.
        m_last = press->globalPosition().toPoint();
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_last)
            return false;
        const QPoint now = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        m_window->move(m_window->pos() + now - *m_last);
        m_last = now;
        return true;
    }
    case QEvent::MouseButtonRelease:
        // Releasing another button leaves the drag running.
        if (!m_last || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        m_last.reset();
        return true;
    default:
        return false;
    }
}
