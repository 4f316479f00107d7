/*
 * Reads a table file whole and refuses one of the wrong length, so the decoding template can index
 * its records without further bounds checks.
 */
#include "TableFile.h"

#include <QFile>

#include <stdexcept>

namespace navigation {

void tableError(const char* table, const std::string& what)
{
    throw std::runtime_error("Qur'an structure table \"" + std::string(table) + "\": " + what);
}

QByteArray readTable(const QString& folder, const char* table, std::size_t recordSize, std::size_t records)
{
    QFile file(folder + '/' + QString::fromUtf8(table));
    if (!file.open(QIODevice::ReadOnly))
        tableError(table, "cannot be read from " + folder.toStdString() + " (" + file.errorString().toStdString() + ")");
    QByteArray bytes = file.readAll();
    // The extra one is the trailing record: 114 records of 24 bytes need 115 * 24 = 2760. An exact
    // match is required, so longer files fail as well as shorter ones.
    const std::size_t expected = (records + 1) * recordSize;
    if (static_cast<std::size_t>(bytes.size()) != expected)
        tableError(table, std::to_string(bytes.size()) + " bytes where " + std::to_string(records) + " records of " +
                              std::to_string(recordSize) + " bytes and the trailing record take " +
                              std::to_string(expected));
    return bytes;
}

} // namespace navigation
