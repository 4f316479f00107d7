#pragma once
// What the tafseer windows ask of the program around them: the structure
// tables, the renderer whose engine draws the ayas, the data folder, the
// stored tafseer bookmarks, and to be told when a window closes.

#include <QString>

#include <cstdint>
#include <vector>

class CTafseerDlg;
class MTSQTEngine;
class QuranTables;

class TafseerHost {
public:
    virtual ~TafseerHost() = default;
    virtual const QuranTables& tables() const = 0;
    virtual MTSQTEngine& renderer() = 0;
    virtual QString dataFolder() const = 0;
    // The bookmarks, oldest first.
    virtual std::vector<std::int32_t> tafseerBookmarks() const = 0;
    virtual void keepTafseerBookmarks(const std::vector<std::int32_t>& oldestFirst) = 0;
    // `window` has closed; the host deletes it later.
    virtual void tafseerWindowClosed(CTafseerDlg* window) = 0;
};
