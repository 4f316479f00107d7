#pragma once
// AppSettings: the application object's copy of the settings, read from the
// settings store once at start-up and written back at shutdown, by walking
// the entries of SettingsTable.

#include "Settings.h"
#include "SettingsTable.h"

#include <QSettings>

#include <array>
#include <cstdint>

namespace shell {

class AppSettings {
public:
    AppSettings();

    // Reads every entry. One of the five preferences that is missing or
    // holds anything but a number that fits its width takes its default,
    // which is written back at once. A bookmark list keeps each of its
    // entries that holds such a number, the first 8 of them, whatever its
    // count says; the others are skipped and none is made up. A missing text entry (a reciter's
    // folder) takes its default, also written back. Returns the store's status:
    // FormatError when its file did not parse (a copy of it is kept, see
    // SettingsStore), AccessError when the defaults could not be written.
    QSettings::Status LoadSettings();

    // Rebuilds ViewOptions and ReaderOptions from `live`, keeping the bits
    // that it cannot express (an unknown text colour or marks bar mode),
    // and writes every preference, the text entries and each bookmark list's count and values
    // 1 to count (a count outside 0-8 is kept within it; entries past it are
    // removed). The store's file is written anew and put in place of the old
    // one only when whole, so a failed write keeps what was there. Returns
    // the store's status after writing.
    QSettings::Status SaveSettings(const Settings& live);

    // The settings as last read or saved.
    const Settings& values() const { return m_values; }
    // What preference `key` holds as last read or saved: for an option
    // byte, all its bits.
    std::int32_t stored(const char* key) const;

private:
    Settings m_values;
    std::array<std::int32_t, kPreferenceCount> m_stored{};
};

} // namespace shell
