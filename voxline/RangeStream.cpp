/*
 * Mixes a queue of ranges into the output, one straight after another, and posts their
 * notifications. The player's thread adds pieces and marks ranges complete while mixInto drains
 * the front one, all under m_lock. A range's end can be posted ahead of its last frame, which
 * gives the next request time to arrive; the range behind it waits until enter takes it up or
 * replaces it. A front range that waits too long ends the playback.
 */
#include "RangeStream.h"

#include "voxline/VoxlineEvent.h"

#include <algorithm>
#include <utility>

namespace voxline {

RangeStream::Entry RangeStream::enter(const std::shared_ptr<Range>& wanted, const std::shared_ptr<Range>& successor)
{
    std::lock_guard lock(m_lock);
    const bool following = inLastStretch();
    if (following) {
        // The front range either waits itself or is in its last stretch with
        // its successor waiting behind it.
        const std::size_t next = m_ranges.front()->waiting ? 0 : 1;
        if (next < m_ranges.size()) {
            const std::shared_ptr<Range>& waiting = m_ranges[next];
            if (waiting->waiting && waiting->first == wanted->first && waiting->last == wanted->last &&
                waiting->withBasmala == wanted->withBasmala) {
                // The waiting range keeps the pieces it already has; `wanted` is not used, and
                // only the new successor needs filling.
                waiting->waiting = false;
                m_ranges.resize(next + 1);
                m_ranges.push_back(successor);
                return Entry::kTakenUp;
            }
        }
        m_ranges.resize(next);
    } else {
        m_ranges.clear();
        // Only a fresh start announces itself; a range that follows another continues the same
        // playback.
        wanted->announceStart = true;
        m_paused = false;
        m_lastError.clear();
    }
    m_ranges.push_back(wanted);
    m_ranges.push_back(successor);
    return following ? Entry::kFollowing : Entry::kFresh;
}

void RangeStream::addPiece(const std::shared_ptr<Range>& range, Piece piece)
{
    std::lock_guard lock(m_lock);
    range->pieces.push_back(std::move(piece));
}

void RangeStream::complete(const std::shared_ptr<Range>& range)
{
    std::lock_guard lock(m_lock);
    range->complete = true;
}

void RangeStream::fail(const std::shared_ptr<Range>& range, const std::string& why)
{
    std::lock_guard lock(m_lock);
    range->error = why;
    range->complete = true;
}

bool RangeStream::stop()
{
    std::lock_guard lock(m_lock);
    if (m_ranges.empty())
        return false;
    const std::shared_ptr<Range>& front = m_ranges.front();
    // While paused the last stretch would not play out, so the playback then ends at once instead.
    if (front->endPosted && !front->waiting && !m_paused) {
        // The range's end was already notified: let its last stretch play.
        front->stopAfter = true;
        m_ranges.resize(1);
        return true;
    }
    endPlayback({});
    return true;
}

void RangeStream::setPaused(bool paused)
{
    std::lock_guard lock(m_lock);
    m_paused = paused && !m_ranges.empty();
}

bool RangeStream::active() const
{
    std::lock_guard lock(m_lock);
    return !m_ranges.empty();
}

std::string RangeStream::lastError() const
{
    std::lock_guard lock(m_lock);
    return m_lastError;
}

bool RangeStream::inLastStretch() const
{
    return !m_ranges.empty() && (m_ranges.front()->waiting || m_ranges.front()->endPosted);
}

long RangeStream::framesLeft(const Range& range) const
{
    // `at` counts within the current piece: at 30 of a 100-frame piece with another of 100 behind
    // it, 170 are left.
    long left = -range.at;
    for (std::size_t i = range.piece; i < range.pieces.size(); ++i)
        left += range.pieces[i].end - range.pieces[i].begin;
    return left;
}

void RangeStream::postEndWhenNear(Range& range)
{
    // Until the range is complete more pieces may follow, so its remaining length is not known.
    if (range.endPosted || !range.complete || !range.error.empty() || framesLeft(range) > framesOfMs(kLeadMs))
        return;
    range.endPosted = true;
    m_notifier.post(range.end.code, range.end.value);
}

// `error` is taken by value: it may be the text of a range that the clearing
// frees.
void RangeStream::endPlayback(std::string error)
{
    m_ranges.clear();
    m_paused = false;
    m_waitedFrames = 0;
    if (!error.empty())
        m_lastError = std::move(error);
    m_notifier.post(VoxlineEvent::kStopped);
}

void RangeStream::mixInto(float* out, int frames)
{
    std::lock_guard lock(m_lock);
    long written = 0;
    while (written < frames && !m_ranges.empty() && !m_paused) {
        Range& range = *m_ranges.front();
        if (range.waiting) {
            // The whole rest of the buffer counts as waited. Were the grace 1000 frames, buffers
            // of 400 would end the playback at the third.
            m_waitedFrames += frames - written;
            if (m_waitedFrames >= framesOfMs(kGraceMs))
                endPlayback({});
            break;
        }
        m_waitedFrames = 0;
        if (range.piece < range.pieces.size()) {
            if (range.announceStart) {
                range.announceStart = false;
                m_notifier.post(VoxlineEvent::kStarted);
            }
            const Piece& piece = range.pieces[range.piece];
            // Stops at the piece's end: with 100 frames left of it and 256 asked for, 100 are
            // mixed and the loop takes the other 156 from what follows.
            const long count = std::min(piece.end - piece.begin - range.at, frames - written);
            const float* from = piece.samples->data() + (piece.begin + range.at) * kChannels;
            float* to = out + written * kChannels;
            for (long i = 0; i < count * kChannels; ++i)
                to[i] += from[i];
            range.at += count;
            written += count;
            postEndWhenNear(range);
            if (range.at == piece.end - piece.begin) {
                if (piece.atEnd)
                    m_notifier.post(piece.atEnd->code, piece.atEnd->value);
                ++range.piece;
                range.at = 0;
            }
            continue;
        }
        if (!range.complete)
            break; // the player's thread is still decoding: an underrun
        if (!range.error.empty()) {
            endPlayback(range.error);
            break;
        }
        // Covers a range marked complete only after its last piece had played, so that its end is
        // still posted before it leaves the queue.
        postEndWhenNear(range);
        // Read before the pop, which may free the range.
        const bool stopHere = range.stopAfter;
        m_ranges.pop_front();
        if (stopHere)
            endPlayback({});
    }
}

} // namespace voxline
