#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace voxline {

Envelope envelopeOf(const DecodedAudio& audio, int frameMs)
{
    Envelope envelope;
    envelope.frameMs = frameMs;
    const long frames = audio.frames();
    const long perFrame = std::max<long>(1, static_cast<long>(audio.rate) * frameMs / 1000);
    const std::size_t channels = static_cast<std::size_t>(std::max(1, audio.channels));
    const float* samples = audio.samples.data();
    envelope.rms.reserve(static_cast<std::size_t>(frames / perFrame + 1));
    for (long first = 0; first < frames; first += perFrame) {
        const long last = std::min(frames, first + perFrame);
        double sum = 0;
        for (long i = first; i < last; ++i) {
            const float* frame = samples + static_cast<std::size_t>(i) * channels;
            float mixed = 0;
            for (std::size_t c = 0; c < channels; ++c)
                mixed += frame[c];
            mixed /= static_cast<float>(channels);
            sum += static_cast<double>(mixed) * mixed;
        }
        envelope.rms.push_back(static_cast<float>(std::sqrt(sum / static_cast<double>(last - first))));
    }
    return envelope;
}

} // namespace voxline
