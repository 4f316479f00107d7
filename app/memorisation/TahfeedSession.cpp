/*
 * Runs the panel's activities as a state machine that the player's notifications drive: a button
 * starts one, each rangeDone() moves it on by a segment or a turn, and a stop undoes its effects.
 * Four flags (m_exercise, m_recordingRun, m_guide, m_playingBack) say what runs, and state()
 * derives the public state from them. A recording with the user's turns is an exercise and a
 * recording run at once. The player's SoundExceptions become text, where empty means success;
 * failures inside a notification wait in m_endReason for takeEndReason(). Volume, hidden words and
 * the memorising flag must be restored on every way out.
 */
#include "TahfeedSession.h"

#include "TahfeedTexts.h"

#include "qindar/SoundException.h"
#include "voxline/Voxline.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>

namespace memorisation {

namespace {

constexpr int kSuras = 114;
constexpr int kMostRepeats = 10;

// Runs a call of the player: its failure's text in one line, or nothing.
template <class Call>
std::string failureOf(Call&& call)
{
    // Only SoundException is turned into text; other exceptions pass through. Callers that ignore
    // the result mean the call to be tried and its failure to change nothing else.
    try {
        call();
        return {};
    } catch (const SoundException& e) {
        // A failure without a text becomes "?", since an empty result would read as success.
        std::string text = e.ToString().empty() ? std::string("?") : e.ToString();
        std::ranges::replace(text, '\n', ' ');
        return text;
    }
}

// Keeps at least one play: 0 becomes 1, and 25 becomes 10. step() relies on this to end its
// recursion.
int repeats(int n)
{
    return std::clamp(n, 1, kMostRepeats);
}

} // namespace

TahfeedSession::TahfeedSession(Voxline& player, TahfeedHost& host, std::filesystem::path recordingFile)
    : m_player(player), m_host(host), m_recordingFile(std::move(recordingFile))
{
}

// Stopping calls both the player and the host, so they have to outlive the session.
TahfeedSession::~TahfeedSession()
{
    stopAll();
}

// Walks forward to the id after which the reciter stops: from 10 with a stop at 12 it gives 12.
// The walk knows nothing of ayas or ranges and can run past their end, so callers cut the result
// to their own last id. If the table fails, the id reached so far stands.
long TahfeedSession::segmentEnd(long id) const
{
    long e = id;
    failureOf([&] {
        while (e < TableReader::kLastId && !m_player.m_TableReader.DidReaderStop(e))
            ++e;
    });
    return e;
}

// The number of the last aya is read from the id just before the next sura's first one; for sura
// 114, which has no next, kLastId takes that place. A sura out of range or a failing table gives
// 0.
int TahfeedSession::ayaCount(int sura) const
{
    if (sura < 1 || sura > kSuras)
        return 0;
    int count = 0;
    failureOf([&] {
        const TableReader& t = m_player.m_TableReader;
        const long next = sura < kSuras ? t.GetId(sura + 1, 1) : TableReader::kLastId;
        count = t.GetAyaNumber(next - 1);
    });
    return count;
}

// For an aya with ids 20 to 27 and stops at 22 and 30, the segments are 20 to 22 and 23 to 27: the
// second is cut at the aya's end although the reciter reads on. An aya without ids gives an empty
// list.
std::vector<IdRun> TahfeedSession::segmentsOf(int sura, int aya) const
{
    std::vector<IdRun> segments;
    const auto ids = m_player.m_TableReader.GetIdRange(sura, aya, aya);
    if (!ids)
        return segments;
    for (long first = ids->first; first <= ids->last;) {
        const long last = std::min(segmentEnd(first), ids->last);
        segments.push_back({first, last});
        first = last + 1;
    }
    return segments;
}

// Turns the choices into ids or an error text, never both. The sura is checked first because the
// aya limits come from it. Segment numbers count only for a single aya and are ignored for longer
// ranges.
TahfeedSession::Range TahfeedSession::rangeOf(const Choices& c) const
{
    const int ayas = ayaCount(c.sura);
    if (ayas == 0)
        return {{}, texts::kNoSuchSura};
    if (c.fromAya < 1 || c.toAya < 1 || c.fromAya > ayas || c.toAya > ayas)
        return {{}, texts::pastSuraEnd(c.sura, ayas)};
    if (c.toAya < c.fromAya)
        return {{}, texts::kEndBeforeStart};
    const auto ids = m_player.m_TableReader.GetIdRange(c.sura, c.fromAya, c.toAya);
    if (!ids)
        return {{}, texts::pastSuraEnd(c.sura, ayas)};
    if (c.fromAya != c.toAya || (c.fromSegment <= 0 && c.toSegment <= 0))
        return {{ids->first, ids->last}, {}};
    // Part of one aya, from one of the reciter's segments to another.
    const std::vector<IdRun> segments = segmentsOf(c.sura, c.fromAya);
    const int count = static_cast<int>(segments.size());
    // A bound that was not given means the aya's first or last segment: of three segments, from 2
    // with no end gives the second and third. An aya without segments fails the next test, so the
    // list is not indexed when empty.
    const int from = c.fromSegment > 0 ? c.fromSegment : 1;
    const int to = c.toSegment > 0 ? c.toSegment : count;
    if (from > count || to > count)
        return {{}, texts::pastAyaEnd(c.fromAya, count)};
    if (to < from)
        return {{}, texts::kEndBeforeStart};
    return {{segments[static_cast<std::size_t>(from - 1)].first, segments[static_cast<std::size_t>(to - 1)].last}, {}};
}

// An empty result means that the play began; its end is reported later through rangeDone().
std::string TahfeedSession::play(long first, long last)
{
    return failureOf([&] { m_player.Play(first, last); });
}

void TahfeedSession::stopPlayer()
{
    failureOf([&] { m_player.Stop(); });
}

// A second call must not save the volume again, as it would then save 0. The flag is set last, so
// after a failure unmute() leaves the volume alone.
void TahfeedSession::mute()
{
    if (m_muted)
        return;
    failureOf([&] {
        m_savedVolume = m_player.GetVolume();
        m_player.SetVolume(0);
        m_muted = true;
    });
}

// The flag is cleared even if the volume cannot be set, so that the next mute() reads the volume
// afresh.
void TahfeedSession::unmute()
{
    if (!m_muted)
        return;
    failureOf([&] { m_player.SetVolume(m_savedVolume); });
    m_muted = false;
}

// The host hears of changes only, which lets the ways out call this, like setMemorising(), without
// asking what was on.
void TahfeedSession::setWordsHidden(bool hidden)
{
    if (m_wordsHidden == hidden)
        return;
    m_wordsHidden = hidden;
    m_host.hideWords(hidden);
}

void TahfeedSession::setMemorising(bool on)
{
    if (m_memorising == on)
        return;
    m_memorising = on;
    m_host.setMemorising(on);
}

void TahfeedSession::resetCounters()
{
    m_reciterSeconds = 0;
    m_userSeconds = 0;
}

// The button is a toggle. It also ends a recording with turns, since that runs as an exercise. The
// two options are read at the start and kept, so changing them during an exercise has no effect
// until the next one.
std::string TahfeedSession::startOrStop(const Choices& choices)
{
    if (m_exercise) {
        endExercise();
        return {};
    }
    if (state() != State::Idle)
        return {};
    m_hideWords = m_host.hidesWords();
    m_pause = m_host.pausesForRecitation();
    return startExercise(choices);
}

std::string TahfeedSession::startExercise(const Choices& choices)
{
    const Range range = rangeOf(choices);
    if (!range.error.empty())
        return range.error;
    m_range = range.ids;
    m_repeatAll = repeats(choices.repeatAll);
    m_repeatEach = repeats(choices.repeatEach);
    // m_repeatAll and m_repeatEach keep the chosen counts, while m_allLeft and m_eachLeft count
    // down; m_eachLeft is reloaded for each new segment.
    m_allLeft = m_repeatAll;
    m_eachLeft = m_repeatEach;
    m_segmentStart = m_range.first;
    m_segmentEnd = std::min(segmentEnd(m_segmentStart), m_range.last);
    m_usersTurn = false;
    // The memorising flag first: the frame then neither dims the page nor
    // follows the player itself.
    setMemorising(true);
    // The first step always plays, because m_eachLeft is at least 1. m_exercise is set only after
    // it succeeds, so a failure has just the memorising flag to take back.
    if (const std::string failed = step(); !failed.empty()) {
        setMemorising(false);
        return texts::kCannotRecite + failed;
    }
    m_exercise = true;
    m_host.goToAya(choices.sura, m_player.m_TableReader.GetAyaNumber(m_segmentStart));
    m_host.showSegment(m_segmentStart);
    // The page is drawn again once, for the first play.
    m_host.refreshView();
    return {};
}

// Plays the current segment again or moves to the next. Segments A and B, each twice and the whole
// twice, give A A B B A A B B.
std::string TahfeedSession::step()
{
    if (m_eachLeft > 0) {
        if (std::string failed = play(m_segmentStart, m_segmentEnd); !failed.empty())
            return failed;
        --m_eachLeft;
        resetCounters();
        return {};
    }
    long start = m_segmentEnd + 1;
    // Past the last segment one round is used up. With two rounds the count drops to 1 and play
    // returns to the start; the next time it reaches 0 and the exercise ends, which counts as
    // success.
    if (start > m_range.last) {
        if (--m_allLeft < 1) {
            endExercise();
            return {};
        }
        start = m_range.first;
    }
    m_segmentStart = start;
    m_segmentEnd = std::min(segmentEnd(start), m_range.last);
    m_eachLeft = m_repeatEach;
    m_host.showSegment(m_segmentStart);
    // Goes one level deep at most: m_eachLeft was just set to 1 or more, so the call plays.
    return step();
}

// True means that the notification belonged to the session. With turns, each audible play is
// followed by a silent one of the same segment, so two notifications make up one repeat.
bool TahfeedSession::rangeDone()
{
    if (m_guide) {
        advanceGuide();
        return true;
    }
    if (!m_exercise)
        return false;
    if (!m_pause) {
        if (std::string failed = step(); !failed.empty())
            endExerciseFor(std::move(failed));
        return true;
    }
    if (!m_usersTurn)
        usersTurnOn();
    else {
        // The turn ends before the step, or the next segment would play muted and over hidden
        // words.
        usersTurnOff();
        if (std::string failed = step(); !failed.empty())
            endExerciseFor(std::move(failed));
    }
    return true;
}

void TahfeedSession::endExerciseFor(std::string failure)
{
    // The reason is stored after the exercise has been taken down. A notification has no caller
    // waiting for an error text, so it is kept until the panel asks.
    endExercise();
    m_endReason = texts::kCannotRecite + failure;
}

std::string TahfeedSession::takeEndReason()
{
    // Reading empties the reason, so the same failure is not shown twice.
    return std::exchange(m_endReason, {});
}

// The muted replay serves as a clock: its end, reported by rangeDone(), ends the user's turn. The
// sound is off before the play starts.
void TahfeedSession::usersTurnOn()
{
    // The same segment again, silent: the user recites it.
    m_usersTurn = true;
    mute();
    if (m_hideWords)
        setWordsHidden(true);
    if (m_recordingRun) {
        failureOf([&] { m_player.ResumeRecording(); });
        m_recording = true;
    }
    m_userSeconds = 0;
    if (std::string failed = play(m_segmentStart, m_segmentEnd); !failed.empty())
        endExerciseFor(std::move(failed));
}

void TahfeedSession::usersTurnOff()
{
    setWordsHidden(false);
    if (m_recordingRun) {
        failureOf([&] { m_player.PauseRecording(); });
        m_recording = false;
    }
    unmute();
    m_usersTurn = false;
}

// Undoes everything an exercise may have set, in whichever turn it stands; the setters do nothing
// where there is nothing to undo. A recording made with turns ends here too.
void TahfeedSession::endExercise()
{
    stopPlayer();
    if (m_recordingRun) {
        failureOf([&] { m_player.StopRecording(); });
        m_recording = false;
        m_recordingRun = false;
    }
    unmute();
    setWordsHidden(false);
    m_usersTurn = false;
    m_exercise = false;
    setMemorising(false);
    m_host.refreshView();
    resetCounters();
}

bool TahfeedSession::recordingFileWritable() const
{
    std::error_code error;
    // Opening for append creates a missing file, so its absence is noted first and the empty file
    // removed afterwards. The stream is a temporary, already closed by then.
    const bool existed = std::filesystem::exists(m_recordingFile, error);
    // Opened to append, so that the last recording stays until the new one
    // can start.
    const bool writable = std::ofstream(m_recordingFile, std::ios::binary | std::ios::app).good();
    if (writable && !existed)
        std::filesystem::remove(m_recordingFile, error);
    return writable;
}

std::string TahfeedSession::startRecording()
{
    if (!recordingFileWritable())
        return texts::kCannotWriteRecording + m_recordingFile.string();
    const std::string failed = failureOf([&] { m_player.Record(m_recordingFile); });
    if (failed.empty())
        return {};
    // The file opens after the microphone: a failure that names it is the
    // file's (a full folder), any other the microphone's.
    if (failed.find(m_recordingFile.filename().string()) != std::string::npos)
        return texts::kCannotWriteRecording + failed;
    return texts::kNoMicrophone + failed;
}

// Stops only a recording without turns. One with turns is an exercise, so this call returns
// without effect and startOrStop() ends it.
std::string TahfeedSession::recordOrStop(const Choices& choices)
{
    if (m_recordingRun && !m_exercise) {
        stopRecordingRun();
        return {};
    }
    if (state() != State::Idle)
        return {};
    m_hideWords = m_host.hidesWords();
    m_pause = m_host.pausesForRecitation();
    return startRecordingRun(choices);
}

// The options choose among three kinds: neither gives the microphone alone, the pause option an
// exercise recorded in the user's turns, and hidden words without pauses a muted lead. A failure
// leaves nothing running.
std::string TahfeedSession::startRecordingRun(const Choices& choices)
{
    if (!m_pause && !m_hideWords) {
        // Nothing plays: the microphone alone, while the reader may turn
        // the pages as ever.
        if (std::string failed = startRecording(); !failed.empty())
            return failed;
        m_recordingRun = true;
        m_recording = true;
        resetCounters();
        return {};
    }
    // The reciter leads first, so that a recording starts only once he can;
    // a microphone that then fails ends what began.
    if (m_pause) {
        if (std::string failed = startExercise(choices); !failed.empty())
            return failed;
        if (std::string failed = startRecording(); !failed.empty()) {
            // m_recordingRun is still false here, so this ends the exercise without stopping a
            // recording that never began.
            endExercise();
            return failed;
        }
        // The microphone waits for the user's turns.
        failureOf([&] { m_player.PauseRecording(); });
        m_recordingRun = true;
        return {};
    }
    // The muted reciter leads through the range, segment by segment, over
    // the hidden words.
    const Range range = rangeOf(choices);
    if (!range.error.empty())
        return range.error;
    m_range = range.ids;
    m_segmentStart = m_range.first;
    m_segmentEnd = std::min(segmentEnd(m_segmentStart), m_range.last);
    // Muted before the play, so that nothing of the reciter is heard. The repeat counts are not
    // used: the lead goes through the range once.
    setMemorising(true);
    mute();
    std::string failed = play(m_segmentStart, m_segmentEnd);
    if (!failed.empty())
        failed = texts::kCannotRecite + failed;
    else if (failed = startRecording(); !failed.empty())
        stopPlayer();
    // Whichever of the two failed, the volume and the flag go back. The player is stopped only
    // where the microphone failed, since otherwise no play had begun.
    if (!failed.empty()) {
        unmute();
        setMemorising(false);
        return failed;
    }
    m_recordingRun = true;
    m_recording = true;
    m_guide = true;
    resetCounters();
    m_host.goToAya(choices.sura, m_player.m_TableReader.GetAyaNumber(m_segmentStart));
    m_host.showSegment(m_segmentStart);
    setWordsHidden(true);
    return {};
}

// A play that fails is treated like the end of the range: only the lead stops. The recording goes
// on and the words stay hidden until stopRecordingRun().
void TahfeedSession::advanceGuide()
{
    const long start = m_segmentEnd + 1;
    if (start <= m_range.last) {
        m_segmentStart = start;
        m_segmentEnd = std::min(segmentEnd(start), m_range.last);
        if (play(m_segmentStart, m_segmentEnd).empty()) {
            m_host.showSegment(m_segmentStart);
            return;
        }
    }
    // The range is done: the user may go on reciting into the microphone.
    m_guide = false;
    unmute();
}

void TahfeedSession::stopRecordingRun()
{
    // The player is stopped only while it leads; in a free recording the session has not started
    // it.
    if (m_guide) {
        stopPlayer();
        m_guide = false;
    }
    failureOf([&] { m_player.StopRecording(); });
    m_recording = false;
    m_recordingRun = false;
    unmute();
    setWordsHidden(false);
    setMemorising(false);
    m_host.refreshView();
}

// Stopping calls fileEnded() directly; a later notification of the same end finds m_playingBack
// false and does nothing.
std::string TahfeedSession::playBackOrStop()
{
    if (m_playingBack) {
        failureOf([&] { m_player.StopAnyFile(); });
        fileEnded();
        return {};
    }
    if (state() != State::Idle)
        return {};
    std::error_code error;
    // An empty file counts as no recording. If the size cannot be read, file_size() gives its
    // largest value and not 0, so the file is tried and the player's own error is reported.
    if (!std::filesystem::exists(m_recordingFile, error) || std::filesystem::file_size(m_recordingFile, error) == 0)
        return texts::kNoRecording;
    if (std::string failed = failureOf([&] { m_player.PlayFile(m_recordingFile); }); !failed.empty())
        return texts::kCannotPlayRecording + failed;
    m_playingBack = true;
    m_playbackSeconds = 0;
    m_host.setUserPlayback(true);
    return {};
}

void TahfeedSession::fileEnded()
{
    if (!m_playingBack)
        return;
    m_playingBack = false;
    m_host.setUserPlayback(false);
}

// Deals with a play that broke off rather than reached its end. Where the status cannot be read it
// stays 0, which counts as stopped.
void TahfeedSession::playerStopped()
{
    if (!m_exercise && !m_guide)
        return;
    int status = 0;
    failureOf([&] { status = m_player.GetStatus(); });
    // A later play runs: the stop was of an earlier one.
    if ((status & Voxline::kStatusPlaying) != 0)
        return;
    std::string why = m_player.lastError();
    if (why.empty())
        why = "?";
    if (m_exercise) {
        endExerciseFor(std::move(why));
        return;
    }
    // The lead ends; the microphone goes on for the user.
    m_guide = false;
    unmute();
    m_endReason = texts::kCannotRecite + why;
}

// The exercise is tested before the recording, because both flags are set in a recording with
// turns and endExercise() ends both. With nothing running this does nothing, so it can follow an
// earlier stop.
void TahfeedSession::stopAll()
{
    if (m_playingBack) {
        failureOf([&] { m_player.StopAnyFile(); });
        fileEnded();
    }
    if (m_exercise)
        endExercise();
    else if (m_recordingRun)
        stopRecordingRun();
}

// In a turn that is recorded the user's second is counted by m_recording below; counting it here
// as well would make two of it.
void TahfeedSession::tick()
{
    if (m_exercise) {
        if (!m_usersTurn)
            ++m_reciterSeconds;
        else if (!m_recordingRun)
            ++m_userSeconds;
    }
    if (m_recording)
        ++m_userSeconds;
    if (m_playingBack)
        ++m_playbackSeconds;
}

// The exercise goes before the recording run: a recording with turns has both flags set and must
// show as ListeningWithTurn.
TahfeedSession::State TahfeedSession::state() const
{
    if (m_playingBack)
        return State::PlayingBack;
    if (m_exercise)
        return m_pause ? State::ListeningWithTurn : State::Listening;
    if (m_recordingRun)
        return m_hideWords ? State::RecordingRun : State::FreeRecording;
    return State::Idle;
}

// The values are given by position, so they depend on the order of the fields in Buttons. Idle
// keeps the defaults of the struct.
TahfeedSession::Buttons TahfeedSession::buttons() const
{
    Buttons b;
    switch (state()) {
    case State::Idle:
        break;
    case State::Listening:
    case State::ListeningWithTurn:
        b = {true, true, false, m_recording, false, false, false, false};
        break;
    case State::RecordingRun:
    case State::FreeRecording:
        b = {false, false, true, true, false, false, false, false};
        break;
    case State::PlayingBack:
        b = {false, false, false, false, true, true, false, false};
        break;
    }
    return b;
}

} // namespace memorisation
