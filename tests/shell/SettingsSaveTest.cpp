// Saving the settings: the option bytes rebuilt from the live state, every
// entry written, bookmark lists, and all of it read back after a restart.

#include "QtPrinting.h"
#include "StoreAccess.h"
#include "TempHome.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using shell::AppSettings;
using shell::BookmarkList;
using shell::Settings;

using SettingsSave = TempHome;

// The state of a first run that nobody changed.
Settings untouched()
{
    // These values correspond to the option bytes 0x03 for ViewOptions and 0x1A for ReaderOptions.
    // The table of option bytes relies on that: each case there changes some fields and expects
    // the other bits to match these two bytes.
    return {.tajweedLegend = true, .marksBarMode = 1, .dimWhileReciting = false, .textColour = 0x000000,
            .basmala = true, .tajweedMarksMask = 0xFFFF, .diacriticsMask = 0xFFFF,
            .severalTafseerWindows = false, .readerId = 501, .stopAtAyaEnd = false, .hideTextInUsersTurn = true,
            .replayMutedAsUsersTurn = true, .bookmarks = {}, .volume = 0x7FFF, .reciterFolder501 = "/reciters/a",
            .reciterFolder502 = "/reciters/b"};
}

int stored(const char* key)
{
    // A missing key reads as empty text, which is no number, so it fails the check here instead of
    // passing as a stored 0. The key is the full path with its section, unlike the bare entry name
    // that AppSettings::stored takes.
    bool isNumber = false;
    const int value = openStore()->value(QString::fromLatin1(key)).toString().toInt(&isNumber);
    EXPECT_TRUE(isNumber) << key;
    return value;
}

// ViewOptions holds the legend in bit 0, the marks bar mode in bits 1-2, the text colour in bits
// 3-4 and two switches in bits 5-6. ReaderOptions holds, from bit 0 up: a reader other than 501,
// basmala, stop at aya end, hidden text and muted replay. So "everything on" gives 1 + 4 + 0x10 +
// 0x60 = 0x75. Bits without a setting, and fields whose new value is unknown, keep what was
// stored.
TEST_F(SettingsSave, OptionBytesAreRebuiltFromTheSettings)
{
    const struct {
        const char* name;
        std::uint8_t viewBefore;
        std::uint8_t readerBefore;
        // A plain function pointer is enough because the lambdas capture nothing. Each one
        // receives a fresh copy of the untouched state.
        void (*change)(Settings&);
        std::uint8_t view;
        std::uint8_t reader;
    } cases[] = {
        {"untouched", 0x03, 0x1A, [](Settings&) {}, 0x03, 0x1A},
        {"everything on", 0x00, 0x00,
         [](Settings& s) {
             s.marksBarMode = 2;
             s.textColour = 0x802020;
             s.dimWhileReciting = true;
             s.severalTafseerWindows = true;
             s.readerId = 502;
             s.stopAtAyaEnd = true;
         },
         0x75, 0x1F},
        {"everything off", 0x7F, 0x1F,
         [](Settings& s) {
             s = {};
             // Needed after the reset, because a reader id of 0 is not 501 and would set bit 0 of
             // ReaderOptions.
             s.readerId = 501;
         },
         0x00, 0x00},
        {"legend alone", 0x00, 0x00, [](Settings& s) { s.marksBarMode = 0; }, 0x01, 0x1A},
        {"marks bar never", 0x03, 0x1A, [](Settings& s) { s.marksBarMode = 0; }, 0x01, 0x1A},
        {"dark red text", 0x03, 0x1A, [](Settings& s) { s.textColour = 0x000080; }, 0x0B, 0x1A},
        {"black text replaces a stored colour", 0x1B, 0x1A, [](Settings&) {}, 0x03, 0x1A},
        {"unknown colour keeps dark blue", 0x13, 0x1A, [](Settings& s) { s.textColour = 0x123456; }, 0x13, 0x1A},
        {"unknown colour keeps a stored 3", 0x1B, 0x1A, [](Settings& s) { s.textColour = 0x202080; }, 0x1B, 0x1A},
        {"unknown marks bar mode keeps the stored one", 0x05, 0x1A, [](Settings& s) { s.marksBarMode = 3; }, 0x05,
         0x1A},
        {"bit 7 is kept", 0x80, 0x1A, [](Settings&) {}, 0x83, 0x1A},
        {"reader 502 sets bit 0", 0x03, 0x1A, [](Settings& s) { s.readerId = 502; }, 0x03, 0x1B},
        {"any reader but 501 sets bit 0", 0x03, 0x1A, [](Settings& s) { s.readerId = 0; }, 0x03, 0x1B},
        {"reader 501 clears bit 0", 0x03, 0x1B, [](Settings&) {}, 0x03, 0x1A},
        {"no basmala", 0x03, 0x1A, [](Settings& s) { s.basmala = false; }, 0x03, 0x18},
        {"stop at aya end", 0x03, 0x1A, [](Settings& s) { s.stopAtAyaEnd = true; }, 0x03, 0x1E},
        {"text shown in the user's turn", 0x03, 0x1A, [](Settings& s) { s.hideTextInUsersTurn = false; }, 0x03,
         0x12},
        {"no muted replay", 0x03, 0x1A, [](Settings& s) { s.replayMutedAsUsersTurn = false; }, 0x03, 0x0A},
        {"reader bits 5-7 are kept", 0x03, 0xFA, [](Settings&) {}, 0x03, 0xFA},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openStore()->clear();
        // The earlier bytes must be in the store before the load, or the save would have no old
        // bits to keep. With 0x1B stored and an unknown colour, bits 3-4 stay at 3 and the result
        // is 0x1B again; with black they are cleared and it becomes 0x03.
        openStore()->setValue(QStringLiteral("Prefrences/ViewOptions"), c.viewBefore);
        openStore()->setValue(QStringLiteral("Prefrences/ReaderOptions"), c.readerBefore);
        AppSettings settings;
        ASSERT_EQ(settings.LoadSettings(), QSettings::NoError);
        Settings live = untouched();
        c.change(live);

        EXPECT_EQ(settings.SaveSettings(live), QSettings::NoError);
        // The object's own copy and the store are both checked, so that the two cannot drift apart
        // after a save.
        EXPECT_EQ(settings.stored("ViewOptions"), c.view);
        EXPECT_EQ(settings.stored("ReaderOptions"), c.reader);
        EXPECT_EQ(stored("Prefrences/ViewOptions"), c.view);
        EXPECT_EQ(stored("Prefrences/ReaderOptions"), c.reader);
    }
}

