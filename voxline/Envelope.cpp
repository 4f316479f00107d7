#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace voxline {

Envelope envelopeOf(const DecodedAudio& audio, int frameMs)
{
    Envelope envelope;
    envelope.frameMs = frameMs;
    if (audio.rate <= 0)
        return envelope;
    const long frames = audio.frames();
    const std::size_t channels = static_cast<std::size_t>(std::max(1, audio.channels));
    const float* samples = audio.samples.data();
    // Each frame ends where its time does, so that a rate whose frames do
    // not hold a whole number of samples (22050 Hz) does not drift.
    auto frameStart = [&](long frame) { return static_cast<long>(static_cast<long long>(frame) * frameMs * audio.rate / 1000); };
    for (long frame = 0, first = 0; first < frames; first = frameStart(++frame)) {
        const long last = std::min(frames, std::max(first + 1, frameStart(frame + 1)));
        double sum = 0;
        for (long i = first; i < last; ++i) {
            const float* sample = samples + static_cast<std::size_t>(i) * channels;
            float mixed = 0;
            for (std::size_t c = 0; c < channels; ++c)
                mixed += sample[c];
            mixed /= static_cast<float>(channels);
            sum += static_cast<double>(mixed) * mixed;
        }
        envelope.rms.push_back(static_cast<float>(std::sqrt(sum / static_cast<double>(last - first))));
    }
    return envelope;
}

} // namespace voxline
