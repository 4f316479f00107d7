#pragma once
// AppSettings: the application object's copies of the settings, read from
// the settings store once at start-up and written back at shutdown.

#include "BookmarkLists.h"
#include "LiveState.h"
#include "OptionBits.h"

#include <QSettings>

#include <cstdint>

namespace shell {

class AppSettings {
public:
    static constexpr std::uint16_t kAllCategories = 0xFFFF;
    static constexpr std::uint16_t kDefaultVolume = 0x7FFF;

    // Reads every entry. One of the five preferences that is missing or
    // holds anything but a number that fits its width takes its default,
    // which is written back at once; such a bookmark count means an empty
    // list and writes nothing, such a bookmark value reads as 1, and a count
    // above 8 keeps the first 8 values. Returns the store's status:
    // FormatError when its file did not parse (a copy of it is kept, see
    // SettingsStore), AccessError when the defaults could not be written.
    QSettings::Status LoadSettings();

    // Rebuilds ViewOptions and ReaderOptions from `live`, keeping the bits
    // that it cannot express (an unknown text colour or marks bar mode),
    // and writes every preference and each bookmark list's count and values
    // 1 to count (a count outside 0-8 is kept within it). Returns the
    // store's status after writing.
    QSettings::Status SaveSettings(const LiveState& live);

    ViewOptions viewOptions() const { return m_view; }
    ReaderOptions readerOptions() const { return m_reader; }
    std::uint16_t tajweedMarksMask() const { return m_tajweedMarks; }
    std::uint16_t diacriticsMask() const { return m_diacritics; }
    std::uint16_t volume() const { return m_volume; }
    const BookmarkList& bookmarks(BookmarkListId list) const { return m_bookmarks[list]; }

private:
    ViewOptions m_view;
    ReaderOptions m_reader;
    std::uint16_t m_tajweedMarks = kAllCategories;
    std::uint16_t m_diacritics = kAllCategories;
    std::uint16_t m_volume = kDefaultVolume;
    BookmarkLists m_bookmarks{};
};

} // namespace shell
