// The memorisation session on the real player and SDL's disk driver: the
// ranges it takes, the order of what the exercise plays (the samples that
// reach the device), the user's silent turns, the recording run and its
// playback, the states with their buttons, the counters, and the faults that
// leave it as it was.

#include "SessionRig.h"

#include "PlayerRig.h"

#include "memorisation/TahfeedTexts.h"

#include <sndfile.h>

#include <algorithm>
#include <fstream>

namespace {

using memorisation::Choices;
using memorisation::IdRun;
using memorisation::TahfeedSession;
using State = TahfeedSession::State;
using Buttons = TahfeedSession::Buttons;
namespace texts = memorisation::texts;

// The defaults mean one pass, each segment once, and no choice of segments.
Choices range(int sura, int from, int to, int all = 1, int each = 1, int fromSegment = 0, int toSegment = 0)
{
    return {sura, from, to, all, each, fromSegment, toSegment};
}

// Adds a fresh start and a reading of the device's output to the shared fixture. played() uses up
// the session and the player: both pointers are null afterwards, until restart() makes new ones.
class Session : public tahfeedrig::SessionTest {
protected:
    // A new player and session, the device's output file begun afresh.
    void restart()
    {
        // The session goes before the player it uses, and the player before its output file is
        // removed, so the new file holds only what the new player writes.
        session.reset();
        player.reset();
        std::filesystem::remove(path("played.raw"));
        player = std::make_unique<Voxline>(QINDAR_DATA_DIR);
        player->Initialize(&frame);
        player->SetReaderFolder(501, path("reciter"));
        player->SetReader(501);
        session = std::make_unique<TahfeedSession>(*player, frame, path("KLVXLFIL.WAV"));
        frame.session = session.get();
        // Only these three lists start afresh. `wentTo` and `said` keep their earlier content, so
        // a test that needs them empty clears them itself.
        frame.shown.clear();
        frame.hiding.clear();
        frame.heard.clear();
    }

    // What the device played, once the player is gone and its file complete.
    std::vector<float> played()
    {
        session.reset();
        frame.session = nullptr;
        player.reset();
        return tahfeedrig::heardWithoutSilence(path("played.raw"));
    }

