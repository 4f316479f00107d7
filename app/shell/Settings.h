#pragma once
// Settings: the one record of what the program keeps between runs. Start-up
// reads it from the settings store (see SettingsTable for its entries), the
// main frame starts from it and gathers it back from the page view, itself
// and the recitation library at shutdown, and it is written back. A
// value-initialised record has every field off or zero; defaultSettings()
// is the record of a first run.

#include "BookmarkLists.h"

#include <cstdint>
#include <string>

namespace shell {

struct Settings {
    // The page view.
    bool tajweedLegend = false;
    int marksBarMode = 0; // 0 never, 1 on hover, 2 always
    bool dimWhileReciting = false;
    std::uint32_t textColour = 0; // 0x00BBGGRR
    bool basmala = false;
    std::uint16_t tajweedMarksMask = 0;
    std::uint16_t diacriticsMask = 0;

    // The main frame.
    bool severalTafseerWindows = false;
    int readerId = 0; // 501 or 502
    bool stopAtAyaEnd = false;
    bool hideTextInUsersTurn = false;
    bool replayMutedAsUsersTurn = false;
    BookmarkLists bookmarks{};

    // The recitation library: the volume, and the folders of reciters 501
    // and 502 (one audio file an aya).
    std::uint16_t volume = 0;
    std::string reciterFolder501;
    std::string reciterFolder502;
};

// The record that the entries' defaults make, with no bookmarks.
Settings defaultSettings();

} // namespace shell
