/*
 * Gathers each benchmark's time per iteration in m_seconds as the library hands results to
 * ReportRuns, then divides the paired times in Finalize, once the runs are over.
 */
#include "BenchRatios.h"

#include <cstdio>

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    // With repetitions the median stands for the benchmark.
    for (const Run& run : runs) {
        // The median is stored under the same run name as the single repetitions, so it replaces
        // their time.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if ((run.run_type == Run::RT_Iteration || median) && run.iterations > 0)
            m_seconds[run.run_name.str()] = run.real_accumulated_time / static_cast<double>(run.iterations);
    }
    ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\n%-40s %-40s %s\n", "benchmark", "reference", "time ratio");
    for (const auto& [measured, reference] : m_pairs) {
        const auto m = m_seconds.find(measured);
        const auto r = m_seconds.find(reference);
        // A pair is skipped when either side did not run, as under a filter. Otherwise 6 ms
        // against 4 ms prints 1.50.
        if (m == m_seconds.end() || r == m_seconds.end() || r->second <= 0)
            continue;
        std::printf("%-40s %-40s %.2f\n", measured.c_str(), reference.c_str(), m->second / r->second);
    }
}

int runWithRatios(int argc, char** argv, std::vector<std::pair<std::string, std::string>> pairs)
{
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken out the flags it knows, so whatever remains is an error.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
