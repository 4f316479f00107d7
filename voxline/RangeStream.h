#pragma once
// RangeStream: the recitation as the audio callback plays it: a queue of
// ranges of recitation ids, each a list of pieces of decoded aya audio that
// the player's thread fills in, with the notifications that go with them.
//
// A range that the player predicts (the one the frame will most likely ask
// for next) waits in the queue until it is asked for, so that it follows the
// range before it with no gap. The end of a range is notified kLeadMs before
// its last sample plays, so that the next Play arrives while the device is
// still busy; a Stop in that last stretch lets the range finish. A waiting
// range that is not asked for within kGraceMs of its turn ends the playback
// (notified as stopped).

#include "AudioDevice.h"
#include "DeviceAudio.h"
#include "Notifier.h"

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace voxline {

struct Note {
    int code = 0;
    long value = 0;
};

// Frames [begin, end) of decoded samples.
struct Piece {
    std::shared_ptr<const DeviceSamples> samples;
    long begin = 0;
    long end = 0;
    std::optional<Note> atEnd; // posted when its last frame has played
};

// What the stream knows of one range. Its fields are the stream's to guard:
// change them only through the stream once it holds the range.
struct Range {
    long first = 0;
    long last = 0;
    bool waiting = false;   // predicted, not asked for yet
    bool withBasmala = false;
    Note end;               // the range-done notification
    // Filled in by the player's thread:
    std::vector<Piece> pieces;
    bool complete = false;
    std::string error;      // why the rest of the range cannot play
    // Played by the callback:
    std::size_t piece = 0;
    long at = 0;
    bool announceStart = false;
    bool endPosted = false;
    bool stopAfter = false;
};

class RangeStream : public AudioSource {
public:
    static constexpr long kLeadMs = 150;
    static constexpr long kGraceMs = 250;

    explicit RangeStream(Notifier& notifier) : m_notifier(notifier) {}

    enum class Entry { kTakenUp, kFollowing, kFresh };
    // Puts `wanted` into the queue, with `successor` waiting after it. A
    // waiting range of the same ids is taken up instead of `wanted`; in the
    // last stretch of a range `wanted` follows it; otherwise the stream
    // starts over with `wanted` (which then announces its start).
    Entry enter(const std::shared_ptr<Range>& wanted, const std::shared_ptr<Range>& successor);

    // From the player's thread, for a range that the stream may or may not
    // still hold.
    void addPiece(const std::shared_ptr<Range>& range, Piece piece);
    void complete(const std::shared_ptr<Range>& range);
    void fail(const std::shared_ptr<Range>& range, const std::string& why);

    // Ends the playback (notified) and tells whether one was under way.
    bool stop();
    void setPaused(bool paused);
    bool active() const;
    // Why the last playback ended early, empty when it ended as it should.
    std::string lastError() const;

    void mixInto(float* out, int frames) override;

private:
    // All the callback's steps run with m_lock held.
    long framesLeft(const Range& range) const;
    void postEndWhenNear(Range& range);
    void endPlayback(std::string error);
    bool inLastStretch() const;

    Notifier& m_notifier;
    mutable std::mutex m_lock;
    std::deque<std::shared_ptr<Range>> m_ranges; // the front one plays
    bool m_paused = false;
    long m_waitedFrames = 0;
    std::string m_lastError;
};

} // namespace voxline
