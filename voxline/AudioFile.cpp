/*
 * Opens sound files through libsndfile and gives their samples or their length. Failures become a
 * SoundException that names the file. Handles opened for reading here are held by a SoundFile, so
 * they are closed on a throw as well.
 */
#include "AudioFile.h"

#include "qindar/SoundException.h"

#include <memory>
#include <mutex>
#include <string>

namespace voxline {

namespace {

struct CloseFile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, CloseFile>;

[[noreturn]] void cannotDecode(const std::filesystem::path& file, const std::string& why)
{
    throw SoundException(SoundException::kSystem, SoundException::kOpenFailed, 0, file.string() + ": " + why);
}

SoundFile openSound(const std::filesystem::path& file, SF_INFO& info)
{
    // libsndfile wants the format field zero before it opens a file for reading.
    info = {};
    SoundFile sound(openSoundFile(file, SFM_READ, info));
    if (info.channels < 1 || info.samplerate < 1)
        cannotDecode(file, "no audio in the file");
    return sound;
}

} // namespace

SNDFILE* openSoundFile(const std::filesystem::path& file, int mode, SF_INFO& info)
{
    // The lock covers sf_strerror(nullptr) too, which reads the global reason that another opening
    // could replace.
    static std::mutex opening;
    std::lock_guard lock(opening);
    SNDFILE* sound = sf_open(file.c_str(), mode, &info);
    if (!sound)
        cannotDecode(file, sf_strerror(nullptr));
    return sound;
}

DecodedAudio decodeAudio(const std::filesystem::path& file)
{
    SF_INFO info;
    const SoundFile sound = openSound(file, info);
    DecodedAudio audio;
    audio.rate = info.samplerate;
    audio.channels = info.channels;
    // Some formats do not know their length before they are read: read in
    // blocks to the end.
    constexpr sf_count_t kBlockFrames = 16384;
    std::vector<float> block(static_cast<std::size_t>(kBlockFrames * info.channels));
    for (;;) {
        const sf_count_t got = sf_readf_float(sound.get(), block.data(), kBlockFrames);
        if (got <= 0)
            break;
        // `got` counts frames, not samples: 100 stereo frames append 200 floats.
        audio.samples.insert(audio.samples.end(), block.begin(), block.begin() + got * info.channels);
    }
    // A read that returns nothing can mean the end or an error; only this test tells them apart.
    if (sf_error(sound.get()) != SF_ERR_NO_ERROR)
        cannotDecode(file, sf_strerror(sound.get()));
    if (audio.samples.empty())
        cannotDecode(file, "no audio in the file");
    return audio;
}

long audioDurationMs(const std::filesystem::path& file)
{
    SF_INFO info;
    const SoundFile sound = openSound(file, info);
    // Without a usable frame count the whole file is decoded to measure it. Otherwise 66150 frames
    // at 44100 give 1500 ms.
    if (info.frames > 0 && info.frames < SF_COUNT_MAX)
        return static_cast<long>(info.frames * 1000 / info.samplerate);
    return decodeAudio(file).durationMs();
}

} // namespace voxline
