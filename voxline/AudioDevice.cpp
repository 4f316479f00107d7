/*
 * Opens the SDL output on request and fills its buffers by summing the sources and scaling the
 * result by the volume. SDL calls the callback on its own thread, which is why the volume is
 * atomic.
 */
#include "AudioDevice.h"

#include "SdlAudio.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace voxline {

AudioDevice::AudioDevice(std::vector<AudioSource*> sources) : m_sources(std::move(sources)) {}

// Closing the device ends the callbacks, so it comes before SDL audio is released.
AudioDevice::~AudioDevice()
{
    if (m_device != 0) {
        SDL_CloseAudioDevice(m_device);
        releaseSdlAudio();
    }
}

void AudioDevice::open()
{
    if (m_device != 0)
        return;
    acquireSdlAudio();
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    // 1024 frames (23 ms) per callback: small enough for a quick start,
    // large enough for a loaded machine.
    want.samples = 1024;
    want.callback = &AudioDevice::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to the hardware's format itself.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0) {
        // Copied first, because later SDL calls may change the error text.
        const std::string reason = SDL_GetError();
        releaseSdlAudio();
        throwSdlError("SDL_OpenAudioDevice", reason);
    }
    // SDL opens devices paused.
    SDL_PauseAudioDevice(m_device, 0);
}

void AudioDevice::callback(void* self, std::uint8_t* stream, int bytes)
{
    auto* device = static_cast<AudioDevice*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    const int frames = bytes / static_cast<int>(sizeof(float) * kChannels);
    // Sources add to the buffer, so it must start as silence.
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kChannels, 0.0f);
    for (AudioSource* source : device->m_sources)
        source->mixInto(out, frames);
    // 65535 gives a gain of 1, and 32768 about a half.
    const float gain = static_cast<float>(device->m_volume.load()) / 65535.0f;
    for (long i = 0; i < static_cast<long>(frames) * kChannels; ++i)
        out[i] *= gain;
}

} // namespace voxline
