// Loading the settings: the first run, values kept as stored, values that
// count as absent, bookmark lists as stored, and a store file that does not
// parse.

#include "QtPrinting.h"
#include "StoreAccess.h"
#include "TempHome.h"

#include "shell/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <vector>

namespace {

using shell::AppSettings;
using shell::BookmarkList;

using SettingsLoad = TempHome;

// Starts from a store with nothing in it and checks three things after one load: the text written
// to the store, the copies held by the settings object, and the complete list of keys. The
// expected key list is collected along the way, so a new preference entry is covered once it is in
// kPreferenceEntries.
TEST_F(SettingsLoad, FirstRunWritesEveryPreferenceDefaultAndNoBookmarkCount)
{
    AppSettings settings;
    EXPECT_EQ(settings.LoadSettings(), QSettings::NoError);

    const auto store = openStore();
    EXPECT_TRUE(store->fileName().startsWith(configFolder())) << store->fileName().toStdString();
    EXPECT_TRUE(QFile::exists(store->fileName()));
    QStringList written;
    for (const PreferenceEntry& p : kPreferenceEntries) {
        SCOPED_TRACE(p.key.toStdString());
        // Compared as text, because a value read back from a settings file may come as a string
        // rather than as a number.
        EXPECT_EQ(store->value(p.key).toString(), QString::number(p.fallback));
        EXPECT_EQ(p.copy(settings), p.fallback);
        written << p.key;
    }
    // Each reciter's folder under the user's application data.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    EXPECT_EQ(QString::fromStdString(settings.values().reciterFolder501), data + QStringLiteral("/reciters/501"));
    EXPECT_EQ(QString::fromStdString(settings.values().reciterFolder502), data + QStringLiteral("/reciters/502"));
    EXPECT_EQ(store->value(QStringLiteral("Reciters/Folder501")).toString(), data + QStringLiteral("/reciters/501"));
    EXPECT_EQ(store->value(QStringLiteral("Reciters/Folder502")).toString(), data + QStringLiteral("/reciters/502"));
    written << QStringLiteral("Reciters/Folder501") << QStringLiteral("Reciters/Folder502");
    // Sorted to match the order of allKeys(). Since the whole lists are compared, an extra key
    // fails the test too, and that is how the absence of the bookmark sections' Count is checked.
    written.sort();
    EXPECT_EQ(store->allKeys(), written);
    for (std::size_t list = 0; list < shell::kBookmarkListCount; ++list)
        EXPECT_EQ(settings.values().bookmarks[list], BookmarkList()) << list;
}

// With only `stored` in the store, loading gives `read` as the entry's copy
// and leaves `read` in the store.
void expectPreferenceLoads(const char* entry, const QVariant& stored, int read)
{
    SCOPED_TRACE(entry + (": " + stored.toString().toStdString()));
    const PreferenceEntry& p = preference(entry);
    // Clearing first leaves the entry under test as the single one in the store, so nothing from
    // an earlier case can affect the load.
    openStore()->clear();
    openStore()->setValue(p.key, stored);

    AppSettings settings;
    EXPECT_EQ(settings.LoadSettings(), QSettings::NoError);
    EXPECT_EQ(p.copy(settings), read);
    // SaveSettings is not called here, so a replaced value must reach the store through the load
    // itself: a stored ViewOptions of 300 is found afterwards as the text of its default.
    EXPECT_EQ(openStore()->value(p.key).toString(), QString::number(read));
}

// Covers both ends of the ranges: 65535 is the largest 16-bit value and 255 the largest 8-bit one.
// Zero is a real value and does not fall back to the default, and the text "7" counts as the
// number 7.
TEST_F(SettingsLoad, ValuesThatFitTheirWidthAreReadAsStored)
{
    const struct {
        const char* entry;
        QVariant stored;
        int read;
    } cases[] = {
        {"TajMarksOptions", 65535, 65535}, {"DiacOptions", 65535, 65535}, {"Volume", 65535, 65535},
        {"TajMarksOptions", 0, 0},         {"Volume", 0, 0},              {"ViewOptions", 255, 255},
        {"ReaderOptions", 0, 0},           {"ReaderOptions", "7", 7},
    };
    for (const auto& c : cases)
        expectPreferenceLoads(c.entry, c.stored, c.read);
}

// A value out of range is replaced whole, not cut to its width: 256 cut to 8 bits would give 0 and
// 300 would give 44, both of which look valid. The same goes for 65536 in a 16-bit entry. Negative
// numbers, fractions, empty text, lists and numbers too long for 64 bits also give the default.
TEST_F(SettingsLoad, ValuesThatDoNotFitOrAreNoNumbersAreReplacedByTheDefault)
{
    const struct {
        const char* entry;
        QVariant stored;
    } cases[] = {
        {"ViewOptions", -1},         {"ViewOptions", 300},      {"ReaderOptions", 256},
        {"TajMarksOptions", 70000},  {"DiacOptions", 65536},    {"Volume", -5},
        {"Volume", "abc"},           {"ViewOptions", "3.5"},    {"ReaderOptions", QStringList{"1", "2"}},
        {"DiacOptions", ""},         {"TajMarksOptions", "99999999999999999999"},
    };
    for (const auto& c : cases)
        expectPreferenceLoads(c.entry, c.stored, preference(c.entry).fallback);
}

TEST_F(SettingsLoad, ReciterFoldersAreReadAsStored)
{
    // A path outside ASCII shows that the text survives both the store and the conversion to
    // std::string, which holds UTF-8.
    const QString arabic = QString::fromUtf8("/srv/القراء/الأول");
    {
        const auto store = openStore();
        store->setValue(QStringLiteral("Reciters/Folder501"), arabic);
        // Here the key is present with empty text. That differs from a missing key, for which a
        // first run fills in the default folder.
        store->setValue(QStringLiteral("Reciters/Folder502"), QString());
    }
    AppSettings settings;
    EXPECT_EQ(settings.LoadSettings(), QSettings::NoError);
    EXPECT_EQ(QString::fromStdString(settings.values().reciterFolder501), arabic);
    EXPECT_EQ(settings.values().reciterFolder502, "") << "an empty folder is the reader's choice: no reciter";
    EXPECT_EQ(openStore()->value(QStringLiteral("Reciters/Folder502")).toString(), QString());
}

TEST_F(SettingsLoad, BookmarkListsAreReadAsStored)
{
    // Good values are packed to the front in slot order, up to eight, and the count is that of the
    // values kept. In "count 200 reaches entries past eight" the eight "x" entries are dropped, so
    // 9 and 10 from slots 9 and 10 become the first two. The width depends on the list: 70000 is
    // dropped from the memorisation list, while the Qur'an list keeps 65539. Zero is a value like
    // the others.
    const struct {
        const char* name;
        shell::BookmarkListId list;
        QVariant count;
        std::vector<QVariant> entries; // bookmark1, bookmark2, ...
        BookmarkList read;
    } cases[] = {
        {"three pages", shell::kTajweedBookmarks, 3, {12, 65535, 1}, {{12, 65535, 1}, 3}},
        {"count of 12 keeps 8", shell::kQuranBookmarks, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         {{1, 2, 3, 4, 5, 6, 7, 8}, 8}},
        {"count of 8", shell::kTafseerBookmarks, 8, {8, 7, 6, 5, 4, 3, 2, 0}, {{8, 7, 6, 5, 4, 3, 2, 0}, 8}},
        // The count does not decide which entries are kept: every entry that
        // holds a value of the list's width is, and none is made up.
        {"count 0 keeps its entry", shell::kMinistryBookmarks, 0, {5}, {{5}, 1}},
        {"count -1 keeps its entry", shell::kMinistryBookmarks, -1, {5}, {{5}, 1}},
        {"count -5 keeps its entries", shell::kQuranBookmarks, -5, {65536 + 3, 7}, {{65536 + 3, 7}, 2}},
        {"count 2147483647 keeps its entries", shell::kQuranBookmarks, 2147483647, {4, 5}, {{4, 5}, 2}},
        {"count too wide", shell::kMemorisationBookmarks, 256, {5}, {{5}, 1}},
        {"count no number", shell::kMemorisationBookmarks, "two", {5}, {{5}, 1}},
        {"count 200 with three entries", shell::kTajweedBookmarks, 200, {10, 20, 30}, {{10, 20, 30}, 3}},
        {"count 200 reaches entries past eight", shell::kTajweedBookmarks, 200,
         {"x", "x", "x", "x", "x", "x", "x", "x", 9, 10}, {{9, 10}, 2}},
        {"missing entry is not made up", shell::kQuranBookmarks, 2, {113 * 65536 + 6}, {{113 * 65536 + 6}, 1}},
        {"page too wide for a book", shell::kMemorisationBookmarks, 2, {70000, 9}, {{9}, 1}},
        {"32 bits for the Qur'an", shell::kQuranBookmarks, 1, {2147483647}, {{2147483647}, 1}},
        {"beyond 31 bits", shell::kMinistryBookmarks, 1, {qint64{2147483648}}, {}},
        {"negative value", shell::kTafseerBookmarks, 2, {-7, 40}, {{40}, 1}},
        {"value no number", shell::kTafseerBookmarks, 1, {"abc"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString section = kBookmarkSections[c.list];
        // Needed because entries are read whatever the count says. Without it, bookmark2=40 from
        // "negative value" would still be there for "value no number", which expects an empty
        // list.
        openStore()->clear();
        {
            const auto store = openStore();
            store->setValue(section + QStringLiteral("/Count"), c.count);
            // Slots are numbered from 1 in the store, so entries[0] goes to bookmark1.
            for (std::size_t i = 0; i < c.entries.size(); ++i)
                store->setValue(section + QStringLiteral("/bookmark%1").arg(i + 1), c.entries[i]);
        }

        AppSettings settings;
        EXPECT_EQ(settings.LoadSettings(), QSettings::NoError);
        EXPECT_EQ(settings.values().bookmarks[c.list], c.read);
        // Loading leaves the stored count alone even when it disagrees with the list read: -5
        // stays -5 in the store although two entries were kept. The count is put right by a later
        // save.
        EXPECT_EQ(openStore()->value(section + QStringLiteral("/Count")).toString(), c.count.toString()) << "rewritten";
    }
}

// A parse error does not stop the load: the readable entries are used, missing ones get defaults,
// and the status still tells the caller that the file was damaged.
TEST_F(SettingsLoad, StoreFileThatDoesNotParseIsReportedAndKept)
{
    const QString file = openStore()->fileName();
    // The line without an equals sign is the damage. It stands between two good entries so that
    // the test sees whether reading goes on after it.
    const QByteArray damaged = "[Prefrences]\nVolume=1234\nthis line is no entry\nViewOptions=2\n";
    // The folder may not exist yet, since asking a store for its file name writes nothing, and
    // QFile does not create missing folders.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    {
        // The block closes the file, which flushes the bytes to disk before the settings are
        // loaded.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(damaged);
    }

    AppSettings settings;
    EXPECT_EQ(settings.LoadSettings(), QSettings::FormatError);
    EXPECT_EQ(settings.values().volume, 1234);
    EXPECT_EQ(settings.stored("ViewOptions"), 2);

    // The copy must match byte for byte, bad line included, because the store file itself is
    // written again by the load.
    QFile copy(shell::damagedCopyPath(file));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), damaged);
    // ReaderOptions was not in the damaged file, so finding its default, 26 (0x1A), shows that the
    // load completed the store in spite of the format error.
    EXPECT_EQ(openStore()->value(QStringLiteral("Prefrences/ReaderOptions")).toString(), QStringLiteral("26"));
}

} // namespace
