#pragma once
// Voxline: the recitation player that the program owns for its whole life:
// the reciter's audio by recitation id, recording of the user's voice, wave
// file playback and a sound test, with notifications to the window given to
// Initialize. Its segment table is the public m_TableReader.
//
// Sound goes through SDL2 (the output device opens with the first sound and
// stays open); files are read with libsndfile. A failing call throws
// SoundException and changes nothing. Failures found later on the player's
// own threads (a file that cannot be decoded) end the playback as a
// notification would (1327 for a recitation, 1329 for PlayFile) and keep
// their text for lastError().
//
// Play is gapless across ranges: the range the frame is expected to ask for
// next (from the id after the range to the reciter's next stop) is decoded
// ahead and waits. The end of a range (1325, or 1326 at a sura's end) is
// notified 150 ms before its last sample plays, so that the next Play finds
// the device still busy; a Stop in those last 150 ms lets the range finish.
// When no Play comes within 250 ms of a range's end the playback ends with
// 1327.

#include "voxline/Export.h"
#include "voxline/TableReader.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>

class QObject;

class VOXLINE_API Voxline {
public:
    // GetStatus bits.
    static constexpr int kStatusPlaying = 0x04;
    static constexpr int kStatusRecordingPaused = 0x40;

    // Reads the segment table of `dataFolder`; see TableReader for its errors.
    explicit Voxline(const std::filesystem::path& dataFolder);
    ~Voxline();
    Voxline(const Voxline&) = delete;
    Voxline& operator=(const Voxline&) = delete;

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
    std::uint16_t GetVolume() const;
    void SetVolume(std::uint16_t volume);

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
    // Plays an example sound, from `folder` when one is given, else from the
    // data folder's "Marks".
    void PlayThisFile(const std::string& fileName, const std::filesystem::path& folder = {});
    void StopPlayThisFile();

    // A test sound until EndTestSoundLevel.
    void TestSoundLevel();
    void EndTestSoundLevel();

    // The kStatus bits of what is under way.
    int GetStatus() const;

    // Why the last recitation or PlayFile ended early on the player's
    // threads; empty when it ended as it should.
    std::string lastError() const;

    TableReader m_TableReader;

private:
    struct Parts;

    void chooseReader();

    std::filesystem::path m_dataFolder;
    std::filesystem::path m_readerFolders[2];
    std::filesystem::path m_cacheFolder;
    int m_reader = 501;
    // The folder and cache that the player's reciter was made from.
    struct Chosen {
        std::filesystem::path folder;
        std::filesystem::path cache;
    };
    std::optional<Chosen> m_chosen;
    std::unique_ptr<Parts> m_parts;
};
