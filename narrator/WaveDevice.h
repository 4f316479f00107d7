#pragma once
// WaveDevice: one wave file decoded whole and played on an SDL2 output
// device opened in the file's own rate and channels, so that positions are
// the file's samples. The SDL callback only copies samples; the position
// and the end of the range are atomics that any thread may read.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace narration {

class WaveDevice {
public:
    // Decodes `file` and opens an output device for it (paused). Throws
    // OpenError: kind 0 when the file cannot be read, 1 when no device.
    explicit WaveDevice(const std::filesystem::path& file);
    ~WaveDevice();
    WaveDevice(const WaveDevice&) = delete;
    WaveDevice& operator=(const WaveDevice&) = delete;

    struct OpenError {
        bool noDevice;
        std::string why;
    };

    std::int64_t length() const { return m_frames; }
    std::int64_t position() const { return m_position; }
    bool playing() const { return m_playing; }

    // Moves to `frame` and stops there.
    void seek(std::int64_t frame);
    // Plays from the position to `end` (the file's end when past it).
    void play(std::int64_t end);
    // Plays on to the end the last play gave.
    void resume();
    void pause();

private:
    static void callback(void* self, std::uint8_t* stream, int bytes);

    int m_channels = 1;
    std::int64_t m_frames = 0;
    std::vector<std::int16_t> m_samples; // interleaved
    std::atomic<std::int64_t> m_position = 0;
    std::atomic<std::int64_t> m_end = 0;
    std::atomic<bool> m_playing = false;
    std::uint32_t m_device = 0;
};

} // namespace narration
