/*
 * Converts between the integers of the settings store and the members of a Settings record by
 * walking constant tables. A Preference either names one 16-bit member, copied whole, or lists
 * OptionFields, whose paired functions load and save a few bits each. loadPreference spreads a
 * stored value over the record, and savedPreference packs the record back over the value stored
 * before. defaultSettings sends the table's fallbacks through the same loading path, so defaults
 * and stored values are decoded alike.
 */
#include "SettingsTable.h"

#include <QStandardPaths>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>

namespace shell {

namespace {

constexpr const char* kPreferences = "Prefrences";
constexpr int kFirstReader = 501;
constexpr int kSecondReader = 502;

// A one-bit field that holds a flag of the record.
template <bool Settings::*Member>
constexpr OptionField flag(int bit)
{
    // Member is a template argument, so the lambdas capture nothing and convert to the plain
    // function pointers that OptionField holds.
    return {bit, 1, [](Settings& s, int value) { s.*Member = value != 0; },
            [](const Settings& s) -> std::optional<int> { return s.*Member ? 1 : 0; }};
}

// Bits 1-2 hold modes 0-2; a stored 3 is handed out as it is, since no mode
// of the program writes it.
void loadMarksBarMode(Settings& s, int value)
{
    s.marksBarMode = value;
}

std::optional<int> savedMarksBarMode(const Settings& s)
{
    // Any other mode gives none, so savedPreference leaves the two bits alone: a stored 3 that was
    // loaded and not changed is still 3 after saving.
    if (s.marksBarMode >= 0 && s.marksBarMode <= 2)
        return s.marksBarMode;
    return std::nullopt;
}

// Bits 3-4 index kTextColours; a stored 3 reads as black.
void loadTextColour(Settings& s, int value)
{
    // Two bits can hold 3 but the table has three colours, so the check keeps the index inside it.
    s.textColour = value < static_cast<int>(std::size(kTextColours)) ? kTextColours[value] : kTextColours[0];
}

std::optional<int> savedTextColour(const Settings& s)
{
    return textColourIndex(s.textColour);
}

// Bit 0 of ReaderOptions: set for reader 502, and for any reader but 501.
void loadReader(Settings& s, int value)
{
    s.readerId = value != 0 ? kSecondReader : kFirstReader;
}

std::optional<int> savedReader(const Settings& s)
{
    return s.readerId != kFirstReader ? 1 : 0;
}

constexpr OptionField kViewFields[] = {
    flag<&Settings::tajweedLegend>(0),
    {1, 2, loadMarksBarMode, savedMarksBarMode},
    {3, 2, loadTextColour, savedTextColour},
    flag<&Settings::dimWhileReciting>(5),
    flag<&Settings::severalTafseerWindows>(6),
};

constexpr OptionField kReaderFields[] = {
    {0, 1, loadReader, savedReader},
    flag<&Settings::basmala>(1),
    flag<&Settings::stopAtAyaEnd>(2),
    flag<&Settings::hideTextInUsersTurn>(3),
    flag<&Settings::replayMutedAsUsersTurn>(4),
};

// The fallbacks are read bit by bit: 0x03 is binary 00011, so bit 0 turns the legend on, bits 1-2
// give marks bar mode 1 and bits 3-4 colour 0. 0x1A is binary 11010: bit 0 clear is reader 501,
// and bits 1, 3 and 4 are set.
const Preference kPreferenceTable[kPreferenceCount] = {
    // Legend, marks bar on hover, black text.
    {kPreferences, "ViewOptions", 8, 0x03, kViewFields},
    // Reader 501, basmala, both memorisation options.
    {kPreferences, "ReaderOptions", 8, 0x1A, kReaderFields},
    {kPreferences, "TajMarksOptions", 16, 0xFFFF, {}, &Settings::tajweedMarksMask},
    {kPreferences, "DiacOptions", 16, 0xFFFF, {}, &Settings::diacriticsMask},
    {kPreferences, "Volume", 16, 0x7FFF, {}, &Settings::volume},
};

// A reciter's folder under the user's application data, where the README
// tells the reader to put it.
template <int Reader>
std::string defaultReciterFolder()
{
    // The path is worked out at the call, not when the table is built, because AppDataLocation
    // depends on the organisation and application names, which must be set by then.
    return (QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/reciters/%1").arg(Reader))
        .toStdString();
}

const TextEntry kTextEntryTable[kTextEntryCount] = {
    {"Reciters", "Folder501", defaultReciterFolder<kFirstReader>, &Settings::reciterFolder501},
    {"Reciters", "Folder502", defaultReciterFolder<kSecondReader>, &Settings::reciterFolder502},
};

constexpr BookmarkSection kBookmarkSections[kBookmarkListCount] = {
    {"BookmarksBook1", 16}, {"BookmarksBook2", 16}, {"BookmarksBook3", 32},
    {"BookmarksMainBook", 32}, {"TafseerBookmarks", 32},
};

int fieldMask(const OptionField& f)
{
    // Width 2 at shift 3 gives ((1 << 2) - 1) << 3 = 0x18, bits 3 and 4.
    return ((1 << f.width) - 1) << f.shift;
}

} // namespace

std::optional<int> textColourIndex(std::uint32_t colour)
{
    const auto* found = std::find(std::begin(kTextColours), std::end(kTextColours), colour);
    if (found == std::end(kTextColours))
        return std::nullopt;
    return static_cast<int>(found - std::begin(kTextColours));
}

std::span<const Preference, kPreferenceCount> preferences()
{
    return kPreferenceTable;
}

const Preference& preference(const char* key)
{
    // The keys are compared by their text and without their section, so a key must be unique in
    // the whole table.
    for (const Preference& p : kPreferenceTable)
        if (std::strcmp(p.key, key) == 0)
            return p;
    throw std::invalid_argument(std::string("no preference ") + key);
}

void loadPreference(const Preference& p, std::int32_t stored, Settings& into)
{
    if (p.value)
        into.*p.value = static_cast<std::uint16_t>(stored);
    // A whole-value preference has an empty field list, so this loop does nothing for it.
    for (const OptionField& f : p.fields)
        f.load(into, (stored & fieldMask(f)) >> f.shift);
}

std::int32_t savedPreference(const Preference& p, std::int32_t stored, const Settings& record)
{
    if (p.value)
        return record.*p.value;
    // Starting from the stored bits keeps those that no field covers or whose field gives none.
    // With 0x87 stored for ViewOptions and a record of mode 1, black text and all flags off, bit 0
    // is cleared, bits 1-2 change from 3 to 1 and bit 7 stays, which gives 0x82.
    std::int32_t bits = stored;
    for (const OptionField& f : p.fields)
        if (const std::optional<int> value = f.save(record))
            bits = (bits & ~fieldMask(f)) | ((*value << f.shift) & fieldMask(f));
    return bits;
}

std::span<const TextEntry, kTextEntryCount> textEntries()
{
    return kTextEntryTable;
}

std::span<const BookmarkSection, kBookmarkListCount> bookmarkSections()
{
    return kBookmarkSections;
}

Settings defaultSettings()
{
    Settings s;
    for (const Preference& p : kPreferenceTable)
        loadPreference(p, p.fallback, s);
    for (const TextEntry& t : kTextEntryTable)
        s.*t.value = t.fallback();
    return s;
}

} // namespace shell
