#pragma once
// StartUpClock: how long the reader takes from the process's start to its
// first page painted, step by step. Each lap ends a step; the time spent
// waiting for the intro screen's answer is kept apart, so that the total
// is that of an answer given at once.

#include <QString>

#include <chrono>
#include <utility>
#include <vector>

namespace shell {

class StartUpClock {
public:
    // Starts at the process's start, the time before it counted as the
    // step "libraries" (the loading of the program and its libraries).
    StartUpClock();

    // The time since the last lap (or the start) belongs to `step`; a step
    // named again adds to its time.
    void lap(const char* step);
    // Moves `ms` of the time of step `from` to a step `part` of its own.
    void split(const char* from, const char* part, double ms);
    // The time since the last lap is the wait for the reader: left out.
    void waited();

    double totalMs() const;
    // "start-up: 640 ms to the first page (libraries 40, fonts 120, …); the intro's wait, left out: 2100 ms".
    QString report() const;

    // The milliseconds from the process's start to now, from the system's
    // record of the start; 0 where there is none.
    static double sinceProcessStartMs();

private:
    using Clock = std::chrono::steady_clock;
    double sinceLastMs();

    Clock::time_point m_last;
    std::vector<std::pair<const char*, double>> m_steps;
    double m_waitedMs = 0;
};

} // namespace shell
