#pragma once
// ReciterFolder: a reciter's folder of one audio file per aya, named SSSAAA
// and an extension (sura and aya in three digits each), read with
// libsndfile.

#include <filesystem>
#include <optional>

namespace voxline {

class ReciterFolder {
public:
    // The extensions looked for, in this order.
    static constexpr const char* kExtensions[] = {"mp3", "ogg", "opus", "flac", "wav"};

    ReciterFolder() = default;
    explicit ReciterFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    const std::filesystem::path& folder() const { return m_folder; }
    // The aya's audio file; none when the folder holds none for it.
    std::optional<std::filesystem::path> ayaFile(int sura, int aya) const;
    // Whether the folder exists and holds at least one aya file.
    bool hasAyas() const;

private:
    std::filesystem::path m_folder;
};

} // namespace voxline
