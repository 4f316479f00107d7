#pragma once
// AyaTimings: where each section (recitation id) of an aya begins and ends
// in the reciter's aya file. Safe to call from any thread.

#include "ReciterFolder.h"

#include "voxline/SectionTimings.h"
#include "voxline/TableReader.h"

#include <filesystem>
#include <mutex>

namespace voxline {

class AyaTimings {
public:
    // `table` must outlive the object. `cacheFolder` may be empty: nothing
    // is kept between runs then.
    AyaTimings(ReciterFolder folder, const TableReader& table, std::filesystem::path cacheFolder);

    const ReciterFolder& folder() const { return m_folder; }

    // The times of the aya's sections, one per recitation id of the aya.
    // Throws SoundException when the aya's file is missing or cannot be
    // decoded.
    AyaTimes timesOf(int sura, int aya);

private:
    ReciterFolder m_folder;
    const TableReader& m_table;
    std::filesystem::path m_cacheFolder;
    std::mutex m_lock;
    TimingTable m_known;
};

} // namespace voxline
