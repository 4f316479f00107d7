#pragma once
// TahfeedSession: the memorisation panel's state without its window: the
// range the user chose, the listening exercise (each segment repeated, the
// range repeated, the page following), the user's silent turns, the recording
// run and the playback of the last recording, and the panel's second
// counters. It drives the recitation player itself and the page through its
// host; the frame hands it the player's range-done and file-ended
// notifications. A step that cannot start (a bad range, no reciter, no
// microphone, a recording file that cannot be written) leaves the session as
// it was and says why in one line.

#include "TahfeedHost.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class Voxline;

namespace memorisation {

// What the user chose in the panel. A range of one aya may start and end at
// one of the reciter's segments of it (1-based; 0: the whole aya).
struct Choices {
    int sura = 1;
    int fromAya = 1;
    int toAya = 1;
    int repeatAll = 1;  // passes over the range, 1-10
    int repeatEach = 1; // plays of each segment, 1-10
    int fromSegment = 0;
    int toSegment = 0;
};

// A run of recitation ids, both ends included.
struct IdRun {
    long first = 0;
    long last = 0;
    bool operator==(const IdRun&) const = default;
};

class TahfeedSession {
public:
    // What the panel is doing.
    enum class State {
        Idle,
        Listening,         // the exercise, the reciter alone
        ListeningWithTurn, // the exercise, each segment followed by the user's turn
        RecordingRun,      // the user recites into the microphone while the muted reciter leads through the range
        FreeRecording,     // the user recites into the microphone, nothing plays
        PlayingBack,       // the last recording plays
    };

    // What the panel's buttons show and allow.
    struct Buttons {
        bool start = true;       // THFD_START
        bool startIsStop = false; // THFD_STOP
        bool record = true;      // THFD_REC
        bool recordIsStop = false; // THFD_REC_USER_STOP
        bool playback = true;    // THFD_USER_STRT
        bool playbackIsStop = false; // THFD_REC_USER_STOP
        bool close = true;
        bool choices = true;     // the sura, range and repeat boxes
        bool operator==(const Buttons&) const = default;
    };

    // `player` and `host` outlive the session; every recording goes to
    // `recordingFile`, overwriting it.
    TahfeedSession(Voxline& player, TahfeedHost& host, std::filesystem::path recordingFile);
    ~TahfeedSession();
    TahfeedSession(const TahfeedSession&) = delete;
    TahfeedSession& operator=(const TahfeedSession&) = delete;

    // The reciter's segments of an aya, in order: runs of ids up to each id
    // after which the reciter pauses. Empty for an aya the table lacks.
    std::vector<IdRun> segmentsOf(int sura, int aya) const;
    // The number of ayas of sura `sura` (1-114), 0 for another number.
    int ayaCount(int sura) const;
    // The ids the choices cover, or why they cover none.
    struct Range {
        IdRun ids;
        std::string error;
    };
    Range rangeOf(const Choices& choices) const;

    // START: the listening exercise; STOP while it runs.
    std::string startOrStop(const Choices& choices);
    // The record button: a recording run, or its end while it records.
    std::string recordOrStop(const Choices& choices);
    // The playback button: the last recording, or its end.
    std::string playBackOrStop();
    // Ends whatever runs, as the panel closes.
    void stopAll();

    // The player finished a range (1325, or 1326 outside a playback of the
    // user's recording): true when it was the session's.
    bool rangeDone();
    // The playback of a file ended (1329).
    void fileEnded();
    // The player stopped (1327). An exercise or a led recording run whose
    // player stopped unasked (an aya file that cannot be played) ends.
    void playerStopped();
    // Why the last activity ended before its time (a segment that could not
    // be played), once; empty when it finished or was stopped.
    std::string takeEndReason();
    // One second passed: the counters that run go on.
    void tick();

    State state() const;
    Buttons buttons() const;
    bool usersTurn() const { return m_usersTurn; }
    bool recording() const { return m_recording; }
    bool wordsHidden() const { return m_wordsHidden; }
    // The segment playing or due, and the plays and passes still due.
    IdRun segment() const { return {m_segmentStart, m_segmentEnd}; }
    int eachLeft() const { return m_eachLeft; }
    int allLeft() const { return m_allLeft; }
    // The counters: the reciter's time, and the user's or the playback's.
    int reciterSeconds() const { return m_reciterSeconds; }
    int userSeconds() const { return m_playingBack ? m_playbackSeconds : m_userSeconds; }
    const std::filesystem::path& recordingFile() const { return m_recordingFile; }

private:
    std::string startExercise(const Choices& choices);
    std::string startRecordingRun(const Choices& choices);
    // The exercise ends, finished or stopped, with the recording of its turns.
    void endExercise();
    // It ends because the player failed so.
    void endExerciseFor(std::string failure);
    void stopRecordingRun();
    std::string step();
    void usersTurnOn();
    void usersTurnOff();
    void advanceGuide();
    long segmentEnd(long id) const;
    std::string play(long first, long last);
    void stopPlayer();
    // The reciter's volume goes to 0 for the silent plays, and back.
    void mute();
    void unmute();
    void setWordsHidden(bool hidden);
    void setMemorising(bool on);
    // Whether the recording file can be written, leaving it as it was.
    bool recordingFileWritable() const;
    // Records into the file, or says why it cannot.
    std::string startRecording();
    void resetCounters();

    Voxline& m_player;
    TahfeedHost& m_host;
    std::filesystem::path m_recordingFile;

    // The options, as they were when the activity started.
    bool m_hideWords = false;
    bool m_pause = false;

    IdRun m_range;
    int m_repeatAll = 1;
    int m_repeatEach = 1;
    long m_segmentStart = -1;
    long m_segmentEnd = -1;
    int m_eachLeft = 0;
    int m_allLeft = 0;
    std::uint16_t m_savedVolume = 0;
    bool m_muted = false;

    bool m_exercise = false;     // a listening exercise, or a recording run in pause mode
    bool m_recordingRun = false;
    bool m_guide = false;        // the muted reciter leads a recording run without pauses
    bool m_recording = false;    // the microphone records now
    bool m_usersTurn = false;    // the silent replay of a segment plays
    bool m_playingBack = false;
    bool m_wordsHidden = false;
    bool m_memorising = false;

    std::string m_endReason;

    int m_reciterSeconds = 0;
    int m_userSeconds = 0;
    int m_playbackSeconds = 0;
};

} // namespace memorisation
