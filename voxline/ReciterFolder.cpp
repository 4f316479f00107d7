/*
 * Looks an aya's recording up on disk at each call, with nothing cached, so files added or removed
 * show at once.
 */
#include "ReciterFolder.h"

#include <cstdio>
#include <string>

namespace voxline {

namespace {

std::string stem(int sura, int aya)
{
    char name[16];
    // Sura 2, aya 255 gives "002255". The remainders keep each number to three digits at most.
    std::snprintf(name, sizeof name, "%03d%03d", sura % 1000, aya % 1000);
    return name;
}

bool isAyaFileName(const std::filesystem::path& file)
{
    const std::string name = file.stem().string();
    if (name.size() != 6 || name.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // The comparison minds case: "001001.mp3" counts, "001001.MP3" does not.
    const std::string extension = file.extension().string();
    for (const char* known : ReciterFolder::kExtensions)
        if (extension == std::string(".") + known)
            return true;
    return false;
}

} // namespace

std::optional<std::filesystem::path> ReciterFolder::ayaFile(int sura, int aya) const
{
    if (m_folder.empty())
        return std::nullopt;
    std::error_code error;
    for (const char* extension : kExtensions) {
        std::filesystem::path file = m_folder / (stem(sura, aya) + "." + extension);
        // The error_code overload turns a failed lookup into "not a file" and the search goes on.
        // With both an mp3 and a wav, the mp3 is returned.
        if (std::filesystem::is_regular_file(file, error))
            return file;
    }
    return std::nullopt;
}

bool ReciterFolder::hasAyas() const
{
    std::error_code error;
    if (m_folder.empty() || !std::filesystem::is_directory(m_folder, error))
        return false;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, error))
        if (entry.is_regular_file(error) && isAyaFileName(entry.path()))
            return true;
    return false;
}

} // namespace voxline
