/*
 * While on, adds a sine tone to what the first two channels already hold.
 */
#include "ToneMaker.h"

#include <cmath>
#include <numbers>

namespace voxline {

void ToneMaker::mixInto(float* out, int frames)
{
    if (!m_on)
        return;
    constexpr double kStep = 2 * std::numbers::pi * kHertz / kRate;
    for (int f = 0; f < frames; ++f) {
        const float sample = kLevel * static_cast<float>(std::sin(m_phase));
        out[f * kChannels] += sample;
        out[f * kChannels + 1] += sample;
        // Kept between calls so that the wave runs on unbroken from buffer to buffer.
        m_phase = std::fmod(m_phase + kStep, 2 * std::numbers::pi);
    }
}

} // namespace voxline
