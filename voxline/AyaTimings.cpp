/*
 * Finds when each section of a recited aya starts and ends, and remembers the answers. Times come
 * from the reciter's own timing file first, then from the cache file, and are otherwise worked out
 * from the audio by timesOf or by the worker thread that prepareSura feeds. Both pass new times
 * through keep, which stores them and marks the reader's stops in the table. m_lock guards the
 * tables, the queue and the stop flag, and is not held while audio is decoded.
 */
#include "AyaTimings.h"

#include "AudioFile.h"
#include "PauseFinder.h"

#include "qindar/SoundException.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace voxline {

namespace {

// A missing file just means no times, but an error while reading one passes on to the caller.
TimingTable reciterTimings(const ReciterFolder& folder)
{
    std::error_code error;
    const std::filesystem::path file = folder.folder() / kTimingFileName;
    if (folder.folder().empty() || !std::filesystem::is_regular_file(file, error))
        return {};
    return readTimingFile(file);
}

// One file per reciter, named from a hash of the folder's absolute path so
// that two reciters never share one and the name stays a plain file name.
std::filesystem::path cacheFileOf(const std::filesystem::path& cacheFolder, const ReciterFolder& folder)
{
    if (cacheFolder.empty())
        return {};
    std::error_code error;
    // Normalising the path first lets different spellings such as "x/../y" and "y" lead to the
    // same cache file.
    const std::string path = std::filesystem::absolute(folder.folder(), error).lexically_normal().string();
    std::uint64_t hash = 14695981039346656037ull; // 64-bit FNV-1a
    for (const unsigned char c : path)
        hash = (hash ^ c) * 1099511628211ull;
    // The name takes 28 characters and its closing zero, so 32 are enough.
    char name[32];
    std::snprintf(name, sizeof name, "timings %016llx.txt", static_cast<unsigned long long>(hash));
    return cacheFolder / name;
}

// A cache that cannot be read is found again and written over.
TimingTable cachedTimings(const std::filesystem::path& file)
{
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error))
        return {};
    try {
        return readTimingFile(file);
    } catch (const SoundException&) {
        return {};
    }
}

// Each section's share of the aya's letters; equal shares when the data
// folder has no counts.
std::vector<double> letterShares(const TableReader& table, long firstId, std::size_t sections, bool& counted)
{
    // Letter counts of 30 and 10 give shares of 0.75 and 0.25. A single zero count makes all the
    // shares equal and leaves `counted` false.
    std::vector<double> shares(sections, 1.0 / static_cast<double>(sections));
    std::vector<double> letters;
    for (std::size_t i = 0; i < sections; ++i)
        letters.push_back(table.GetLetterCount(firstId + static_cast<long>(i)));
    const double total = std::accumulate(letters.begin(), letters.end(), 0.0);
    counted = total > 0 && std::ranges::find(letters, 0.0) == letters.end();
    if (counted)
        for (std::size_t i = 0; i < sections; ++i)
            shares[i] = letters[i] / total;
    return shares;
}

} // namespace

AyaTimings::AyaTimings(ReciterFolder folder, const TableReader& table, std::filesystem::path cacheFolder)
    : m_folder(std::move(folder)), m_table(table), m_cacheFile(cacheFileOf(cacheFolder, m_folder)),
      m_known(reciterTimings(m_folder)), m_cached(cachedTimings(m_cacheFile))
{
    // emplace keeps what is already there, so the reciter's own times win over cached ones.
    for (const auto& [place, times] : m_cached)
        m_known.emplace(place, times);
    // Old stops are cleared before the loaded times mark theirs; otherwise marks set earlier could
    // remain.
    m_table.ClearReaderStops();
    for (const auto& [place, times] : m_known)
        markStops(place.first, place.second, times);
    // The thread starts last, when the tables it reads are filled.
    m_worker = std::thread([this] { work(); });
}

