/*
 * Divides the start-up time into named steps. Each lap or wait measures from the one before and
 * restarts the timer, so no interval is counted twice. The constructor seeds the list with the
 * time that passed before the clock existed, and the wait goes to a counter outside the total.
 */
#include "StartUpClock.h"

#include <QStringList>

#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace shell {

StartUpClock::StartUpClock() : m_last(Clock::now())
{
    m_steps.emplace_back("libraries", sinceProcessStartMs());
}

double StartUpClock::sinceProcessStartMs()
{
    // Field 22 of the process's stat line, after the command name in
    // brackets: its start in clock ticks since boot.
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line))
        return 0;
    // The command name may itself contain spaces and brackets, so the last closing bracket marks
    // its end.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    // The text now begins at field 3; the loop discards fields 3 to 21, and the next read gets
    // field 22.
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long ticks = 0;
    if (!(fields >> ticks))
        return 0;
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return 0;
    // At 100 ticks a second, 12345 ticks become 123450 ms.
    const double startMs = static_cast<double>(ticks) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs > startMs ? nowMs - startMs : 0;
}

double StartUpClock::sinceLastMs()
{
    const Clock::time_point now = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - m_last).count();
    m_last = now;
    return ms;
}

void StartUpClock::lap(const char* step)
{
    const double ms = sinceLastMs();
    for (auto& [name, total] : m_steps)
        if (std::strcmp(name, step) == 0) {
            total += ms;
            return;
        }
    // The list keeps the pointer, not a copy, so the name must outlive the clock, as a literal
    // does.
    m_steps.emplace_back(step, ms);
}

void StartUpClock::split(const char* from, const char* part, double ms)
{
    for (auto& [name, total] : m_steps)
        if (std::strcmp(name, from) == 0) {
            // The subtraction comes first and the return follows at once, because emplace_back may
            // move the vector's elements and leave the loop's references dangling.
            total -= ms;
            m_steps.emplace_back(part, ms);
            return;
        }
}

void StartUpClock::waited()
{
    m_waitedMs += sinceLastMs();
}

double StartUpClock::totalMs() const
{
    double total = 0;
    for (const auto& step : m_steps)
        total += step.second;
    return total;
}

QString StartUpClock::report() const
{
    QStringList steps;
    for (const auto& [name, ms] : m_steps)
        steps << QStringLiteral("%1 %2").arg(QString::fromLatin1(name)).arg(ms, 0, 'f', 0);
    return QStringLiteral("start-up: %1 ms to the first page (%2); the intro's wait, left out: %3 ms")
        .arg(totalMs(), 0, 'f', 0)
        .arg(steps.join(QStringLiteral(", ")))
        .arg(m_waitedMs, 0, 'f', 0);
}

} // namespace shell
