#pragma once
// Voxline: the recitation player that the program owns for its whole life:
// the reciter's audio by recitation id, recording of the user's voice, wave
// file playback and a sound test, with notifications to the window given to
// Initialize. Its segment table is the public m_TableReader.
//
// This build has the segment table and the volume; every other operation
// throws SoundException kind 5 (not available yet) and changes nothing.

#include "voxline/Export.h"
#include "voxline/TableReader.h"

#include <cstdint>
#include <filesystem>
#include <string>

class QObject;

class VOXLINE_API Voxline {
public:
    // GetStatus bits.
    static constexpr int kStatusPlaying = 0x04;
    static constexpr int kStatusRecordingPaused = 0x40;

    // Reads the segment table of `dataFolder`; see TableReader for its errors.
    explicit Voxline(const std::filesystem::path& dataFolder);

    // Notifications (VoxlineEvent) are posted to `window` from then on.
    void Initialize(QObject* window);
    // The folder of reciter 501 or 502: one audio file per aya (see
    // ReciterFolder). Throws SoundException kind 2 (kNoSuchReader) for
    // another reciter.
    void SetReaderFolder(int reader, const std::filesystem::path& folder);
    // Where the section times that the library works out are kept between
    // runs, one file per reciter; empty keeps nothing.
    void SetCacheFolder(const std::filesystem::path& folder);
    // Reciter 501 or 502 for later playback.
    void SetReader(int reader);
    void StartWithBasmala(bool on);
    void StopAtAyaEnd(bool on);

    // 0 to 0xFFFF, for later playback; full at the start.
    std::uint16_t GetVolume() const { return m_volume; }
    void SetVolume(std::uint16_t volume) { m_volume = volume; }

    // Recites ids first-last (inclusive), notifying as it goes.
    void Play(long firstId, long lastId);
    void Stop();
    void Pause();
    void Resume();
    // The id the user selected while nothing plays.
    void SetIds(long id);

    // Records the microphone into a wave file.
    void Record(const std::filesystem::path& waveFile);
    void StopRecording();
    void PauseRecording();
    void ResumeRecording();

    // Plays a recorded wave file; its end is notified.
    void PlayFile(const std::filesystem::path& waveFile);
    void StopAnyFile();
    // Plays an example sound, from `folder` when one is given.
    void PlayThisFile(const std::string& fileName, const std::filesystem::path& folder = {});
    void StopPlayThisFile();

    // A test sound until EndTestSoundLevel.
    void TestSoundLevel();
    void EndTestSoundLevel();

    // The kStatus bits of what is under way.
    int GetStatus() const;

    TableReader m_TableReader;

private:
    std::uint16_t m_volume = 0xFFFF;
};