AyaTimings::~AyaTimings()
{
    {
        // Setting the flag under the lock keeps the worker from missing the wake-up between its
        // test and its sleep.
        std::lock_guard lock(m_lock);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_worker.join();
}

// An aya that is not known yet is worked out on the caller's thread, so this can take as long as
// decoding its file. The worker may be finding the same aya meanwhile; keep settles which result
// stays.
AyaTimes AyaTimings::timesOf(int sura, int aya)
{
    const std::size_t sections = sectionsOf(sura, aya);
    if (sections == 0)
        throw SoundException(SoundException::kArgument, SoundException::kBadId);
    if (std::optional<AyaTimes> times = knownTimes(sura, aya, sections))
        return *times;
    AyaTimes times = keep(sura, aya, find(sura, aya, sections));
    saveCache();
    return times;
}

// Only queues the sura and returns; suras are worked through in the order they were asked for.
void AyaTimings::prepareSura(int sura)
{
    {
        std::lock_guard lock(m_lock);
        m_suras.push_back(sura);
    }
    m_wake.notify_one();
}

// Counts the table ids of the aya, so ids 10 to 12 give 3 sections. 0 stands for no such aya, or a
// range that reaches kLastId.
std::size_t AyaTimings::sectionsOf(int sura, int aya) const
{
    const std::optional<TableReader::IdRange> ids = m_table.GetIdRange(sura, aya, aya);
    return ids && ids->last < TableReader::kLastId ? static_cast<std::size_t>(ids->last - ids->first + 1) : 0;
}

std::optional<AyaTimes> AyaTimings::knownTimes(int sura, int aya, std::size_t sections)
{
    std::lock_guard lock(m_lock);
    const auto at = m_known.find({sura, aya});
    // Times with another number of sections than the table has do not fit it and count as unknown.
    if (at == m_known.end() || at->second.sections.size() != sections)
        return std::nullopt;
    return at->second;
}

AyaTimes AyaTimings::find(int sura, int aya, std::size_t sections)
{
    const std::optional<std::filesystem::path> file = m_folder.ayaFile(sura, aya);
    if (!file)
        throw SoundException(SoundException::kSystem, SoundException::kOpenFailed, 0,
                             m_folder.folder().string() + ": no file for aya " + std::to_string(sura) + ":" +
                                 std::to_string(aya));
    if (sections == 1) // nothing to find: the whole file
        return {{{0, static_cast<int>(audioDurationMs(*file))}}, 1.0};
    bool counted = false;
    // The shares follow the ids of the aya from its first one, in the order of the sections.
    const std::vector<double> shares = letterShares(m_table, m_table.GetId(sura, aya), sections, counted);
    AyaTimes times = findSections(decodeAudio(*file), shares);
    // Equal shares are only a guess, so the confidence is halved: 0.8 becomes 0.4. That can bring
    // it below kStopConfidence, and no stops are marked then.
    if (!counted)
        times.confidence /= 2;
    ++m_found;
    return times;
}

AyaTimes AyaTimings::keep(int sura, int aya, AyaTimes times)
{
    {
        std::lock_guard lock(m_lock);
        // The first result stays if two threads found the same aya, and both return that one. It
        // is replaced only when its number of sections differs.
        const auto [kept, added] = m_known.try_emplace({sura, aya}, times);
        if (!added && kept->second.sections.size() != times.sections.size())
            kept->second = times;
        m_cached[{sura, aya}] = kept->second;
        times = kept->second;
    }
    markStops(sura, aya, times);
    return times;
}

// Pause i belongs to the section with id first + i: with ids 40 to 42, pause 1 decides the mark of
// 41. Marks are set to true or false, so newer times also take old stops away. Times that do not
// match the table's sections change nothing.
void AyaTimings::markStops(int sura, int aya, const AyaTimes& times) const
{
    const std::optional<TableReader::IdRange> ids = m_table.GetIdRange(sura, aya, aya);
    if (!ids || times.sections.size() != static_cast<std::size_t>(ids->last - ids->first + 1))
        return;
    for (std::size_t i = 0; i < times.pausesMs.size(); ++i)
        m_table.SetReaderStop(ids->first + static_cast<long>(i),
                              times.pausesMs[i] >= kStopPauseMs && times.confidence >= kStopConfidence);
}

void AyaTimings::saveCache()
{
    if (m_cacheFile.empty())
        return;
    // Taken before the copy is made, so that a later save cannot be overwritten by an older copy.
    // m_lock is held just for the copying, and lookups need not wait for the disk.
    std::lock_guard saving(m_saving);
    TimingTable cached;
    {
        std::lock_guard lock(m_lock);
        cached = m_cached;
    }
    // The cache only saves work: one that cannot be written is found again.
    try {
        std::error_code error;
        std::filesystem::create_directories(m_cacheFile.parent_path(), error);
        writeTimingFile(m_cacheFile, cached);
    } catch (const SoundException&) {
    }
}

void AyaTimings::work()
{
    std::unique_lock lock(m_lock);
    for (;;) {
        // Stopping is tested before the queue, so suras still waiting are dropped when the object
        // goes.
        m_wake.wait(lock, [this] { return m_stopping || !m_suras.empty(); });
        if (m_stopping)
            return;
        const int sura = m_suras.front();
        m_suras.pop_front();
        // The lock is released for the search, since sectionsOf needs none and knownTimes and keep
        // take it themselves.
        lock.unlock();
        bool found = false;
        // Runs until the table has no sections for the next aya, which marks the end of the sura.
        for (int aya = 1;; ++aya) {
            const std::size_t sections = sectionsOf(sura, aya);
            if (sections == 0)
                break;
            if (knownTimes(sura, aya, sections))
                continue;
            {
                // Looking at the flag before each search lets the destructor wait for one aya at
                // most, not for a whole sura.
                std::lock_guard stopping(m_lock);
                if (m_stopping)
                    return;
            }
            // An aya whose file is missing or unreadable is passed over, and the rest of the sura
            // is still prepared.
            try {
                keep(sura, aya, find(sura, aya, sections));
                found = true;
            } catch (const SoundException&) {
            }
        }
        // One save per sura avoids writing the whole cache again after each aya.
        if (found)
            saveCache();
        lock.lock();
    }
}

} // namespace voxline
