/*
 * Looks up the fixed book of a mode in a constant table, and turns the catalogue file into a list
 * of books with a separate list of problems. A line's fields are checked before the presence of
 * its book, so a malformed line is reported either way, while a well-formed line whose file is
 * absent is dropped silently. The index that book() takes is therefore a position in the filtered
 * list, not a line number.
 */
#include "BookCatalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace books {

namespace {

// The contents page of each fixed book is the page after its title page.
constexpr FixedBook kFixed[] = {
    {MemorisationMode, "Tahfeez Book.sdf", 2, "tahfeez"},
    {TajweedMode, "Tajweed Book.sdf", 2, "tajweed"},
    {CurriculumMode, "Manahij.sdf", 0, "manahij"},
};

constexpr int kFields = 6;

std::optional<int> number(const QString& field, int low, int high)
{
    // An empty, non-numeric or overflowing field leaves ok false and gives nullopt, just as a
    // number out of range does.
    bool ok = false;
    const int n = field.trimmed().toInt(&ok);
    return ok && n >= low && n <= high ? std::optional<int>(n) : std::nullopt;
}

// 0 for none, or a number of the timing table's books.
std::optional<int> narrationNumber(const QString& field)
{
    // The range starts at 0 to let "none" through, so the gap is closed next: 0 and 500 pass, 42
    // does not.
    const std::optional<int> n = number(field, 0, kLastNarration);
    return n && (*n == 0 || *n >= kFirstNarration) ? n : std::nullopt;
}

} // namespace

const FixedBook* fixedBook(int mode)
{
    for (const FixedBook& b : kFixed)
        if (b.mode == mode)
            return &b;
    return nullptr;
}

BookCatalogue BookCatalogue::read(const QString& catalogueFile, const QString& booksFolder)
{
    BookCatalogue catalogue;
    QFile file(catalogueFile);
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    int lineNumber = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList f = line.split(u'\t');
        // The size is tested first because indexing a shorter list is out of bounds. The f[1]
        // below relies on it too: narration has a value only when there are six fields.
        const auto narration = f.size() == kFields ? narrationNumber(f[2]) : std::nullopt;
        const auto index = f.size() == kFields ? number(f[3], 0, 9999) : std::nullopt;
        const auto offset = f.size() == kFields ? number(f[4], 1, 9999) : std::nullopt;
        const auto category = f.size() == kFields ? number(f[5], 1, 4) : std::nullopt;
        const QString name = f.value(0).trimmed();
        if (!narration || !index || !offset || !category || name.isEmpty() || name.contains(u'/')
            || f[1].trimmed().isEmpty()) {
            catalogue.m_problems << QStringLiteral("%1:%2: not a catalogue line").arg(catalogueFile).arg(lineNumber);
            continue;
        }
        if (!QFileInfo::exists(booksFolder + u'/' + name))
            continue;
        catalogue.m_books.push_back({name, f[1].trimmed(), *narration, *index, *offset, *category});
    }
    return catalogue;
}

const CatalogueBook* BookCatalogue::book(int index) const
{
    // The pointer leads into the vector, so it holds only while the catalogue lives unchanged.
    return index >= 0 && index < static_cast<int>(m_books.size()) ? &m_books[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace books
