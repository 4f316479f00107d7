#pragma once
// A console reporter that also prints, after the run, each benchmark's time
// beside the reference benchmark measured in the same run.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Each pair is (measured benchmark, its reference), by full name.
    explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs) : m_pairs(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<std::pair<std::string, std::string>> m_pairs;
    std::map<std::string, double> m_seconds; // per iteration
};

// Runs the benchmarks named on the command line and prints the ratios.
int runWithRatios(int argc, char** argv, std::vector<std::pair<std::string, std::string>> pairs);
