#pragma once
// FilePlayer: one sound file played once from start to end (a recording, an
// example sound), decoded on a thread of its own, with an optional
// notification at its end.

#include "AudioDevice.h"
#include "DeviceAudio.h"
#include "Notifier.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace voxline {

class FilePlayer : public AudioSource {
public:
    // `endCode`, when given, is posted when the file has played, was
    // stopped, or could not be decoded.
    FilePlayer(Notifier& notifier, std::optional<int> endCode);
    ~FilePlayer() override;
    FilePlayer(const FilePlayer&) = delete;
    FilePlayer& operator=(const FilePlayer&) = delete;

    // Starts `file` in place of what this player plays. Throws SoundException
    // kind 1 (kOpenFailed) when there is no such file.
    void play(const std::filesystem::path& file);
    void stop();
    bool active() const;
    // Why the last file could not be played, empty when it could.
    std::string lastError() const;

    void mixInto(float* out, int frames) override;

private:
    void decode(std::filesystem::path file, unsigned request);
    void finish(); // with m_lock held
    void joinDecoder();

    Notifier& m_notifier;
    const std::optional<int> m_endCode;
    mutable std::mutex m_lock;
    unsigned m_request = 0; // the play that the decoder's result belongs to
    bool m_active = false;
    std::shared_ptr<const DeviceSamples> m_samples;
    long m_at = 0;
    std::string m_lastError;
    std::thread m_decoder;
};

} // namespace voxline
