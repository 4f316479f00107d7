/*
 * Plans which ids play and has one worker thread decode them into the stream. play checks its
 * arguments, builds the wanted range and its likely successor, enters both in the stream and
 * queues a fill job for whichever still needs one. Each fill job walks its range aya by aya,
 * turning section times into frame positions and adding pieces. Jobs run one at a time in the
 * order queued, so the wanted range is decoded before its successor.
 */
#include "RangePlayer.h"

#include "qindar/SoundException.h"
#include "voxline/VoxlineEvent.h"

#include <algorithm>

namespace voxline {

namespace {

constexpr int kLastSura = 114;

[[noreturn]] void cannotOpen(const std::string& why)
{
    throw SoundException(SoundException::kSystem, SoundException::kOpenFailed, 0, why);
}

std::filesystem::path ayaFileOf(const ReciterFolder& folder, int sura, int aya)
{
    const std::optional<std::filesystem::path> file = folder.ayaFile(sura, aya);
    if (!file)
        cannotOpen(folder.folder().string() + ": no file for aya " + std::to_string(sura) + ":" + std::to_string(aya));
    return *file;
}

} // namespace

RangePlayer::RangePlayer(const TableReader& table, RangeStream& stream, DecodedFiles& files)
    : m_table(table), m_stream(stream), m_files(files), m_thread([this] { work(); })
{
}

// The job in hand is finished; those still queued are not run.
RangePlayer::~RangePlayer()
{
    {
        std::lock_guard lock(m_lock);
        m_quit = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void RangePlayer::setReciter(std::shared_ptr<AyaTimings> reciter)
{
    m_reciter = std::move(reciter);
}

void RangePlayer::play(long first, long last)
{
    const int sura = m_table.GetSuraNumber(first);
    const int aya = m_table.GetAyaNumber(first);
    // Called only for its exception when `last` is outside the table.
    static_cast<void>(m_table.GetSuraNumber(last));
    if (last < first)
        throw SoundException(SoundException::kArgument, SoundException::kBadId);
    if (!m_reciter)
        cannotOpen("no folder is set for the reciter");
    if (!m_reciter->folder().hasAyas())
        cannotOpen(m_reciter->folder().folder().string() + ": no aya files in the folder");
    ayaFileOf(m_reciter->folder(), sura, aya);
    // The sura's section times, and the next sura's, are worked out ahead on
    // the timings' own thread, so that a range rarely waits for them.
    m_reciter->prepareSura(sura);
    if (sura < kLastSura)
        m_reciter->prepareSura(sura + 1);
    if (m_stopAtAyaEnd)
        last = std::min(last, m_table.GetIdRange(sura, aya, aya)->last);

    const std::shared_ptr<Range> wanted = rangeOf(first, last);
    const std::shared_ptr<Range> successor = successorOf(*wanted);
    const RangeStream::Entry entry = m_stream.enter(wanted, successor);
    // The jobs hold the reciter they were queued with, so a later setReciter does not change a
    // range half filled.
    const std::shared_ptr<AyaTimings> reciter = m_reciter;
    // A range taken up was entered earlier as a successor and its own job was queued then;
    // clearing the queue here could drop that job. Otherwise the queued fills belong to ranges
    // that have been replaced: one still in its last stretch is already complete and needs no more
    // work.
    if (entry != RangeStream::Entry::kTakenUp) {
        forget();
        queue([this, wanted, reciter] { fill(wanted, reciter); });
    }
    queue([this, successor, reciter] { fill(successor, reciter); });
}

void RangePlayer::prepare(long id)
{
    if (!m_reciter)
        return;
    m_reciter->prepareSura(m_table.GetSuraNumber(id));
    const std::optional<std::filesystem::path> file =
        m_reciter->folder().ayaFile(m_table.GetSuraNumber(id), m_table.GetAyaNumber(id));
    if (!file)
        return;
    queue([this, path = *file] {
        try {
            m_files.samplesOf(path);
        } catch (const SoundException&) {
            // Only a head start: the range that needs the file reports it.
        }
    });
}

void RangePlayer::forget()
{
    std::lock_guard lock(m_lock);
    m_jobs.clear();
}

std::shared_ptr<Range> RangePlayer::rangeOf(long first, long last) const
{
    auto range = std::make_shared<Range>();
    range->first = first;
    range->last = last;
    const int sura = m_table.GetSuraNumber(first);
    // Only a range from the very start of a sura qualifies; one that begins at a later section of
    // aya 1 does not.
    range->withBasmala = m_basmala && sura != 1 && sura != 9 && first == m_table.GetId(sura, 1);
    if (endsSura(last))
        range->end = {VoxlineEvent::kSuraDone, std::min(m_table.GetSuraNumber(last), kLastSura) + 1L};
    else
        range->end = {VoxlineEvent::kRangeDone, last + 1};
    return range;
}

std::shared_ptr<Range> RangePlayer::successorOf(const Range& range) const
{
    auto next = std::make_shared<Range>();
    next->waiting = true;
    if (range.last >= TableReader::kLastId - 1) {
        // Nothing follows the last aya: a range that no Play asks for.
        next->complete = true;
        return next;
    }
    const long first = range.last + 1;
    // Walks to the next stop, inclusive: with stops at 12 and 15, a range ending at 12 is followed
    // by 13-15.
    long last = first;
    while (last < TableReader::kLastId && !m_table.DidReaderStop(last))
        ++last;
    if (m_stopAtAyaEnd) {
        const int sura = m_table.GetSuraNumber(first);
        const int aya = m_table.GetAyaNumber(first);
        last = std::min(last, m_table.GetIdRange(sura, aya, aya)->last);
    }
    const std::shared_ptr<Range> made = rangeOf(first, last);
    made->waiting = true;
    return made;
}

bool RangePlayer::endsSura(long id) const
{
    return id >= TableReader::kLastId - 1 || m_table.GetSuraNumber(id + 1) != m_table.GetSuraNumber(id);
}

void RangePlayer::fill(const std::shared_ptr<Range>& range, const std::shared_ptr<AyaTimings>& reciter)
{
    if (range->first == 0)
        return;
    try {
        if (range->withBasmala) {
            const auto samples = m_files.samplesOf(ayaFileOf(reciter->folder(), 1, 1));
            m_stream.addPiece(range, {samples, 0, static_cast<long>(samples->size() / kChannels),
                                      Note{VoxlineEvent::kBasmalaDone, 0}});
        }
        // Steps by aya, not by id: with ayas of ids 4-7 and 8-12, the range 5-12 takes two rounds,
        // cut to 5-7 and 8-12.
        for (long id = range->first; id <= range->last;) {
            const int sura = m_table.GetSuraNumber(id);
            const int aya = m_table.GetAyaNumber(id);
            fillAya(range, *reciter, sura, aya);
            id = m_table.GetIdRange(sura, aya, aya)->last + 1;
        }
        m_stream.complete(range);
    } catch (const SoundException& e) {
        // The pieces added so far stay in the range: the stream plays them before it reports the
        // failure.
        m_stream.fail(range, e.ToString());
    }
}

void RangePlayer::fillAya(const std::shared_ptr<Range>& range, AyaTimings& reciter, int sura, int aya)
{
    const TableReader::IdRange ids = *m_table.GetIdRange(sura, aya, aya);
    const AyaTimes times = reciter.timesOf(sura, aya);
    // Section indexes count from the aya's first id: in an aya of ids 8-12, the range 10-20 gives
    // sections 2 to 4.
    const long firstSection = std::max(range->first, ids.first) - ids.first;
    const long lastSection = std::min(range->last, ids.last) - ids.first;
    const auto samples = m_files.samplesOf(ayaFileOf(reciter.folder(), sura, aya));
    const long frames = static_cast<long>(samples->size() / kChannels);
    // Times may run past the decoded samples, so both ends are held within them; at worst the
    // piece is empty.
    const long begin = std::min(framesOfMs(times.sections[static_cast<std::size_t>(firstSection)].startMs), frames);
    const long end = std::clamp(framesOfMs(times.sections[static_cast<std::size_t>(lastSection)].endMs), begin, frames);
    m_stream.addPiece(range, {samples, begin, end, std::nullopt});
}

void RangePlayer::queue(std::function<void()> job)
{
    {
        std::lock_guard lock(m_lock);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void RangePlayer::work()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_lock);
            m_wake.wait(lock, [this] { return m_quit || !m_jobs.empty(); });
            if (m_quit)
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // Runs without the lock, so that play can queue and clear work during a long decode; a job
        // already taken is not dropped by forget.
        job();
    }
}

} // namespace voxline