// Runs the packing and the unpacking of the option bytes against each other. Here ReaderOptions
// becomes 0x11, bit 0 for reader 502 and bit 4 for the muted replay, and the second load has to
// turn that back into the separate fields.
TEST_F(SettingsSave, ChangedSettingsSurviveARestart)
{
    Settings live = untouched();
    live.tajweedLegend = false;
    live.marksBarMode = 2;
    live.textColour = 0x000080;
    live.dimWhileReciting = true;
    live.basmala = false;
    live.tajweedMarksMask = 0x1234;
    live.diacriticsMask = 0x00FF;
    live.readerId = 502;
    live.hideTextInUsersTurn = false;
    live.volume = 1000;
    live.reciterFolder501 = "/media/reciters/first";
    live.reciterFolder502 = "/home/reader/تلاوة";
    live.bookmarks[shell::kQuranBookmarks] = {{2 * 65536 + 255, 36 * 65536 + 1}, 2};
    {
        // The block ends the first object's life before the second one loads, as a restart would,
        // so the values can come from the store alone.
        AppSettings first;
        ASSERT_EQ(first.LoadSettings(), QSettings::NoError);
        ASSERT_EQ(first.SaveSettings(live), QSettings::NoError);
    }

    AppSettings next;
    ASSERT_EQ(next.LoadSettings(), QSettings::NoError);
    const Settings& read = next.values();
    EXPECT_FALSE(read.tajweedLegend);
    EXPECT_EQ(read.marksBarMode, 2);
    EXPECT_EQ(read.textColour, 0x000080u);
    EXPECT_TRUE(read.dimWhileReciting);
    // This field, stopAtAyaEnd and replayMutedAsUsersTurn were left as they were. They share bytes
    // with changed fields, so a wrong mask or shift would show up here.
    EXPECT_FALSE(read.severalTafseerWindows);
    EXPECT_EQ(read.readerId, 502);
    EXPECT_FALSE(read.basmala);
    EXPECT_FALSE(read.stopAtAyaEnd);
    EXPECT_FALSE(read.hideTextInUsersTurn);
    EXPECT_TRUE(read.replayMutedAsUsersTurn);
    EXPECT_EQ(read.tajweedMarksMask, 0x1234);
    EXPECT_EQ(read.diacriticsMask, 0x00FF);
    EXPECT_EQ(read.volume, 1000);
    EXPECT_EQ(read.reciterFolder501, live.reciterFolder501);
    EXPECT_EQ(read.reciterFolder502, live.reciterFolder502);
    EXPECT_EQ(read.bookmarks[shell::kQuranBookmarks], live.bookmarks[shell::kQuranBookmarks]);
    // The masks are stored as decimal text: 0x1234 is found in the store as 4660.
    EXPECT_EQ(stored("Prefrences/TajMarksOptions"), 0x1234);
    EXPECT_EQ(stored("Prefrences/Volume"), 1000);
}