    // Joins the parts in the order given, repeats included: {1, 1} listed twice gives its samples
    // twice, as the device should have played them.
    std::vector<float> voicedParts(const std::vector<IdRun>& parts) const
    {
        std::vector<float> all;
        for (const IdRun& p : parts) {
            const std::vector<float> part = voiced(p.first, p.last);
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }
};

// Ids count sections across the suras: sura 1 takes 1 to 7, 2:1 is 8 and 2:2 is 9 to 11. Segments
// 2-3 of 2:2 are therefore 9 + 1 = 10 to 9 + 2 = 11, while the range 2:1-2:2 ignores the segment
// numbers and gives 8 to 11.
TEST_F(Session, TakesRangesOfAyasAndOfTheSegmentsOfOneAya)
{
    EXPECT_EQ(session->segmentsOf(2, 2), (std::vector<IdRun>{{9, 9}, {10, 10}, {11, 11}}));
    EXPECT_EQ(session->segmentsOf(1, 3), (std::vector<IdRun>{{3, 3}}));
    EXPECT_EQ(session->ayaCount(1), 7);
    EXPECT_EQ(session->ayaCount(2), 286);
    EXPECT_EQ(session->ayaCount(114), 6);
    EXPECT_EQ(session->ayaCount(0), 0);
    // An empty error marks a good range, and only then are the ids compared.
    const struct {
        const char* name;
        Choices choices;
        IdRun ids;
        std::string error;
    } cases[] = {
        {"ayas of a sura", range(1, 2, 4), {2, 4}, ""},
        {"the end before the start", range(1, 5, 3), {}, texts::kEndBeforeStart},
        {"an end past the sura's end", range(1, 1, 8), {}, texts::pastSuraEnd(1, 7)},
        {"a start past the sura's end", range(1, 9, 9), {}, texts::pastSuraEnd(1, 7)},
        {"no such sura", range(115, 1, 1), {}, texts::kNoSuchSura},
        {"segments 2-3 of one aya", range(2, 2, 2, 1, 1, 2, 3), {10, 11}, ""},
        {"the last segment of one aya", range(2, 2, 2, 1, 1, 3, 3), {11, 11}, ""},
        {"segments in the wrong order", range(2, 2, 2, 1, 1, 3, 1), {}, texts::kEndBeforeStart},
        {"a segment past the aya's end", range(2, 2, 2, 1, 1, 1, 4), {}, texts::pastAyaEnd(2, 3)},
        {"segments count only in one aya", range(2, 1, 2, 1, 1, 2, 3), {8, 11}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TahfeedSession::Range r = session->rangeOf(c.choices);
        EXPECT_EQ(r.error, c.error);
        if (c.error.empty()) {
            EXPECT_EQ(r.ids, c.ids);
        } else {
            // A bad range starts nothing.
            EXPECT_EQ(session->startOrStop(c.choices), c.error);
            EXPECT_EQ(session->state(), State::Idle);
            EXPECT_EQ(player->GetStatus(), 0);
            EXPECT_FALSE(frame.memorising);
        }
    }
}

// The repeats are nested: the range is the outer loop, each segment the inner one. Two passes over
// two segments played three times each make 12 plays, but the page is shown a segment only when it
// changes, so `shown` has 2 x 2 = 4 entries.
TEST_F(Session, TheExercisePlaysEachSegmentAndTheRangeTheAskedNumberOfTimesInOrder)
{
    const struct {
        const char* name;
        Choices choices;
        std::vector<IdRun> heard;
        std::vector<long> shown; // the segments the page showed, as they came
    } cases[] = {
        {"1:1-1:2, each 3, the range twice", range(1, 1, 2, 2, 3),
         {{1, 1}, {1, 1}, {1, 1}, {2, 2}, {2, 2}, {2, 2}, {1, 1}, {1, 1}, {1, 1}, {2, 2}, {2, 2}, {2, 2}},
         {1, 2, 1, 2}},
        {"to the sura's end, the range again at once", range(1, 6, 7, 2, 1), {{6, 6}, {7, 7}, {6, 6}, {7, 7}}, {6, 7, 6, 7}},
        {"segments 2-3 of 2:2, each twice", range(2, 2, 2, 1, 2, 2, 3), {{10, 10}, {10, 10}, {11, 11}, {11, 11}}, {10, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own output file, because played() reads the whole of it.
        restart();
        ASSERT_EQ(session->startOrStop(c.choices), "");
        EXPECT_EQ(session->state(), State::Listening);
        EXPECT_TRUE(frame.memorising);
        ASSERT_TRUE(runUntilIdle());
        EXPECT_EQ(frame.shown, c.shown);
        EXPECT_FALSE(frame.memorising);
        EXPECT_TRUE(frame.hiding.empty()) << "no user's turn without the pause";
        // When the exercise is over the page is sent back to the first aya of the range.
        EXPECT_EQ(frame.wentTo.back(), (std::pair{c.choices.sura, c.choices.fromAya}));
        // Has to come before played(): voiced() looks ids up in the player's table, and played()
        // destroys the player.
        const std::vector<float> expected = voicedParts(c.heard);
        const std::vector<float> heard = played();
        ASSERT_EQ(heard.size(), expected.size());
        // Compared as a bool, so a failure does not print the samples themselves.
        EXPECT_TRUE(heard == expected) << "the samples differ";
    }
}

// Two segments played twice make four audible plays, each followed by a turn. That gives four
// pairs of hidden and shown, and eight plays in all.
TEST_F(Session, WithThePauseEachAudiblePlayIsFollowedByASilentOneWithTheWordsHidden)
{
    frame.hideOption = true;
    frame.pauseOption = true;
    // A known, full volume, so that both the muting to 0 and the return afterwards can be seen.
    player->SetVolume(0xFFFF);
    ASSERT_EQ(session->startOrStop(range(1, 1, 2, 1, 2)), "");
    EXPECT_EQ(session->state(), State::ListeningWithTurn);
    // At each turn's start: words hidden and the reciter muted; at its end:
    // the words back.
    std::vector<bool> hiddenAtTurns;
    bool inTurn = false;
    // The condition doubles as an observer: each time it is evaluated it compares usersTurn() with
    // the last value seen and records only the changes. At a turn's start it stores whether the
    // words are hidden and the volume is 0, at its end whether the words are still hidden, hence
    // true and false by turns.
    ASSERT_TRUE(rig::runUntil([&] {
        if (session->usersTurn() != inTurn) {
            inTurn = !inTurn;
            hiddenAtTurns.push_back(inTurn ? session->wordsHidden() && player->GetVolume() == 0 : session->wordsHidden());
        }
        return session->state() == State::Idle;
    }));
    EXPECT_EQ(hiddenAtTurns, (std::vector<bool>{true, false, true, false, true, false, true, false}));
    // The page hears of each change once; a repeated hideWords() call would lengthen this list.
    EXPECT_EQ(frame.hiding, (std::vector<bool>{true, false, true, false, true, false, true, false}));
    EXPECT_EQ(std::ranges::count(frame.heard, 1325), 8) << "four audible plays and four silent ones";
    EXPECT_EQ(player->GetVolume(), 0xFFFF);
    // The silent plays reach the device as silence.
    const std::vector<float> expected = voicedParts({{1, 1}, {1, 1}, {2, 2}, {2, 2}});
    EXPECT_TRUE(played() == expected);
}

// With neither the hide nor the pause option set, the recording is a free one: the range is passed
// in, but no reciter leads through it.
TEST_F(Session, ARecordingRunRecordsTheMicrophoneAndPlaybackPlaysItBack)
{
    ASSERT_EQ(session->recordOrStop(range(1, 1, 1)), "");
    EXPECT_EQ(session->state(), State::FreeRecording);
    EXPECT_TRUE(session->recording());
    // Keeps the event loop going while the microphone is read. At 16000 samples a second 400 ms
    // would be 6400 samples; the test asks only for more than 1000.
    rig::runFor(400);
    // The same call ends the recording, as the session is no longer idle.
    ASSERT_EQ(session->recordOrStop(range(1, 1, 1)), "");
    EXPECT_EQ(session->state(), State::Idle);

    SF_INFO info{};
    SNDFILE* sound = sf_open(path("KLVXLFIL.WAV").c_str(), SFM_READ, &info);
    ASSERT_NE(sound, nullptr);
    // One short for each frame, which fits a recording of one channel.
    std::vector<short> recorded(static_cast<std::size_t>(info.frames));
    sf_readf_short(sound, recorded.data(), info.frames);
    sf_close(sound);
    ASSERT_GT(recorded.size(), 1000u);
    EXPECT_EQ(recorded.front(), -16000) << "the microphone's first sample";
    // The microphone file is a ramp rising by one a sample: -16000, -15999 and so on. A lost,
    // doubled or swapped sample breaks the step at its index.
    for (std::size_t i = 1; i < recorded.size(); ++i)
        ASSERT_EQ(recorded[i], recorded[i - 1] + 1) << "at " << i;

    ASSERT_EQ(session->playBackOrStop(), "");
    EXPECT_EQ(session->state(), State::PlayingBack);
    EXPECT_TRUE(frame.userPlayback);
    ASSERT_TRUE(runUntilIdle()) << "the playback ends by itself";
    EXPECT_FALSE(frame.userPlayback);
    // The recording at the device's rate: a rising ramp from its first sample.
    const std::vector<float> heard = played();
    // Playback converts from 16000 to the device's rate, so the number of frames grows or shrinks
    // by kRate / 16000. The one per cent allowed below means that the count need not be exact.
    const double expectedFrames = static_cast<double>(recorded.size()) * rig::kRate / 16000;
    EXPECT_NEAR(static_cast<double>(heard.size()), expectedFrames, expectedFrames * 0.01);
    ASSERT_FALSE(heard.empty());
    // Shorts become floats by division by 32768, so the ramp starts near -0.488.
    EXPECT_NEAR(heard.front(), -16000.0 / 32768, 1e-3);
    // Equal neighbours pass as well; only a falling step fails.
    EXPECT_TRUE(std::ranges::is_sorted(heard)) << "the ramp came back in order";
}

// Hiding without the pause gives the led run: the reciter plays muted, only to move the page on,
// while the microphone records from the start.
TEST_F(Session, TheGuidedRecordingRunHidesTheWordsAndRecordsOnAfterTheRange)
{
    frame.hideOption = true;
    ASSERT_EQ(session->recordOrStop(range(1, 1, 2)), "");
    EXPECT_EQ(session->state(), State::RecordingRun);
    EXPECT_TRUE(session->wordsHidden());
    EXPECT_EQ(player->GetVolume(), 0) << "the reciter leads muted";
    // The muted reciter walks the page through the range, then stops.
    ASSERT_TRUE(rig::runUntil([&] { return std::ranges::count(frame.heard, 1327) == 1; }));
    EXPECT_EQ(frame.shown, (std::vector<long>{1, 2}));
    // The volume comes back as soon as the reciter is through, although the recording goes on
    // until the button is pressed again.
    EXPECT_EQ(player->GetVolume(), 0xFFFF);
    EXPECT_TRUE(session->recording()) << "the user may go on reciting";
    EXPECT_TRUE(session->wordsHidden());
    session->recordOrStop(range(1, 1, 2));
    EXPECT_EQ(session->state(), State::Idle);
    EXPECT_FALSE(session->wordsHidden());
    // A plain WAV header takes 44 bytes, so a larger file holds samples too.
    EXPECT_GT(std::filesystem::file_size(path("KLVXLFIL.WAV")), 44u);
}

// The options and the button pressed decide the state. The pause gives ListeningWithTurn for Start
// and Record alike; without it Record gives RecordingRun if words are hidden and FreeRecording if
// not. Each case starts one activity, tries the other buttons, then stops it and expects
// everything back as in idle.
TEST_F(Session, EachActivityHasItsStateAndButtonsAndEndsBackToIdle)
{
    enum Action { Start, Record, Playback };
    // Three sets of flags serve all six cases; a session at rest has the default Buttons{}.
    const Buttons listening{true, true, false, false, false, false, false, false};
    const Buttons recording{false, false, true, true, false, false, false, false};
    const Buttons playingBack{false, false, false, false, true, true, false, false};
    const struct {
        const char* name;
        bool hide;
        bool pause;
        Action action;
        // The button that ends the activity, which need not be the one that began it: a run begun
        // with Record under the pause option is in ListeningWithTurn and is stopped by Start.
        Action stop;
        State state;
        Buttons buttons;
        bool recording;
        // Whether the words are hidden right after the start. With the pause it is false even when
        // hiding is on, because the words go only when the user's turn comes.
        bool hidden;
        bool leads; // the reciter: the page follows the session
    } cases[] = {
        {"listening", false, false, Start, Start, State::Listening, listening, false, false, true},
        {"listening with the user's turn", true, true, Start, Start, State::ListeningWithTurn, listening, false, false, true},
        {"a recording run with the pause waits for the turns", true, true, Record, Start, State::ListeningWithTurn,
         listening, false, false, true},
        {"a recording run led over hidden words", true, false, Record, Record, State::RecordingRun, recording, true, true,
         true},
        {"a free recording", false, false, Record, Record, State::FreeRecording, recording, true, false, false},
        {"the playback of the recording", false, false, Playback, Playback, State::PlayingBack, playingBack, false, false,
         false},
    };
    auto press = [&](Action a) {
        switch (a) {
        case Start:
            return session->startOrStop(range(1, 1, 2));
        case Record:
            return session->recordOrStop(range(1, 1, 2));
        case Playback:
            return session->playBackOrStop();
        }
        // Gives the lambda a value after the switch, of the same type as the other returns.
        return std::string();
    };
    EXPECT_EQ(session->buttons(), Buttons{});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // The playback needs a recording to exist, so one of the reciter's files takes its place.
        // Earlier cases have written to the same path, hence the overwriting.
        std::filesystem::copy_file(path("reciter") / "001001.wav", path("KLVXLFIL.WAV"),
                                   std::filesystem::copy_options::overwrite_existing);
        frame.hideOption = c.hide;
        frame.pauseOption = c.pause;
        // Differs from 0xFFFF, the volume that other tests find without setting one, so going back
        // to the default would not pass for restoring the user's volume.
        player->SetVolume(0xC000);
        ASSERT_EQ(press(c.action), "");
        EXPECT_EQ(session->state(), c.state);
        EXPECT_EQ(session->buttons(), c.buttons);
        EXPECT_EQ(session->recording(), c.recording);
        EXPECT_EQ(session->wordsHidden(), c.hidden);
        EXPECT_EQ(frame.memorising, c.leads);
        // The other activities wait: nothing changes.
        for (Action other : {Start, Record, Playback})
            if (other != c.stop) {
                // What the call returns is left aside; what counts is that the running activity
                // keeps its state.
                press(other);
                EXPECT_EQ(session->state(), c.state) << "after pressing " << other;
            }
        press(c.stop);
        EXPECT_EQ(session->state(), State::Idle);
        EXPECT_EQ(session->buttons(), Buttons{});
        EXPECT_FALSE(session->recording());
        EXPECT_FALSE(session->wordsHidden());
        EXPECT_FALSE(frame.memorising);
        EXPECT_FALSE(frame.userPlayback);
        EXPECT_EQ(player->GetVolume(), 0xC000);
        // Masks out one flag, so this asks only that the recorder is not left paused, not that the
        // whole status is 0.
        EXPECT_EQ(player->GetStatus() & Voxline::kStatusRecordingPaused, 0);
    }
}

// In pause mode a run begun with Record does not record at once but from the user's turn on. The
// test therefore waits for the turn, when recording, hidden words and muted reciter all hold
// together, and closes then.
TEST_F(Session, ClosingInAUsersTurnEndsItAll)
{
    frame.hideOption = true;
    frame.pauseOption = true;
    ASSERT_EQ(session->recordOrStop(range(1, 1, 3)), "");
    ASSERT_TRUE(rig::runUntil([&] { return session->usersTurn(); }));
    EXPECT_TRUE(session->recording());
    EXPECT_TRUE(session->wordsHidden());
    EXPECT_EQ(player->GetVolume(), 0);
    session->stopAll();
    EXPECT_EQ(session->state(), State::Idle);
    EXPECT_FALSE(session->recording());
    // The page itself must have been told to show the words, not only the session's own flag
    // cleared.
    EXPECT_EQ(frame.hiding.back(), false);
    EXPECT_EQ(player->GetVolume(), 0xFFFF);
    // Lets notes still on their way arrive; none of them may start the next segment after the
    // stop.
    rig::runFor(300);
    EXPECT_EQ(player->GetStatus(), 0) << "nothing plays or records";
}

// The test calls tick() itself, and each call counts one second for whoever has the turn, so the
// figures do not depend on how long the sound takes.
TEST_F(Session, TheCountersCountTheReciterAndTheUserEachInTheirTurn)
{
    frame.pauseOption = true;
    ASSERT_EQ(session->startOrStop(range(1, 1, 2)), "");
    session->tick();
    session->tick();
    EXPECT_EQ(session->reciterSeconds(), 2);
    EXPECT_EQ(session->userSeconds(), 0);
    ASSERT_TRUE(rig::runUntil([&] { return session->usersTurn(); }));
    for (int i = 0; i < 3; ++i)
        session->tick();
    EXPECT_EQ(session->reciterSeconds(), 2) << "the reciter's time stands during the user's turn";
    EXPECT_EQ(session->userSeconds(), 3);
    // Stops the running exercise, which sets both counters back to 0.
    session->startOrStop(range(1, 1, 2));
    EXPECT_EQ(session->reciterSeconds(), 0);
    EXPECT_EQ(session->userSeconds(), 0);

    frame.pauseOption = false;
    ASSERT_EQ(session->recordOrStop(range(1, 1, 2)), "");
    session->tick();
    EXPECT_EQ(session->userSeconds(), 1);
    EXPECT_EQ(session->reciterSeconds(), 0);
    session->recordOrStop(range(1, 1, 2));
    ASSERT_EQ(session->playBackOrStop(), "");
    // Two ticks must read 2 and not 3: the second counted during the recording before is not
    // carried over.
    session->tick();
    session->tick();
    EXPECT_EQ(session->userSeconds(), 2) << "the playback's seconds";
}

// Each case spoils one thing and then presses Record. Whatever had been begun by then has to be
// undone: state, volume, hidden words, the page's mode and the old recording file.
TEST_F(Session, FaultsSayWhyInOneLineAndStartNothing)
{
    // An earlier recording, which a failed one must not lose.
    std::ofstream(path("KLVXLFIL.WAV")) << "earlier";
    const struct {
        const char* name;
        const char* microphone;    // the disk driver's capture file
        bool recordingFileInAFile; // the recording file's folder is a file
        bool noReciter;
        bool pause;
        bool hide;
        std::string says;
    } cases[] = {
        {"no microphone", "no such microphone.raw", false, false, false, false, texts::kNoMicrophone},
        {"no microphone, in pause mode", "no such microphone.raw", false, false, true, true, texts::kNoMicrophone},
        {"a recording file that cannot be written", "microphone.raw", true, false, false, false,
         texts::kCannotWriteRecording},
        {"no reciter, led over hidden words", "microphone.raw", false, true, false, true, texts::kCannotRecite},
        {"no reciter, in pause mode", "microphone.raw", false, true, true, false, texts::kCannotRecite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // restart() does not choose the driver, so each case names its capture file anew;
        // otherwise the missing microphone of one case would last into the next.
        rig::useDiskDriver(path("played.raw"), path(c.microphone));
        if (c.noReciter) {
            std::filesystem::create_directories(path("empty"));
            player->SetReaderFolder(501, path("empty"));
        }
        // The recording's path is used as a folder here. It is a plain file, so nothing can be
        // created below it.
        if (c.recordingFileInAFile)
            session = std::make_unique<TahfeedSession>(*player, frame, path("KLVXLFIL.WAV") / "KLVXLFIL.WAV");
        frame.session = session.get();
        frame.pauseOption = c.pause;
        frame.hideOption = c.hide;
        player->SetVolume(0xC000);
        const std::string said = session->recordOrStop(range(1, 1, 2));
        // rfind from position 0 finds the text only at the very start, so the message must begin
        // with it but may go on with details.
        EXPECT_EQ(said.rfind(c.says, 0), 0u) << said;
        EXPECT_EQ(said.find('\n'), std::string::npos);
        EXPECT_EQ(session->state(), State::Idle);
        // Polled with the event loop running instead of read once, which leaves the player time to
        // come to rest.
        EXPECT_TRUE(rig::runUntil([&] { return player->GetStatus() == 0; })) << "nothing plays or records";
        EXPECT_EQ(player->GetVolume(), 0xC000);
        EXPECT_FALSE(session->wordsHidden());
        EXPECT_FALSE(frame.memorising);
        std::ifstream kept(path("KLVXLFIL.WAV"));
        std::string text;
        // Reads a single word, which is enough because the content written above has no spaces.
        kept >> text;
        EXPECT_EQ(text, "earlier") << "the earlier recording stays";
        // Without a reciter the plain exercise must fail as well, with the same opening words.
        if (c.noReciter) {
            EXPECT_EQ(session->startOrStop(range(1, 1, 2)).rfind(texts::kCannotRecite, 0), 0u);
        }
    }
    restart();
    std::filesystem::remove(path("KLVXLFIL.WAV"));
    EXPECT_EQ(session->playBackOrStop(), texts::kNoRecording);
    EXPECT_EQ(session->state(), State::Idle);
}

// The range begins with 1:1, which is whole, so the start succeeds and the fault comes only at
// 1:2. By then a user's turn has hidden the words and muted the reciter, and ending the exercise
// has to take back both.
TEST_F(Session, AnAyaThatCannotBePlayedEndsTheExerciseWithWhy)
{
    const struct {
        const char* name;
        bool missing; // no file at all: Play fails at once; else the file is damaged
    } cases[] = {{"a damaged aya file", false}, {"a missing aya file", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // restart() leaves `said` alone, so the reason from the case before would still be there.
        frame.said.clear();
        const std::filesystem::path reciter = path(c.missing ? "missing" : "damaged");
        // Works on a copy, which keeps the shared reciter whole for the next restart(). Each case
        // has its own folder name, since copying onto existing files would fail.
        std::filesystem::copy(path("reciter"), reciter);
        if (c.missing)
            std::filesystem::remove(reciter / "001002.wav");
        else
            std::ofstream(reciter / "001002.wav") << "not a sound";
        player->SetReaderFolder(501, reciter);
        frame.hideOption = true;
        frame.pauseOption = true;
        ASSERT_EQ(session->startOrStop(range(1, 1, 3)), "");
        // Nobody presses stop: the session has to reach idle by itself after the fault.
        ASSERT_TRUE(runUntilIdle());
        EXPECT_EQ(frame.said.rfind(texts::kCannotRecite, 0), 0u) << frame.said;
        // The reason names what was at hand when it failed: the aya if its file is missing, the
        // file if it is there but cannot be read.
        EXPECT_NE(frame.said.find(c.missing ? "1:2" : "001002.wav"), std::string::npos) << frame.said;
        EXPECT_FALSE(session->wordsHidden());
        EXPECT_FALSE(frame.memorising);
        EXPECT_EQ(player->GetVolume(), 0xFFFF);
    }
}

} // namespace
