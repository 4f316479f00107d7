#pragma once
// What the search dialogs ask of the program around them: the structure
// tables, the renderer whose engine searches and draws the ayas, the skin, the plain
// text of an aya, what the search keeps for the run, and going to a hit.

#include <QString>

#include <optional>

class MTSQTEngine;
class QuranTables;
class SkinLibrary;

namespace search {
struct SearchMemory;
}

class SearchHost {
public:
    virtual ~SearchHost() = default;
    virtual const QuranTables& tables() const = 0;
    virtual MTSQTEngine& renderer() = 0;
    // The skin that the dialogs' check boxes and radio buttons are drawn from.
    virtual const SkinLibrary& skins() const = 0;
    // The aya's plain text (from "Quran output.bin"); none when it cannot
    // be read.
    virtual std::optional<QString> plainAyaText(int sura, int aya) = 0;
    virtual search::SearchMemory& searchMemory() = 0;
    // Shows the aya's page (or the aya, in the one-aya layout) with the aya
    // near the top and makes it the current aya.
    virtual void goToSearchHit(int sura, int aya) = 0;
};
