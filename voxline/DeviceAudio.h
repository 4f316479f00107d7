#pragma once
// Decoded audio in the device's format (stereo at kRate), and a small cache
// of decoded files so that an aya recited in several ranges, or the one the
// user stands on, is decoded once.

#include "AudioFile.h"

#include <filesystem>
#include <list>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace voxline {

using DeviceSamples = std::vector<float>; // interleaved stereo at kRate

// `audio` as device samples: mono doubled, more than two channels reduced to
// the first two, and another rate resampled by linear interpolation (plain,
// but clean enough for speech; files at kRate pass unchanged).
DeviceSamples toDeviceFormat(const DecodedAudio& audio);

class DecodedFiles {
public:
    // The file decoded to device samples, from the cache when it is there.
    // Throws what decodeAudio throws. Safe to call from any thread.
    std::shared_ptr<const DeviceSamples> samplesOf(const std::filesystem::path& file);

private:
    // Long ayas run to minutes: keep a few only.
    static constexpr std::size_t kKept = 3;

    std::mutex m_lock;
    std::list<std::pair<std::filesystem::path, std::shared_ptr<const DeviceSamples>>> m_recent; // newest first
};

} // namespace voxline
