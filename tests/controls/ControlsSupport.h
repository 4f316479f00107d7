#pragma once
// What the controls' tests share: one skin for all of them, the dialog font
// (Amiri, installed from Debian's files), a shown and active window to hold
// the controls, and mouse events sent as the platform would deliver them.

#include "skins/SkinLibrary.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace controlstest {

inline const SkinLibrary& skins()
{
    static const SkinLibrary library;
    return library;
}

inline QFont captionFont()
{
    static const int id = QFontDatabase::addApplicationFont(QStringLiteral(QINDAR_AMIRI_REGULAR));
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(15);
    return font;
}

// Shows `window` and waits until it is the active window, so that its
// controls can take the keyboard focus.
inline void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// A mouse event at `local` in `widget`, with the screen position that goes
// with it, sent straight to the widget.
inline void sendMouse(QWidget& widget, QEvent::Type type, QPoint local, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(widget.mapToGlobal(local)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

} // namespace controlstest
