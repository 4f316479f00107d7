#pragma once
// RangePlayer: turns Play(first, last) into ranges of the stream and fills
// them on its own thread: it reads each aya's section times, decodes the aya
// files and cuts them at those times, and decodes the range that will most
// likely be asked for next while the current one plays.

#include "AyaTimings.h"
#include "DeviceAudio.h"
#include "RangeStream.h"

#include "voxline/TableReader.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace voxline {

class RangePlayer {
public:
    // All three must outlive the player.
    RangePlayer(const TableReader& table, RangeStream& stream, DecodedFiles& files);
    ~RangePlayer();
    RangePlayer(const RangePlayer&) = delete;
    RangePlayer& operator=(const RangePlayer&) = delete;

    // The reciter of later ranges; null when none is chosen.
    void setReciter(std::shared_ptr<AyaTimings> reciter);
    void setBasmala(bool on) { m_basmala = on; }
    void setStopAtAyaEnd(bool on) { m_stopAtAyaEnd = on; }

    // Plays ids first-last. Throws SoundException, with nothing changed,
    // for ids outside the table, no reciter, or no file for the first aya;
    // a file that cannot be decoded ends the playback later (see
    // RangeStream::lastError).
    void play(long first, long last);
    // Decodes the aya of `id` ahead, for a quick start there, and has the
    // times of its sura worked out.
    void prepare(long id);
    // Drops the work queued for ranges that no longer play.
    void forget();

private:
    std::shared_ptr<Range> rangeOf(long first, long last) const;
    // The range the frame asks for after `range`: to the reciter's next stop.
    std::shared_ptr<Range> successorOf(const Range& range) const;
    bool endsSura(long id) const;
    void fill(const std::shared_ptr<Range>& range, const std::shared_ptr<AyaTimings>& reciter);
    void fillAya(const std::shared_ptr<Range>& range, AyaTimings& reciter, int sura, int aya);
    void queue(std::function<void()> job);
    void work();

    const TableReader& m_table;
    RangeStream& m_stream;
    DecodedFiles& m_files;
    std::shared_ptr<AyaTimings> m_reciter;
    bool m_basmala = false;
    bool m_stopAtAyaEnd = false;

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_quit = false;
    std::thread m_thread;
};

} // namespace voxline
