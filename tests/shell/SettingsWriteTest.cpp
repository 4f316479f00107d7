// Writing the settings: damaged bookmark lists are written back with every
// entry that was good, a write that fails half way (a full disk, a crash)
// keeps the file that was there, and a store that cannot be written is
// told in one line.

#include "QtPrinting.h"
#include "StoreAccess.h"
#include "TempHome.h"

#include "shell/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using shell::AppSettings;
using shell::BookmarkList;
using shell::Settings;

using SettingsWrite = TempHome;

QByteArray storeFileBytes()
{
    QFile file(openStore()->fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The keys of a section, sorted, with their values as text.
QStringList sectionLines(const QString& section)
{
    const auto store = openStore();
    store->beginGroup(section);
    QStringList keys = store->childKeys();
    keys.sort();
    QStringList lines;
    for (const QString& key : keys)
        lines << key + u'=' + store->value(key).toString();
    return lines;
}

TEST_F(SettingsWrite, DamagedListsAreWrittenBackWithEveryGoodEntryAndNoneMadeUp)
{
    {
        const auto store = openStore();
        store->setValue(QStringLiteral("BookmarksMainBook/Count"), -5);
        store->setValue(QStringLiteral("BookmarksMainBook/bookmark1"), 2 * 65536 + 255);
        store->setValue(QStringLiteral("BookmarksMainBook/bookmark2"), 36 * 65536 + 1);
        store->setValue(QStringLiteral("BookmarksBook3/Count"), qint64{2147483647});
        store->setValue(QStringLiteral("BookmarksBook3/bookmark1"), 3 * 65536 + 12);
        store->setValue(QStringLiteral("BookmarksBook1/Count"), 200);
        for (int i = 1; i <= 3; ++i)
            store->setValue(QStringLiteral("BookmarksBook1/bookmark%1").arg(i), 10 * i);
        store->setValue(QStringLiteral("BookmarksBook2/Count"), 3);
        store->setValue(QStringLiteral("BookmarksBook2/bookmark1"), 7);
        store->setValue(QStringLiteral("BookmarksBook2/bookmark2"), QStringLiteral("abc"));
        store->setValue(QStringLiteral("BookmarksBook2/bookmark3"), 9);
    }
    AppSettings first;
    ASSERT_EQ(first.LoadSettings(), QSettings::NoError);
    ASSERT_EQ(first.SaveSettings(first.values()), QSettings::NoError);

    EXPECT_EQ(sectionLines(QStringLiteral("BookmarksMainBook")),
              (QStringList{QStringLiteral("Count=2"), QStringLiteral("bookmark1=131327"), QStringLiteral("bookmark2=2359297")}));
    EXPECT_EQ(sectionLines(QStringLiteral("BookmarksBook3")),
              (QStringList{QStringLiteral("Count=1"), QStringLiteral("bookmark1=196620")}));
    EXPECT_EQ(sectionLines(QStringLiteral("BookmarksBook1")),
              (QStringList{QStringLiteral("Count=3"), QStringLiteral("bookmark1=10"), QStringLiteral("bookmark2=20"),
                           QStringLiteral("bookmark3=30")}));
    EXPECT_EQ(sectionLines(QStringLiteral("BookmarksBook2")),
              (QStringList{QStringLiteral("Count=2"), QStringLiteral("bookmark1=7"), QStringLiteral("bookmark2=9")}))
        << "the damaged entry is dropped, not written back as 1";

    AppSettings next;
    ASSERT_EQ(next.LoadSettings(), QSettings::NoError);
    EXPECT_EQ(next.values().bookmarks, first.values().bookmarks);
}

// The lists of a first save, and a bigger set that a second save tries.
Settings withLists(int entries)
{
    Settings s = shell::defaultSettings();
    for (auto& list : s.bookmarks) {
        list.count = entries;
        for (int i = 0; i < entries; ++i)
            list.values[static_cast<std::size_t>(i)] = 100 + i;
    }
    s.reciterFolder501 = std::string(static_cast<std::size_t>(entries) * 40, 'r');
    return s;
}

// While it lives, no file of this process may grow past `bytes`: a write
// beyond fails as on a full disk (SIGXFSZ ignored), or kills the process.
class FileSizeLimit {
public:
    FileSizeLimit(rlim_t bytes, bool kill)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, kill ? SIG_DFL : SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

TEST_F(SettingsWrite, AFullDiskKeepsTheListsThatWereThere)
{
    AppSettings first;
    ASSERT_EQ(first.SaveSettings(withLists(3)), QSettings::NoError);
    const QByteArray before = storeFileBytes();
    ASSERT_FALSE(before.isEmpty());

    QSettings::Status status = QSettings::NoError;
    {
        const FileSizeLimit full(static_cast<rlim_t>(before.size()), false);
        AppSettings second;
        status = second.SaveSettings(withLists(8));
    }
    EXPECT_EQ(status, QSettings::AccessError) << "the failed write is told";
    EXPECT_EQ(storeFileBytes(), before);
    AppSettings next;
    ASSERT_EQ(next.LoadSettings(), QSettings::NoError);
    EXPECT_EQ(next.values().bookmarks, withLists(3).bookmarks);
}

// Saves the bigger lists with a limit that kills the process half way.
void saveDyingPastSize(qint64 bytes)
{
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const FileSizeLimit dying(static_cast<rlim_t>(bytes), true);
    AppSettings second;
    second.SaveSettings(withLists(8));
    _exit(0);
}

TEST_F(SettingsWrite, ACrashWhileWritingKeepsTheListsThatWereThere)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    AppSettings first;
    ASSERT_EQ(first.SaveSettings(withLists(3)), QSettings::NoError);
    const QByteArray before = storeFileBytes();

    // The child dies of the write that goes past the limit, half way
    // through the new file.
    EXPECT_EXIT(saveDyingPastSize(before.size()), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(storeFileBytes(), before);
    AppSettings next;
    ASSERT_EQ(next.LoadSettings(), QSettings::NoError);
    EXPECT_EQ(next.values().bookmarks, withLists(3).bookmarks);
}

TEST_F(SettingsWrite, AStorePathThatIsAFolderIsToldInOneLine)
{
    const QString file = openStore()->fileName();
    ASSERT_TRUE(QDir().mkpath(file));
    AppSettings settings;
    const QSettings::Status status = settings.LoadSettings();
    EXPECT_EQ(status, QSettings::AccessError);
    const QString line = shell::settingsProblem(status, file);
    EXPECT_TRUE(line.contains(file)) << line.toStdString();
    EXPECT_FALSE(line.contains(u'\n'));
    EXPECT_EQ(settings.SaveSettings(settings.values()), QSettings::AccessError);
    EXPECT_TRUE(QFileInfo(file).isDir()) << "the folder is left alone";
    EXPECT_EQ(shell::settingsProblem(QSettings::NoError, file), QString());
}

} // namespace
