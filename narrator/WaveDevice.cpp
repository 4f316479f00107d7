/*
 * Plays a wave file from memory: the constructor decodes it all to 16-bit samples, opens an SDL
 * device and starts its callback, which gives silence until play is called. The control methods
 * change the position, the end and the playing flag under the device lock, and the callback copies
 * frames and advances the position from those same fields.
 */
#include "WaveDevice.h"

#include <SDL2/SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace narration {

namespace {

struct CloseFile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

} // namespace

WaveDevice::WaveDevice(const std::filesystem::path& file)
{
    // libsndfile expects a zeroed format field when it opens a file for reading.
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, CloseFile> sound(sf_open(file.c_str(), SFM_READ, &info));
    if (!sound)
        throw OpenError{false, file.string() + ": " + sf_strerror(nullptr)};
    if (info.channels < 1 || info.samplerate < 1 || info.frames < 1)
        throw OpenError{false, file.string() + ": no audio in the file"};
    m_channels = info.channels;
    m_samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    // Counts frames, not single values: 1000 stereo frames fill 2000 entries of m_samples.
    m_frames = sf_readf_short(sound.get(), m_samples.data(), info.frames);
    if (m_frames != info.frames || sf_error(sound.get()) != SF_ERR_NO_ERROR)
        throw OpenError{false, file.string() + ": the file is damaged (" + sf_strerror(sound.get()) + ")"};

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw OpenError{true, std::string("SDL_InitSubSystem: ") + SDL_GetError()};
    SDL_AudioSpec want{};
    want.freq = info.samplerate;
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<std::uint8_t>(info.channels);
    // 512 frames a callback: about 23 ms at the synthesiser's 22050 Hz, so
    // the position the player polls is never far behind what is heard.
    want.samples = 512;
    want.callback = &WaveDevice::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The final 0 allows no changes to the format, so SDL converts where the hardware differs and
    // the callback can count on what was asked for.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0) {
        // The text is copied before the next SDL call can replace it. The destructor does not run
        // when a constructor throws, so the subsystem is released here.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw OpenError{true, "SDL_OpenAudioDevice: " + reason};
    }
    SDL_PauseAudioDevice(m_device, 0);
}

WaveDevice::~WaveDevice()
{
    // Closing the device ends the callbacks before m_samples is freed.
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The callback reads the position and writes it back: changes wait for it.
void WaveDevice::seek(std::int64_t frame)
{
    SDL_LockAudioDevice(m_device);
    m_playing = false;
    m_position = std::clamp<std::int64_t>(frame, 0, m_frames);
    SDL_UnlockAudioDevice(m_device);
}

void WaveDevice::play(std::int64_t end)
{
    SDL_LockAudioDevice(m_device);
    m_end = std::clamp<std::int64_t>(end, 0, m_frames);
    // With the position at or past the end nothing starts: position 500 and end 300 leave the
    // device stopped.
    m_playing = m_position < m_end;
    SDL_UnlockAudioDevice(m_device);
}

void WaveDevice::resume()
{
    SDL_LockAudioDevice(m_device);
    // Does nothing before the first play, when m_end is still 0, or once the range has been played
    // out.
    m_playing = m_position < m_end;
    SDL_UnlockAudioDevice(m_device);
}

void WaveDevice::pause()
{
    SDL_LockAudioDevice(m_device);
    m_playing = false;
    SDL_UnlockAudioDevice(m_device);
}

void WaveDevice::callback(void* self, std::uint8_t* stream, int bytes)
{
    auto* device = static_cast<WaveDevice*>(self);
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    if (!device->m_playing)
        return;
    const std::int64_t frames = bytes / static_cast<int>(sizeof(std::int16_t) * device->m_channels);
    const std::int64_t at = device->m_position;
    // At position 1000 with end 1200 and room for 512 frames, 200 are copied, the other 312 stay
    // silent and playing stops. play keeps m_end within the file, so the copy stays inside
    // m_samples.
    const std::int64_t count = std::clamp<std::int64_t>(device->m_end - at, 0, frames);
    std::memcpy(stream, device->m_samples.data() + at * device->m_channels,
                static_cast<std::size_t>(count * device->m_channels) * sizeof(std::int16_t));
    device->m_position = at + count;
    if (at + count >= device->m_end)
        device->m_playing = false;
}

} // namespace narration
