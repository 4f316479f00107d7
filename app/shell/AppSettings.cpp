#include "AppSettings.h"

#include "SettingsStore.h"

#include <algorithm>

namespace shell {

namespace {

QString bookmarkEntry(int slot)
{
    return QStringLiteral("bookmark%1").arg(slot + 1);
}

// The stored preference, or its default written back in its place.
std::int32_t readPreference(SettingsStore& store, const Preference& p)
{
    const QString section = QString::fromLatin1(p.section);
    const QString key = QString::fromLatin1(p.key);
    if (const auto value = store.read(section, key, p.bits))
        return *value;
    store.write(section, key, p.fallback);
    return p.fallback;
}

// The stored text, or its default written back in its place.
std::string readText(SettingsStore& store, const TextEntry& t)
{
    const QString section = QString::fromLatin1(t.section);
    const QString key = QString::fromLatin1(t.key);
    if (const auto value = store.readText(section, key))
        return value->toStdString();
    const std::string fallback = t.fallback();
    store.writeText(section, key, QString::fromStdString(fallback));
    return fallback;
}

// The highest entry number looked at: the count when it is a number that
// fits its width, and at least the list's eight.
int lastEntryLookedAt(const SettingsStore& store, const QString& section)
{
    return std::max(store.read(section, QString::fromLatin1(kBookmarkCount), kBookmarkCountBits).value_or(0),
                    BookmarkList::kCapacity);
}

// The list holds the valid entries in the order of their numbers, the first
// eight of them, whatever the count says: a damaged count loses none of them
// and a missing or damaged entry is skipped, never made up.
BookmarkList readBookmarks(const SettingsStore& store, const BookmarkSection& section)
{
    const QString name = QString::fromLatin1(section.name);
    BookmarkList list;
    const int last = lastEntryLookedAt(store, name);
    for (int slot = 0; slot < last && list.count < BookmarkList::kCapacity; ++slot)
        if (const auto value = store.read(name, bookmarkEntry(slot), section.valueBits))
            list.values[list.count++] = *value;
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

// The count and entries 1 to count; entries past the count that a damaged
// store held are removed, so that the next start reads the list as written.
void writeBookmarks(SettingsStore& store, const BookmarkSection& section, const BookmarkList& list)
{
    const QString name = QString::fromLatin1(section.name);
    const int last = lastEntryLookedAt(store, name);
    store.write(name, QString::fromLatin1(kBookmarkCount), list.count);
    for (int slot = 0; slot < list.count; ++slot)
        store.write(name, bookmarkEntry(slot), list.values[slot]);
    for (int slot = list.count; slot < last; ++slot)
        store.remove(name, bookmarkEntry(slot));
}

} // namespace

AppSettings::AppSettings() : m_values(defaultSettings())
{
    for (std::size_t i = 0; i < m_stored.size(); ++i)
        m_stored[i] = preferences()[i].fallback;
}

std::int32_t AppSettings::stored(const char* key) const
{
    return m_stored[static_cast<std::size_t>(&preference(key) - preferences().data())];
}

QSettings::Status AppSettings::LoadSettings()
{
    SettingsStore store;
    for (std::size_t i = 0; i < m_stored.size(); ++i) {
        m_stored[i] = readPreference(store, preferences()[i]);
        loadPreference(preferences()[i], m_stored[i], m_values);
    }
    for (const TextEntry& t : textEntries())
        m_values.*t.value = readText(store, t);
    for (std::size_t list = 0; list < kBookmarkListCount; ++list)
        m_values.bookmarks[list] = readBookmarks(store, bookmarkSections()[list]);
    return store.finish();
}

QSettings::Status AppSettings::SaveSettings(const Settings& live)
{
    m_values = live;
    SettingsStore store;
    for (std::size_t i = 0; i < m_stored.size(); ++i) {
        const Preference& p = preferences()[i];
        m_stored[i] = savedPreference(p, m_stored[i], live);
        store.write(QString::fromLatin1(p.section), QString::fromLatin1(p.key), m_stored[i]);
    }
    for (const TextEntry& t : textEntries())
        store.writeText(QString::fromLatin1(t.section), QString::fromLatin1(t.key), QString::fromStdString(live.*t.value));
    for (std::size_t list = 0; list < kBookmarkListCount; ++list) {
        m_values.bookmarks[list] = keptBookmarks(live.bookmarks[list]);
        writeBookmarks(store, bookmarkSections()[list], m_values.bookmarks[list]);
    }
    return store.finish();
}

} // namespace shell
