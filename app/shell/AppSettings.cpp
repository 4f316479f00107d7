#include "AppSettings.h"

#include "SettingsStore.h"

#include <algorithm>

namespace shell {

namespace {

// The section name is spelled so in every store the program has written.
const QString kPreferences = QStringLiteral("Prefrences");

struct Preference {
    QString entry;
    int bits;
    std::int32_t fallback;
};

const Preference kViewEntry{QStringLiteral("ViewOptions"), 8, ViewOptions::kDefault};
const Preference kReaderEntry{QStringLiteral("ReaderOptions"), 8, ReaderOptions::kDefault};
const Preference kTajweedMarksEntry{QStringLiteral("TajMarksOptions"), 16, AppSettings::kAllCategories};
const Preference kDiacriticsEntry{QStringLiteral("DiacOptions"), 16, AppSettings::kAllCategories};
const Preference kVolumeEntry{QStringLiteral("Volume"), 16, AppSettings::kDefaultVolume};

struct BookmarkSection {
    QString name;
    int valueBits;
};

const BookmarkSection kBookmarkSections[kBookmarkListCount] = {
    {QStringLiteral("BookmarksBook1"), 16},    {QStringLiteral("BookmarksBook2"), 16},
    {QStringLiteral("BookmarksBook3"), 32},    {QStringLiteral("BookmarksMainBook"), 32},
    {QStringLiteral("TafseerBookmarks"), 32},
};

const QString kCount = QStringLiteral("Count");
constexpr int kCountBits = 8;
constexpr std::int32_t kMissingBookmark = 1;

QString bookmarkEntry(int slot)
{
    return QStringLiteral("bookmark%1").arg(slot + 1);
}

// The stored preference, or its default written back in its place.
std::int32_t readPreference(SettingsStore& store, const Preference& preference)
{
    if (const auto value = store.read(kPreferences, preference.entry, preference.bits))
        return *value;
    store.write(kPreferences, preference.entry, preference.fallback);
    return preference.fallback;
}

void writePreference(SettingsStore& store, const Preference& preference, std::int32_t value)
{
    store.write(kPreferences, preference.entry, value);
}

BookmarkList readBookmarks(const SettingsStore& store, const BookmarkSection& section)
{
    BookmarkList list;
    list.count = std::min(store.read(section.name, kCount, kCountBits).value_or(0), BookmarkList::kCapacity);
    for (int slot = 0; slot < list.count; ++slot)
        list.values[slot] = store.read(section.name, bookmarkEntry(slot), section.valueBits).value_or(kMissingBookmark);
    return list;
}

// The list as it is written: a count within 0-8, the slots past it cleared.
BookmarkList keptBookmarks(const BookmarkList& live)
{
    BookmarkList list;
    list.count = std::clamp(live.count, 0, BookmarkList::kCapacity);
    std::copy_n(live.values.begin(), list.count, list.values.begin());
    return list;
}

void writeBookmarks(SettingsStore& store, const BookmarkSection& section, const BookmarkList& list)
{
    store.write(section.name, kCount, list.count);
    for (int slot = 0; slot < list.count; ++slot)
        store.write(section.name, bookmarkEntry(slot), list.values[slot]);
}

ViewOptions rebuiltViewOptions(ViewOptions options, const LiveState& live)
{
    options.setTajweedLegend(live.tajweedLegend);
    options.setMarksBarMode(live.marksBarMode);
    options.setTextColour(live.textColour);
    options.setDimWhileReciting(live.dimWhileReciting);
    options.setSeveralTafseerWindows(live.severalTafseerWindows);
    return options;
}

ReaderOptions rebuiltReaderOptions(ReaderOptions options, const LiveState& live)
{
    options.setReaderId(live.readerId);
    options.setBasmala(live.basmala);
    options.setStopAtAyaEnd(live.stopAtAyaEnd);
    options.setHideTextInUsersTurn(live.hideTextInUsersTurn);
    options.setReplayMutedAsUsersTurn(live.replayMutedAsUsersTurn);
    return options;
}

} // namespace

QSettings::Status AppSettings::LoadSettings()
{
    SettingsStore store;
    m_view = ViewOptions(static_cast<std::uint8_t>(readPreference(store, kViewEntry)));
    m_reader = ReaderOptions(static_cast<std::uint8_t>(readPreference(store, kReaderEntry)));
    m_tajweedMarks = static_cast<std::uint16_t>(readPreference(store, kTajweedMarksEntry));
    m_diacritics = static_cast<std::uint16_t>(readPreference(store, kDiacriticsEntry));
    m_volume = static_cast<std::uint16_t>(readPreference(store, kVolumeEntry));
    for (std::size_t list = 0; list < kBookmarkListCount; ++list)
        m_bookmarks[list] = readBookmarks(store, kBookmarkSections[list]);
    return store.finish();
}

QSettings::Status AppSettings::SaveSettings(const LiveState& live)
{
    m_view = rebuiltViewOptions(m_view, live);
    m_reader = rebuiltReaderOptions(m_reader, live);
    m_tajweedMarks = live.tajweedMarksMask;
    m_diacritics = live.diacriticsMask;
    m_volume = live.volume;
    for (std::size_t list = 0; list < kBookmarkListCount; ++list)
        m_bookmarks[list] = keptBookmarks(live.bookmarks[list]);

    SettingsStore store;
    writePreference(store, kViewEntry, m_view.bits());
    writePreference(store, kReaderEntry, m_reader.bits());
    writePreference(store, kTajweedMarksEntry, m_tajweedMarks);
    writePreference(store, kDiacriticsEntry, m_diacritics);
    writePreference(store, kVolumeEntry, m_volume);
    for (std::size_t list = 0; list < kBookmarkListCount; ++list)
        writeBookmarks(store, kBookmarkSections[list], m_bookmarks[list]);
    return store.finish();
}

} // namespace shell
