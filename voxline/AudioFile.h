#pragma once
// Reading audio files with libsndfile: WAV, FLAC, Ogg Vorbis, Opus and MP3.

#include <sndfile.h>

#include <filesystem>
#include <vector>

namespace voxline {

struct DecodedAudio {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples; // interleaved, -1 to 1

    long frames() const { return channels > 0 ? static_cast<long>(samples.size()) / channels : 0; }
    long durationMs() const { return rate > 0 ? static_cast<long>(frames() * 1000LL / rate) : 0; }
};

// Opens a sound file with libsndfile, which keeps the reason for a failed
// opening in one global: every opening goes through here, one at a time.
// Throws SoundException kind 1 (kOpenFailed) naming the file and the reason.
SNDFILE* openSoundFile(const std::filesystem::path& file, int mode, SF_INFO& info);

// The whole file. Throws SoundException kind 1 (kOpenFailed) naming the file
// and libsndfile's reason when it cannot be opened or decoded.
DecodedAudio decodeAudio(const std::filesystem::path& file);

// The file's length in milliseconds, read from its header where it can be.
long audioDurationMs(const std::filesystem::path& file);

} // namespace voxline
