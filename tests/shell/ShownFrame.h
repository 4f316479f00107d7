#pragma once
// The steps that the tests of the whole frame share: the sound and the
// settings kept in the test's folder, a frame shown at
// 1280 × 800 and exposed, the event loop run until the renderer is idle,
// and waiting for a condition with the event loop running.

#include "shell/MainFrame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

// The sound device's output (SDL's disk driver, into "device.raw") and the
// timings' cache stay in the test's folder `home`.
inline void keepSoundIn(const QTemporaryDir& home)
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", home.filePath(QStringLiteral("device.raw")).toLocal8Bit().constData(), 1);
    setenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toLocal8Bit().constData(), 1);
}

// The settings store's file stays in the test's folder `home`.
inline void keepSettingsIn(const QTemporaryDir& home)
{
    const QString folder = home.filePath(QStringLiteral("config"));
    setenv("XDG_CONFIG_HOME", folder.toLocal8Bit().constData(), 1);
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder);
}

// Runs the events, then waits for the renderer and runs those it posted.
inline void settleFrame(MainFrame& frame)
{
    QApplication::processEvents();
    frame.renderer().waitUntilStopped();
    QApplication::processEvents();
}

// A new frame in `frame`, shown and settled; fails the test when it is not exposed.
inline void showFrame(std::unique_ptr<MainFrame>& frame, const shell::Settings& settings, const QString& dataFolder,
                      const SkinLibrary& skins)
{
    frame.reset();
    frame = std::make_unique<MainFrame>(settings, dataFolder, skins, 0);
    frame->resize(1280, 800);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    settleFrame(*frame);
}

// Runs the event loop until `done` or `seconds` have passed; whether it is done.
inline bool waitUntil(const std::function<bool()>& done, int seconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < seconds * 1000)
        QTest::qWait(20);
    return done();
}
