#include "shell/StartUpClock.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// The steps of the report in the order first named, each once, their
// times adding up to the total; the intro's wait is told apart.
TEST(StartUpClock, StepsAddUpAndTheWaitIsLeftOut)
{
    shell::StartUpClock clock;
    EXPECT_GT(shell::StartUpClock::sinceProcessStartMs(), 0.0) << "the process's start is read";
    clock.lap("fonts");
    clock.lap("tables and windows");
    clock.lap("fonts");
    const double before = clock.totalMs();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    clock.waited();
    EXPECT_EQ(clock.totalMs(), before) << "the wait is not start-up";
    clock.split("tables and windows", "engine", 0.5);
    EXPECT_DOUBLE_EQ(clock.totalMs(), before) << "a split moves time, it adds none";

    const QString report = clock.report();
    EXPECT_TRUE(report.startsWith(QStringLiteral("start-up: "))) << report.toStdString();
    EXPECT_EQ(report.count(QStringLiteral("fonts ")), 1) << report.toStdString();
    const qsizetype libraries = report.indexOf(QStringLiteral("libraries "));
    const qsizetype fonts = report.indexOf(QStringLiteral("fonts "));
    const qsizetype tables = report.indexOf(QStringLiteral("tables and windows "));
    const qsizetype engine = report.indexOf(QStringLiteral("engine "));
    EXPECT_TRUE(libraries >= 0 && libraries < fonts && fonts < tables && tables < engine) << report.toStdString();
    // The wait of at least 20 ms is told, apart from the total.
    const qsizetype wait = report.indexOf(QStringLiteral("left out: "));
    ASSERT_GE(wait, 0) << report.toStdString();
    EXPECT_GE(report.mid(wait + 10).section(u' ', 0, 0).toDouble(), 20.0) << report.toStdString();
}

} // namespace