TEST_F(SettingsSave, BookmarkListsRoundTrip)
{
    Settings live = untouched();
    // The lists have 1, 3, 8, 5 and 0 entries, so a full list and an empty one are both covered.
    // The 0 in the second list must come back as a value and not end the list.
    live.bookmarks = {BookmarkList{{604}, 1},
                      BookmarkList{{65535, 0, 17}, 3},
                      BookmarkList{{22 * 65536 + 140, 5, 6, 7, 8, 9, 10, 11}, 8},
                      BookmarkList{{113 * 65536 + 6, 1, 2, 3, 4}, 5},
                      BookmarkList{}};
    AppSettings first;
    ASSERT_EQ(first.LoadSettings(), QSettings::NoError);
    ASSERT_EQ(first.SaveSettings(live), QSettings::NoError);

    const auto store = openStore();
    for (std::size_t list = 0; list < shell::kBookmarkListCount; ++list) {
        SCOPED_TRACE(kBookmarkSections[list].toStdString());
        const BookmarkList& saved = live.bookmarks[list];
        // Count is expected for an empty list too, so the last section holds that one key. The
        // exact comparison below also rules out slots written past the count.
        QStringList keys{QStringLiteral("Count")};
        for (int slot = 0; slot < saved.count; ++slot)
            keys << QStringLiteral("bookmark%1").arg(slot + 1);
        // The sort is case-sensitive, which puts "Count" before the "bookmark" keys.
        keys.sort();
        store->beginGroup(kBookmarkSections[list]);
        EXPECT_EQ(store->childKeys(), keys);
        EXPECT_EQ(store->value(QStringLiteral("Count")).toString(), QString::number(saved.count));
        // Without this the next beginGroup would nest inside the current section and find no keys.
        store->endGroup();
        EXPECT_EQ(first.values().bookmarks[list], saved);
    }

    AppSettings next;
    ASSERT_EQ(next.LoadSettings(), QSettings::NoError);
    for (std::size_t list = 0; list < shell::kBookmarkListCount; ++list)
        EXPECT_EQ(next.values().bookmarks[list], live.bookmarks[list]) << list;
}

// The count given by the caller is held between 0 and 8: 12 becomes 8 and -3 becomes 0. The same
// eight values are passed each time, so the count alone decides what is kept.
TEST_F(SettingsSave, CountsOutsideTheListAreKeptWithinIt)
{
    const struct {
        int count;
        BookmarkList kept;
    } cases[] = {
        {12, {{1, 2, 3, 4, 5, 6, 7, 8}, 8}},
        {-3, {}},
        {2, {{1, 2}, 2}}, // the values past the count are not kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Settings live = untouched();
        live.bookmarks[shell::kMinistryBookmarks] = {{1, 2, 3, 4, 5, 6, 7, 8}, c.count};
        AppSettings settings;
        // The store is not cleared between cases, so the save also has to remove old slots. The
        // first case leaves eight entries; if they stayed, the load after the -3 case would bring
        // them back, since loading reads entries whatever the count says.
        ASSERT_EQ(settings.SaveSettings(live), QSettings::NoError);
        EXPECT_EQ(settings.values().bookmarks[shell::kMinistryBookmarks], c.kept);
        EXPECT_EQ(stored("BookmarksBook3/Count"), c.kept.count);

        // A second object reads the store afresh, which shows that the limited list was really
        // written and not just held in memory.
        AppSettings next;
        ASSERT_EQ(next.LoadSettings(), QSettings::NoError);
        EXPECT_EQ(next.values().bookmarks[shell::kMinistryBookmarks], c.kept);
    }
}

} // namespace
