/*
 * Reads the tab-separated catalogue once, in the constructor, into a list sorted by slot. A line
 * is an entry when it has six fields, a numeric slot and kind in range, a known direction and a
 * slot not kept yet; it is kept when its file exists. The list does not change afterwards, so a
 * pointer from bySlot() stays good as long as the catalogue object.
 */
#include "TafseerCatalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace {

constexpr const char* kCatalogueFile = "tafseer catalogue.txt";
constexpr int kFields = 6;

} // namespace

TafseerCatalogue::TafseerCatalogue(const QString& dataFolder) : m_folder(dataFolder)
{
    QFile file(path(QString::fromLatin1(kCatalogueFile)));
    if (!file.open(QIODevice::ReadOnly)) {
        m_problem = file.fileName() + QStringLiteral(": cannot be opened");
        return;
    }
    int lineNumber = 0;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        TafseerEntry entry;
        // Both stay false when the field count is wrong, so the test below refuses the line
        // without touching a field that is not there.
        bool slotOk = false;
        bool kindOk = false;
        if (fields.size() == kFields) {
            entry.slot = fields[0].toInt(&slotOk);
            entry.file = fields[1];
            entry.kind = fields[2].toInt(&kindOk);
            entry.leftToRight = fields[3] == QLatin1String("ltr");
            entry.name = fields[4];
            entry.description = fields[5].trimmed();
        }
        const bool direction = fields.size() == kFields && (fields[3] == QLatin1String("ltr") || fields[3] == QLatin1String("rtl"));
        if (!slotOk || !kindOk || !direction || entry.slot < 0 || entry.kind < 0 || entry.kind > 2 ||
            entry.file.contains(QLatin1Char('/')) || bySlot(entry.slot)) {
            // Each bad line overwrites the message before it, so problem() tells the last one.
            m_problem = file.fileName() + QStringLiteral(": line %1 is not a tafseer entry").arg(lineNumber);
            continue;
        }
        if (QFileInfo::exists(path(entry)))
            m_entries.push_back(entry);
    }
    std::ranges::sort(m_entries, {}, &TafseerEntry::slot);
}

const TafseerEntry* TafseerCatalogue::bySlot(int slot) const
{
    const auto found = std::ranges::find(m_entries, slot, &TafseerEntry::slot);
    return found == m_entries.end() ? nullptr : &*found;
}
