#include "SectionFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace voxline {

namespace {

// What a place with no pause costs, against the misfit of the sections'
// lengths (the squared log of length over share): a reciter's clear pause is
// the stronger witness, so it wins until its sections are about four times
// too long or too short for their letters (ln 4 squared is near 2).
constexpr double kNoPauseCost = 2.0;

// How far a section of `lengthMs` is from `expectedMs`, on a log scale so
// that too long and too short by the same factor weigh the same.
double misfit(double lengthMs, double expectedMs)
{
    const double ratio = std::max(lengthMs, 1.0) / std::max(expectedMs, 1.0);
    const double log = std::log(ratio);
    return log * log;
}

} // namespace

SectionFit fitSections(std::vector<Candidate> candidates, const std::vector<double>& shares, int voiceStartMs,
                       int voiceEndMs)
{
    const std::size_t k = shares.size();
    SectionFit fit;
    if (k <= 1) {
        fit.confidence = 1;
        return fit;
    }
    const double voice = std::max(1, voiceEndMs - voiceStartMs);
    // The places the shares alone point at, so that there are always enough.
    double sum = 0;
    for (std::size_t j = 0; j + 1 < k; ++j) {
        sum += shares[j];
        candidates.push_back({voiceStartMs + static_cast<int>(std::lround(sum * voice)), 0, 0});
    }
    std::ranges::sort(candidates, {}, &Candidate::atMs);
    const std::size_t n = candidates.size();

    // cost[j][c]: the best cost of sections 1..j+1 with boundary j+1 at c.
    constexpr double kNone = std::numeric_limits<double>::infinity();
    std::vector<std::vector<double>> cost(k - 1, std::vector<double>(n, kNone));
    std::vector<std::vector<std::size_t>> from(k - 1, std::vector<std::size_t>(n, 0));
    auto penalty = [&](std::size_t c) { return kNoPauseCost * (1 - candidates[c].clarity); };
    for (std::size_t c = 0; c < n; ++c)
        if (candidates[c].atMs > voiceStartMs)
            cost[0][c] = misfit(candidates[c].atMs - voiceStartMs, shares[0] * voice) + penalty(c);
    for (std::size_t j = 1; j + 1 < k; ++j)
        for (std::size_t c = 0; c < n; ++c)
            for (std::size_t p = 0; p < c; ++p) {
                if (cost[j - 1][p] == kNone || candidates[p].atMs >= candidates[c].atMs)
                    continue;
                const double total =
                    cost[j - 1][p] + misfit(candidates[c].atMs - candidates[p].atMs, shares[j] * voice) + penalty(c);
                if (total < cost[j][c]) {
                    cost[j][c] = total;
                    from[j][c] = p;
                }
            }
    std::size_t best = n;
    double bestCost = kNone;
    for (std::size_t c = 0; c < n; ++c) {
        if (cost[k - 2][c] == kNone || candidates[c].atMs >= voiceEndMs)
            continue;
        const double total = cost[k - 2][c] + misfit(voiceEndMs - candidates[c].atMs, shares[k - 1] * voice);
        if (total < bestCost) {
            bestCost = total;
            best = c;
        }
    }
    if (best == n)
        return fit; // a voice too short to hold k sections
    fit.boundaries.resize(k - 1);
    for (std::size_t j = k - 1; j-- > 0;) {
        fit.boundaries[j] = candidates[best];
        best = from[j][best];
    }
    // Clear pauses, and lengths that agree with the shares.
    double clarity = 0;
    for (const Candidate& b : fit.boundaries)
        clarity += b.clarity;
    double spread = 0;
    int start = voiceStartMs;
    for (std::size_t j = 0; j < k; ++j) {
        const int end = j + 1 < k ? fit.boundaries[j].atMs : voiceEndMs;
        spread += misfit(end - start, shares[j] * voice);
        start = end;
    }
    fit.confidence = clarity / static_cast<double>(k - 1) * std::exp(-spread / static_cast<double>(k));
    return fit;
}

} // namespace voxline
