/*
 * Plays one file by decoding it whole on a thread and then adding its samples to the buffers that
 * mixInto is given. play starts the thread and decode hands over the samples under m_lock. The end
 * of the file, a stop or a failed decode all go through finish, the one place that posts the end
 * code.
 */
#include "FilePlayer.h"

#include "qindar/SoundException.h"

#include <algorithm>

namespace voxline {

FilePlayer::FilePlayer(Notifier& notifier, std::optional<int> endCode) : m_notifier(notifier), m_endCode(endCode) {}

FilePlayer::~FilePlayer()
{
    joinDecoder();
}

void FilePlayer::play(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw SoundException(SoundException::kSystem, SoundException::kOpenFailed, 0,
                             file.string() + ": no such file");
    // Ending the old playback first posts its end code and voids its decoder's result. The join
    // must come before the new thread is assigned, because assigning to a thread object that is
    // still joinable terminates the program.
    stop();
    joinDecoder();
    unsigned request;
    {
        std::lock_guard lock(m_lock);
        request = ++m_request;
        m_active = true;
        m_lastError.clear();
    }
    m_decoder = std::thread([this, file, request] { decode(file, request); });
}

void FilePlayer::decode(std::filesystem::path file, unsigned request)
{
    std::shared_ptr<const DeviceSamples> samples;
    std::string error;
    try {
        samples = std::make_shared<const DeviceSamples>(toDeviceFormat(decodeAudio(file)));
    } catch (const SoundException& e) {
        error = e.ToString();
    }
    std::lock_guard lock(m_lock);
    // A stop during the decoding has already posted the end code, so the late result is dropped.
    if (request != m_request || !m_active)
        return;
    if (!error.empty()) {
        m_lastError = error;
        finish();
        return;
    }
    m_samples = std::move(samples);
    m_at = 0;
}

void FilePlayer::stop()
{
    std::lock_guard lock(m_lock);
    if (m_active)
        finish();
}

bool FilePlayer::active() const
{
    std::lock_guard lock(m_lock);
    return m_active;
}

std::string FilePlayer::lastError() const
{
    std::lock_guard lock(m_lock);
    return m_lastError;
}

void FilePlayer::finish()
{
    m_active = false;
    m_samples.reset();
    m_at = 0;
    if (m_endCode)
        m_notifier.post(*m_endCode);
}

void FilePlayer::joinDecoder()
{
    if (m_decoder.joinable())
        m_decoder.join();
}

void FilePlayer::mixInto(float* out, int frames)
{
    std::lock_guard lock(m_lock);
    if (!m_samples)
        return;
    const long total = static_cast<long>(m_samples->size() / kChannels);
    const long count = std::min<long>(frames, total - m_at);
    const float* from = m_samples->data() + m_at * kChannels;
    for (long i = 0; i < count * kChannels; ++i)
        out[i] += from[i];
    m_at += count;
    // A file without frames ends here too, on the first call.
    if (m_at == total)
        finish();
}

} // namespace voxline
