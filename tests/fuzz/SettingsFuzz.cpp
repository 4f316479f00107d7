// The settings store's values: any store file is read into the settings
// record, whose fields must then hold what the record allows, and the store
// as the first read leaves it (defaults written back) reads the same again.

#include "FuzzSupport.h"

#include "shell/AppSettings.h"
#include "shell/SettingsStore.h"

#include <QDir>
#include <QSettings>

#include <algorithm>
#include <chrono>

namespace {

using shell::AppSettings;
using shell::Settings;

// The store file, in a configuration folder of the scratch folder's own.
const std::filesystem::path& storeFile()
{
    static const std::filesystem::path file = [] {
        const std::filesystem::path config = fuzz::scratchFolder() / "config";
        std::filesystem::create_directories(config);
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.string()));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(config.string()));
        return std::filesystem::path(
            QSettings(shell::SettingsStore::kOrganisation, shell::SettingsStore::kApplication).fileName().toStdString());
    }();
    return file;
}

// The settings object keeps what it parsed while the file's size and time
// stay: each input's file gets a time of its own.
void writeStore(fuzz::Input bytes)
{
    static auto time = std::filesystem::file_time_type::clock::now();
    time += std::chrono::seconds(1);
    std::filesystem::create_directories(storeFile().parent_path());
    fuzz::writeBytes(storeFile(), bytes);
    std::filesystem::last_write_time(storeFile(), time);
}

void requireSound(const Settings& s)
{
    fuzz::require(s.marksBarMode >= 0 && s.marksBarMode <= 3, "the marks bar mode is a two-bit field");
    fuzz::require(std::ranges::find(shell::kTextColours, s.textColour) != std::end(shell::kTextColours),
                  "the text colour is one of the page view's");
    fuzz::require(s.readerId == 501 || s.readerId == 502, "the reciter is one of the two");
    for (const shell::BookmarkList& list : s.bookmarks)
        fuzz::require(list.count >= 0 && list.count <= shell::BookmarkList::kCapacity, "a bookmark list holds 0-8");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    writeStore({data, size});
    AppSettings first;
    first.LoadSettings();
    requireSound(first.values());
    AppSettings again;
    again.LoadSettings();
    for (const shell::Preference& p : shell::preferences())
        fuzz::require(again.stored(p.key) == first.stored(p.key), "a preference reads the same again");
    fuzz::require(again.values().bookmarks == first.values().bookmarks, "the bookmarks read the same again");
    fuzz::require(again.values().reciterFolder501 == first.values().reciterFolder501
                      && again.values().reciterFolder502 == first.values().reciterFolder502,
                  "the reciters' folders read the same again");
    return 0;
}
