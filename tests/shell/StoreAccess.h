#pragma once
// The settings store as the tests arrange and inspect it: QSettings itself
// under the program's organisation and application names, and the store's
// section and entry names.

#include "shell/AppSettings.h"

#include <QSettings>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

inline std::unique_ptr<QSettings> openStore()
{
    return std::make_unique<QSettings>(QStringLiteral("Halvern Company"), QStringLiteral("qindar"));
}

// One of the five preferences: its key, default and in-memory copy (for the
// option bytes, all their bits as read or saved).
struct PreferenceEntry {
    QString key;
    int fallback;
    std::function<int(const shell::AppSettings&)> copy;
};

inline const PreferenceEntry kPreferenceEntries[] = {
    {QStringLiteral("Prefrences/ViewOptions"), 0x03, [](const shell::AppSettings& s) { return s.stored("ViewOptions"); }},
    {QStringLiteral("Prefrences/ReaderOptions"), 0x1A, [](const shell::AppSettings& s) { return s.stored("ReaderOptions"); }},
    {QStringLiteral("Prefrences/TajMarksOptions"), 65535, [](const shell::AppSettings& s) { return int{s.values().tajweedMarksMask}; }},
    {QStringLiteral("Prefrences/DiacOptions"), 65535, [](const shell::AppSettings& s) { return int{s.values().diacriticsMask}; }},
    {QStringLiteral("Prefrences/Volume"), 32767, [](const shell::AppSettings& s) { return int{s.values().volume}; }},
};

inline const PreferenceEntry& preference(const char* entry)
{
    for (const PreferenceEntry& p : kPreferenceEntries)
        if (p.key.endsWith(u'/' + QString::fromLatin1(entry)))
            return p;
    throw std::invalid_argument(entry);
}

// The section of each bookmark list, in the order of BookmarkListId.
inline const QString kBookmarkSections[] = {
    QStringLiteral("BookmarksBook1"), QStringLiteral("BookmarksBook2"), QStringLiteral("BookmarksBook3"),
    QStringLiteral("BookmarksMainBook"), QStringLiteral("TafseerBookmarks"),
};
