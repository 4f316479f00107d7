#pragma once
// Runs the event loop of a window test until a condition holds or a time
// has passed, then lets `settle` bring the windows up to date. It answers
// whether the condition was reached: a passing state (a recitation between
// two segments) may have moved on while the windows settled.

#include <QElapsedTimer>
#include <QTest>

#include <functional>

namespace support {

inline bool waitFor(const std::function<bool()>& done, int seconds, const std::function<void()>& settle)
{
    QElapsedTimer clock;
    clock.start();
    bool reached = done();
    while (!reached && clock.elapsed() < seconds * 1000) {
        QTest::qWait(20);
        reached = done();
    }
    settle();
    return reached;
}

} // namespace support
