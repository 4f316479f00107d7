#pragma once
// The entries of the settings store, named once: the five preferences of the
// "Prefrences" section (the section is spelled so in every store the program
// has written) with their widths and defaults, the bit fields of the two
// option bytes among them, the text entries and the sections of the bookmark
// lists. Loading and saving walk these tables.

#include "Settings.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace shell {

// The page text colours that ViewOptions can name, as the page view takes
// them: 0x00BBGGRR values (the byte order of a Windows COLORREF), so
// 0x000080 is dark red and 0x802020 dark blue.
inline constexpr std::uint32_t kTextColours[] = {0x000000, 0x000080, 0x802020};

// The index of `colour` in kTextColours; none for any other colour.
std::optional<int> textColourIndex(std::uint32_t colour);

// One field of an option byte and the record's member that it holds.
struct OptionField {
    int shift = 0;
    int width = 1;
    // Sets the member from the field's value.
    void (*load)(Settings&, int value) = nullptr;
    // The field's value for the member; none when the member holds what the
    // field cannot name, and the stored bits stay.
    std::optional<int> (*save)(const Settings&) = nullptr;
};

struct Preference {
    const char* section = "";
    const char* key = "";
    int bits = 0;              // the width of a value that counts as stored
    std::int32_t fallback = 0; // the default written when it is absent
    // An option byte: its fields. The bits outside them are kept as stored.
    std::span<const OptionField> fields;
    // A whole value: the record's member.
    std::uint16_t Settings::*value = nullptr;
};

// ViewOptions, ReaderOptions, TajMarksOptions, DiacOptions and Volume.
inline constexpr std::size_t kPreferenceCount = 5;
std::span<const Preference, kPreferenceCount> preferences();
// The preference of `key`; throws std::invalid_argument for another key.
const Preference& preference(const char* key);

// Sets the record's members that preference `p` holds from its stored value.
void loadPreference(const Preference& p, std::int32_t stored, Settings& into);
// The value preference `p` stores for `record`: an option byte is rebuilt
// over `stored`, keeping the bits that the record cannot express.
std::int32_t savedPreference(const Preference& p, std::int32_t stored, const Settings& record);

// A text entry of the program's own: a folder or a name, kept as written.
struct TextEntry {
    const char* section = "";
    const char* key = "";
    // What a first run takes, and writes, when the entry is absent.
    std::string (*fallback)() = nullptr;
    std::string Settings::*value = nullptr;
};

// The reciters' folders: "Reciters" / "Folder501" and "Folder502".
inline constexpr std::size_t kTextEntryCount = 2;
std::span<const TextEntry, kTextEntryCount> textEntries();

// A bookmark list's section: "Count" (8 bits) and "bookmark1" to
// "bookmark<count>" of `valueBits` bits, the oldest first.
struct BookmarkSection {
    const char* name = "";
    int valueBits = 0;
};

// In the order of BookmarkListId.
std::span<const BookmarkSection, kBookmarkListCount> bookmarkSections();

inline constexpr const char* kBookmarkCount = "Count";
inline constexpr int kBookmarkCountBits = 8;

} // namespace shell
