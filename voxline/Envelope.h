#pragma once
// The loudness of decoded audio over time: the RMS of each short frame of
// its channels mixed to one, the measure the pause finder reads.

#include "AudioFile.h"

#include <vector>

namespace voxline {

struct Envelope {
    int frameMs = 10;
    std::vector<float> rms; // one per frame, 0 to 1; the last frame may be short
};

Envelope envelopeOf(const DecodedAudio& audio, int frameMs = 10);

} // namespace voxline
