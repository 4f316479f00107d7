#pragma once
// The pause finder: where the sections of an aya begin and end in its
// recording, from the silences between the reciter's words and the sections'
// shares of the aya's letters.

#include "AudioFile.h"
#include "Envelope.h"

#include "voxline/SectionTimings.h"

#include <vector>

namespace voxline {

// A silence inside the voice, in milliseconds from the file's start.
struct Pause {
    int startMs = 0;
    int endMs = 0;
    int lengthMs() const { return endMs - startMs; }
};

// The voice's extent and the silences inside it, each at least
// kShortestPauseMs long. Silence is judged against the recording's own
// loudness, so that a quiet recording and a loud one read alike.
struct Silences {
    int voiceStartMs = 0;
    int voiceEndMs = 0; // equal to the start when nothing is voiced
    std::vector<Pause> pauses;
};

inline constexpr int kShortestPauseMs = 30;
// A pause this long is a stop the reciter surely makes.
inline constexpr int kClearPauseMs = 400;

Silences findSilences(const Envelope& envelope);

// The sections' times for an aya of `shares.size()` sections (the shares sum
// to 1): contiguous from 0 to the file's end, each boundary in the middle of
// its pause, with the pause's length beside it and a confidence.
AyaTimes findSections(const DecodedAudio& audio, const std::vector<double>& shares);

} // namespace voxline
