#pragma once
// Drags a window as a hand on the mouse would: a left press at `press` (in
// the window), a move of `by` on the screen, the release. Gives how far the
// window went.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace support {

inline QPoint dragWindow(QWidget& window, QPoint press, QPoint by)
{
    const QPoint start = window.pos();
    const QPoint screen = window.mapToGlobal(press);
    const auto send = [&](QEvent::Type type, QPoint local, QPoint global, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(local), QPointF(global), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    };
    send(QEvent::MouseButtonPress, press, screen, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, press + by, screen + by, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, press + by, screen + by, Qt::LeftButton, Qt::NoButton);
    return window.pos() - start;
}

} // namespace support
