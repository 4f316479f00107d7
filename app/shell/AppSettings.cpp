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

BookmarkList readBookmarks(const SettingsStore& store, const BookmarkSection& section)
{
    const QString name = QString::fromLatin1(section.name);
    BookmarkList list;
    list.count = std::min(store.read(name, QString::fromLatin1(kBookmarkCount), kBookmarkCountBits).value_or(0),
                          BookmarkList::kCapacity);
    for (int slot = 0; slot < list.count; ++slot)
        list.values[slot] = store.read(name, bookmarkEntry(slot), section.valueBits).value_or(kMissingBookmark);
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
    const QString name = QString::fromLatin1(section.name);
    store.write(name, QString::fromLatin1(kBookmarkCount), list.count);
    for (int slot = 0; slot < list.count; ++slot)
        store.write(name, bookmarkEntry(slot), list.values[slot]);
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
