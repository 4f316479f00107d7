#pragma once
// AyaTimings: where each section (recitation id) of an aya begins and ends
// in the reciter's aya file: the reciter's own timing file first, then the
// times the pause finder found before (kept per reciter in the cache
// folder), else the pause finder now. It marks the reciter's own stops on
// the table as times become known. Safe to call from any thread.

#include "ReciterFolder.h"

#include "voxline/SectionTimings.h"
#include "voxline/TableReader.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace voxline {

class AyaTimings {
public:
    // A boundary where the reciter pauses this long, in an aya found with at
    // least kStopConfidence, is one of the reciter's stops.
    static constexpr int kStopPauseMs = 250;
    static constexpr double kStopConfidence = 0.5;

    // `table` must outlive the object; its reciter's stops become this
    // reciter's. `cacheFolder` may be empty: nothing is kept between runs
    // then. Throws SoundException kind 1 when the reciter's own timing file
    // is damaged.
    AyaTimings(ReciterFolder folder, const TableReader& table, std::filesystem::path cacheFolder);
    // Stops the background work, waiting for the aya in hand.
    ~AyaTimings();
    AyaTimings(const AyaTimings&) = delete;
    AyaTimings& operator=(const AyaTimings&) = delete;

    const ReciterFolder& folder() const { return m_folder; }

    // The times of the aya's sections, one per recitation id of the aya;
    // found on the calling thread when they are not known yet. Throws
    // SoundException when the aya's file is missing or cannot be decoded.
    AyaTimes timesOf(int sura, int aya);
    // Finds the times of the sura's ayas not known yet on the object's own
    // thread, and returns at once. Ayas whose files are missing or damaged
    // are left for timesOf to report.
    void prepareSura(int sura);

    // The ayas the pause finder has worked out since construction.
    int ayasFound() const { return m_found.load(); }
    // The cache file of this reciter; empty without a cache folder.
    const std::filesystem::path& cacheFile() const { return m_cacheFile; }

    // The number of sections of the aya; 0 when it is not an aya of the
    // table (past a sura's last, or the closing segment after the last aya).
    std::size_t sectionsOf(int sura, int aya) const;

private:
    // The aya's times if they are known with the sections the table gives.
    std::optional<AyaTimes> knownTimes(int sura, int aya, std::size_t sections);
    AyaTimes find(int sura, int aya, std::size_t sections);
    // Keeps found times (the first found wins) and returns the kept ones.
    AyaTimes keep(int sura, int aya, AyaTimes times);
    void markStops(int sura, int aya, const AyaTimes& times) const;
    void saveCache();
    void work();

    ReciterFolder m_folder;
    const TableReader& m_table;
    std::filesystem::path m_cacheFile;
    std::mutex m_lock;
    TimingTable m_known;  // all known times
    TimingTable m_cached; // those the pause finder found, for the cache
    std::mutex m_saving;
    std::atomic<int> m_found = 0;
    std::condition_variable m_wake;
    std::deque<int> m_suras;
    bool m_stopping = false;
    std::thread m_worker; // last: it starts once the rest is made
};

} // namespace voxline
