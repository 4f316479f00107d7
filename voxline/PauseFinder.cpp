#include "PauseFinder.h"

#include "SectionFit.h"

#include <algorithm>
#include <cmath>

namespace voxline {

namespace {

// The voice is what stands out of the recording's own floor: silence is
// below both the loud part less kVoiceRangeDb and the floor plus
// kFloorMarginDb, so that breath and room noise count as silence.
constexpr double kVoiceRangeDb = 35;
constexpr double kFloorMarginDb = 6;
// A recording whose loud and quiet frames differ by less holds no pauses.
constexpr double kLeastRangeDb = 10;

double decibels(float rms)
{
    return 20 * std::log10(std::max(rms, 1e-5f));
}

double percentile(std::vector<double> values, double at)
{
    const auto nth = values.begin() + static_cast<long>(at * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), nth, values.end());
    return *nth;
}

// Sections by shares alone, over the whole file.
std::vector<SectionTime> byShares(const std::vector<double>& shares, int lengthMs)
{
    std::vector<SectionTime> sections;
    double sum = 0;
    int start = 0;
    for (std::size_t j = 0; j < shares.size(); ++j) {
        sum += shares[j];
        const int end = j + 1 < shares.size() ? static_cast<int>(std::lround(sum * lengthMs)) : lengthMs;
        sections.push_back({start, std::max(start, end)});
        start = sections.back().endMs;
    }
    return sections;
}

} // namespace

Silences findSilences(const Envelope& envelope)
{
    Silences found;
    if (envelope.rms.empty())
        return found;
    std::vector<double> db(envelope.rms.size());
    std::ranges::transform(envelope.rms, db.begin(), decibels);
    const double loud = percentile(db, 0.95);
    const double floor = percentile(db, 0.10);
    if (loud - floor < kLeastRangeDb)
        return found;
    const double threshold = std::max(loud - kVoiceRangeDb, floor + kFloorMarginDb);
    const auto voiced = [&](std::size_t i) { return db[i] >= threshold; };

    std::size_t first = 0;
    while (first < db.size() && !voiced(first))
        ++first;
    std::size_t last = db.size();
    while (last > first && !voiced(last - 1))
        --last;
    const int frameMs = envelope.frameMs;
    found.voiceStartMs = static_cast<int>(first) * frameMs;
    found.voiceEndMs = static_cast<int>(last) * frameMs;
    for (std::size_t i = first; i < last;) {
        if (voiced(i)) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < last && !voiced(i))
            ++i;
        const Pause pause{static_cast<int>(start) * frameMs, static_cast<int>(i) * frameMs};
        if (pause.lengthMs() >= kShortestPauseMs)
            found.pauses.push_back(pause);
    }
    return found;
}

AyaTimes findSections(const DecodedAudio& audio, const std::vector<double>& shares)
{
    const int lengthMs = static_cast<int>(audio.durationMs());
    AyaTimes times;
    times.confidence = 0;
    const Silences silences = findSilences(envelopeOf(audio));
    std::vector<Candidate> candidates;
    for (const Pause& p : silences.pauses)
        candidates.push_back({(p.startMs + p.endMs) / 2, p.lengthMs(),
                              std::min(1.0, static_cast<double>(p.lengthMs()) / kClearPauseMs)});
    const SectionFit fit = fitSections(std::move(candidates), shares, silences.voiceStartMs, silences.voiceEndMs);
    if (fit.boundaries.size() + 1 != shares.size()) {
        times.sections = byShares(shares, lengthMs);
        times.pausesMs.assign(shares.size() - 1, 0);
        return times;
    }
    int start = 0;
    for (const Candidate& b : fit.boundaries) {
        times.sections.push_back({start, b.atMs});
        times.pausesMs.push_back(b.pauseMs);
        start = b.atMs;
    }
    times.sections.push_back({start, std::max(start, lengthMs)});
    // Three decimals: what the timing file keeps, so that a cached aya reads
    // back as it was found.
    times.confidence = std::round(fit.confidence * 1000) / 1000;
    return times;
}

} // namespace voxline
