/*
 * Fetches the picture once, in the constructor, and draws it over black at each repaint.
 */
#include "Splash.h"

#include "skins/SkinLibrary.h"
#include "Strings.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

Splash::Splash(const SkinLibrary& skins)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), m_picture(skins.image(QStringLiteral("IDB_SPLASH"), QSize(800, 600)))
{
    setAccessibleName(shell::text(shell::kProgramTitle));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}

void Splash::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // Half the picture's size is taken from the window's centre: at 1920 × 1080 it starts at (560,
    // 240).
    p.drawImage(width() / 2 - 400, height() / 2 - 300, m_picture);
}
