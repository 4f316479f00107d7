#pragma once
// TafseerCatalogue: the tafseers that the window offers, read from the data
// folder's "tafseer catalogue.txt" (see writers/TafseerCatalogueWriter.h)
// and kept when their file is there, so that a tafseer file added to the
// folder with its catalogue line appears without a change to the program.

#include <QString>

#include <vector>

struct TafseerEntry {
    int slot = 0; // its number in bookmarks
    QString file; // in the data folder
    int kind = 0; // the reader's kind
    bool leftToRight = false;
    QString name;
    QString description;
};

class TafseerCatalogue {
public:
    // A catalogue that cannot be read, or a line that is no entry, is told
    // in problem(); the lines that are entries still count.
    explicit TafseerCatalogue(const QString& dataFolder);

    // The entries whose file is present, in slot order.
    const std::vector<TafseerEntry>& entries() const { return m_entries; }
    // The present entry of `slot`, or null.
    const TafseerEntry* bySlot(int slot) const;
    QString path(const TafseerEntry& entry) const { return m_folder + QStringLiteral("/") + entry.file; }
    QString path(const QString& file) const { return m_folder + QStringLiteral("/") + file; }
    const QString& problem() const { return m_problem; }

private:
    QString m_folder;
    std::vector<TafseerEntry> m_entries;
    QString m_problem;
};
