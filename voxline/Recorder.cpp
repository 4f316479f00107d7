/*
 * Carries sound from SDL's capture queue to the file, block by block, through drain(). While
 * recording, only the writer thread drains; stop() ends and joins it, then drains the remainder
 * itself, so two threads never write the file at once. A nonzero m_device marks a recording under
 * way.
 */
#include "Recorder.h"

#include "AudioFile.h"
#include "SdlAudio.h"

#include "qindar/SoundException.h"

#include <SDL2/SDL.h>
#include <sndfile.h>

#include <chrono>
#include <vector>

namespace voxline {

Recorder::~Recorder()
{
    stop();
}

void Recorder::start(const std::filesystem::path& file)
{
    stop();
    acquireSdlAudio();
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    // No callback: SDL keeps what it captures until the writer takes it.
    SDL_AudioSpec have{};
    // Allowing no changes (the last 0) makes SDL convert to this format, so drain() can count in
    // 16-bit mono samples.
    m_device = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
    if (m_device == 0) {
        // Copied first, since later SDL calls may overwrite the error text.
        const std::string reason = SDL_GetError();
        releaseSdlAudio();
        throwSdlError("SDL_OpenAudioDevice (capture)", reason);
    }
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    try {
        m_file = openSoundFile(file, SFM_WRITE, info);
    } catch (const SoundException&) {
        SDL_CloseAudioDevice(m_device);
        // Back to 0, or stop() would join a thread that was never started.
        m_device = 0;
        releaseSdlAudio();
        throw;
    }
    m_paused = false;
    m_ending = false;
    m_writer = std::thread([this] { write(); });
    // SDL opens devices paused; capture begins here.
    SDL_PauseAudioDevice(m_device, 0);
}

void Recorder::stop()
{
    if (m_device == 0)
        return;
    SDL_PauseAudioDevice(m_device, 1);
    {
        // Set under the lock so that the writer cannot miss it between testing m_ending and going
        // to sleep.
        std::lock_guard lock(m_lock);
        m_ending = true;
    }
    m_wake.notify_one();
    m_writer.join();
    while (drain()) {
    }
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
    releaseSdlAudio();
    sf_close(m_file);
    m_file = nullptr;
    m_paused = false;
}

void Recorder::setPaused(bool paused)
{
    if (m_device == 0)
        return;
    m_paused = paused;
    SDL_PauseAudioDevice(m_device, paused ? 1 : 0);
}

bool Recorder::drain()
{
    std::vector<short> block(4096);
    const Uint32 got = SDL_DequeueAudio(m_device, block.data(), static_cast<Uint32>(block.size() * sizeof(short)));
    if (got == 0)
        return false;
    sf_write_short(m_file, block.data(), static_cast<sf_count_t>(got / sizeof(short)));
    return true;
}

void Recorder::write()
{
    std::unique_lock lock(m_lock);
    while (!m_ending) {
        // Unlocked while writing, so that stop() need not wait for the disk to set m_ending.
        lock.unlock();
        const bool wrote = drain();
        lock.lock();
        // SDL's capture queue has no signal: look again after a device
        // period when it was empty.
        if (!wrote)
            m_wake.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_ending; });
    }
}

} // namespace voxline
