#pragma once
// What the tafseer windows ask of the program around them: the structure
// tables, the renderer whose engine draws the ayas, the skin, the data folder, the
// stored tafseer bookmarks, the printer, and to be told when a window
// closes.

#include <QString>

#include <cstdint>
#include <vector>

class CTafseerDlg;
class QImage;
class QTextDocument;
class QWidget;
class MTSQTEngine;
class QuranTables;
class SkinLibrary;

class TafseerHost {
public:
    virtual ~TafseerHost() = default;
    virtual const QuranTables& tables() const = 0;
    virtual MTSQTEngine& renderer() = 0;
    virtual const SkinLibrary& skins() const = 0;
    virtual QString dataFolder() const = 0;
    // The bookmarks, oldest first.
    virtual std::vector<std::int32_t> tafseerBookmarks() const = 0;
    virtual void keepTafseerBookmarks(const std::vector<std::int32_t>& oldestFirst) = 0;
    // Prints `document` (below `picture`, when it is not null) on the
    // default printer as document `name`; false when the printer could not
    // start it, which the host has told the user.
    virtual bool printText(const QTextDocument& document, const QImage& picture, const QString& name,
                           QWidget* window) = 0;
    // `window` has closed; the host deletes it later.
    virtual void tafseerWindowClosed(CTafseerDlg* window) = 0;
};
