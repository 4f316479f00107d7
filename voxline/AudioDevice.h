#pragma once
// AudioDevice: the SDL2 output device that every sound of the library goes
// through. Its callback mixes the sources it was given; each source must be
// quick and must never wait on decoding. The volume scales the mix.

#include <atomic>
#include <cstdint>
#include <vector>

namespace voxline {

// The format that sources deliver: interleaved stereo floats at kRate.
inline constexpr int kRate = 44100;
inline constexpr int kChannels = 2;

inline long framesOfMs(long ms)
{
    return static_cast<long>(static_cast<long long>(ms) * kRate / 1000);
}

class AudioSource {
public:
    virtual ~AudioSource() = default;
    // Adds `frames` frames of the source's sound to `out`.
    virtual void mixInto(float* out, int frames) = 0;
};

class AudioDevice {
public:
    // The sources must outlive the device.
    explicit AudioDevice(std::vector<AudioSource*> sources);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the system's output device when it is not open yet; it then
    // runs until the object goes. Throws SoundException kind 1 (kOpenFailed)
    // with SDL's reason when there is no device.
    void open();

    // 0 to 0xFFFF, applied to the mix; full at the start.
    void setVolume(std::uint16_t volume) { m_volume = volume; }
    std::uint16_t volume() const { return m_volume; }

private:
    static void callback(void* self, std::uint8_t* stream, int bytes);

    std::vector<AudioSource*> m_sources;
    std::atomic<std::uint16_t> m_volume = 0xFFFF;
    std::uint32_t m_device = 0;
};

} // namespace voxline
