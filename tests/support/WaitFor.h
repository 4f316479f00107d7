#pragma once
// Runs the event loop of a window test until a condition holds or a time
// has passed, then lets `settle` bring the windows up to date.

#include <QElapsedTimer>
#include <QTest>

#include <functional>

namespace support {

inline bool waitFor(const std::function<bool()>& done, int seconds, const std::function<void()>& settle)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < seconds * 1000)
        QTest::qWait(20);
    settle();
    return done();
}

} // namespace support
