#include "AyaTimings.h"

#include "AudioFile.h"

#include "voxline/SoundException.h"

namespace voxline {

namespace {

TimingTable reciterTimings(const ReciterFolder& folder)
{
    std::error_code error;
    const std::filesystem::path file = folder.folder() / kTimingFileName;
    if (folder.folder().empty() || !std::filesystem::is_regular_file(file, error))
        return {};
    return readTimingFile(file);
}

} // namespace

AyaTimings::AyaTimings(ReciterFolder folder, const TableReader& table, std::filesystem::path cacheFolder)
    : m_folder(std::move(folder)), m_table(table), m_cacheFolder(std::move(cacheFolder)), m_known(reciterTimings(m_folder))
{
}

AyaTimes AyaTimings::timesOf(int sura, int aya)
{
    const std::optional<TableReader::IdRange> ids = m_table.GetIdRange(sura, aya, aya);
    if (!ids)
        throw SoundException(SoundException::kArgument, SoundException::kBadId);
    const std::size_t sections = static_cast<std::size_t>(ids->last - ids->first + 1);
    {
        std::lock_guard lock(m_lock);
        const auto known = m_known.find({sura, aya});
        if (known != m_known.end() && known->second.sections.size() == sections)
            return known->second;
    }
    const std::optional<std::filesystem::path> file = m_folder.ayaFile(sura, aya);
    if (!file)
        throw SoundException(SoundException::kSystem, SoundException::kOpenFailed, 0,
                             m_folder.folder().string() + ": no file for aya " + std::to_string(sura) + ":" +
                                 std::to_string(aya));
    const long duration = audioDurationMs(*file);
    AyaTimes times;
    times.confidence = 0;
    for (std::size_t i = 0; i < sections; ++i)
        times.sections.push_back({static_cast<int>(duration * static_cast<long>(i) / static_cast<long>(sections)),
                                  static_cast<int>(duration * static_cast<long>(i + 1) / static_cast<long>(sections))});
    std::lock_guard lock(m_lock);
    m_known[{sura, aya}] = times;
    return times;
}

} // namespace voxline
