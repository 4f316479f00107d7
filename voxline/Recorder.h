#pragma once
// Recorder: the microphone, through SDL2 capture, into a 16-bit mono WAV
// file written with libsndfile by a thread of its own.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

typedef struct sf_private_tag SNDFILE;

namespace voxline {

class Recorder {
public:
    // The recording's rate: plenty for a voice.
    static constexpr int kRate = 16000;

    ~Recorder();

    // Starts recording into `file`, ending a recording under way first.
    // Throws SoundException kind 1 (kOpenFailed) with SDL's or libsndfile's
    // reason when there is no microphone or the file cannot be written.
    void start(const std::filesystem::path& file);
    // Writes what was captured and closes the file.
    void stop();
    void setPaused(bool paused);
    bool recording() const { return m_device != 0; }
    bool paused() const { return m_paused; }

private:
    void write();
    // Moves what SDL captured into the file; false when there was nothing.
    bool drain();

    std::uint32_t m_device = 0;
    SNDFILE* m_file = nullptr;
    std::atomic<bool> m_paused = false;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_ending = false;
    std::thread m_writer;
};

} // namespace voxline
