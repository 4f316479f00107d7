/*
 * Turns decoded audio into interleaved stereo at kRate and keeps the last few results for reuse.
 * samplesOf searches a list ordered by last use; on a miss it decodes, converts with
 * toDeviceFormat and puts the result in front. Callers share ownership of the samples, so those
 * dropped from the list live on while someone holds them.
 */
#include "DeviceAudio.h"

#include "AudioDevice.h"

namespace voxline {

namespace {

// The frame's left and right from a file of `channels` channels.
std::pair<float, float> stereoAt(const std::vector<float>& samples, int channels, long frame)
{
    const float left = samples[static_cast<std::size_t>(frame * channels)];
    return {left, channels > 1 ? samples[static_cast<std::size_t>(frame * channels + 1)] : left};
}

} // namespace

DeviceSamples toDeviceFormat(const DecodedAudio& audio)
{
    DeviceSamples out;
    const long frames = audio.frames();
    if (frames == 0)
        return out;
    if (audio.rate == kRate) {
        out.reserve(static_cast<std::size_t>(frames * kChannels));
        for (long f = 0; f < frames; ++f) {
            const auto [left, right] = stereoAt(audio.samples, audio.channels, f);
            out.push_back(left);
            out.push_back(right);
        }
        return out;
    }
    const long outFrames = static_cast<long>(static_cast<long long>(frames) * kRate / audio.rate);
    out.reserve(static_cast<std::size_t>(outFrames * kChannels));
    // Input frames per output frame. A file at half kRate gives 0.5, so output frame 3 reads at
    // 1.5, halfway between input frames 1 and 2.
    const double step = static_cast<double>(audio.rate) / kRate;
    for (long f = 0; f < outFrames; ++f) {
        const double at = f * step;
        const long before = std::min(static_cast<long>(at), frames - 1);
        // After the last input frame there is nothing to blend towards, so that frame is held.
        const long after = std::min(before + 1, frames - 1);
        const float weight = static_cast<float>(at - static_cast<double>(before));
        const auto [l0, r0] = stereoAt(audio.samples, audio.channels, before);
        const auto [l1, r1] = stereoAt(audio.samples, audio.channels, after);
        out.push_back(l0 + (l1 - l0) * weight);
        out.push_back(r0 + (r1 - r0) * weight);
    }
    return out;
}

std::shared_ptr<const DeviceSamples> DecodedFiles::samplesOf(const std::filesystem::path& file)
{
    {
        std::lock_guard lock(m_lock);
        for (auto it = m_recent.begin(); it != m_recent.end(); ++it)
            if (it->first == file) {
                // Splicing relinks the node without copying it, so the iterator still holds for
                // the return.
                m_recent.splice(m_recent.begin(), m_recent, it);
                return it->second;
            }
    }
    // Decoding is slow and runs without the lock, so that files already kept can be fetched
    // meanwhile.
    auto samples = std::make_shared<const DeviceSamples>(toDeviceFormat(decodeAudio(file)));
    std::lock_guard lock(m_lock);
    m_recent.emplace_front(file, samples);
    if (m_recent.size() > kKept)
        m_recent.pop_back();
    return samples;
}

} // namespace voxline
