#pragma once
// Reading one Qur'an structure table: the whole file, checked for its size
// (the records and the trailing record after them) and for a trailing
// record that is the copy of the last that the table must end with. Every
// failure throws std::runtime_error naming the table.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace navigation {

[[noreturn]] void tableError(const char* table, const std::string& what);

// Little-endian fields of one record.
class RecordBytes {
public:
    explicit RecordBytes(const unsigned char* record) : m_record(record) {}

    const unsigned char* at(std::size_t offset) const { return m_record + offset; }
    std::uint8_t u8(std::size_t offset) const { return m_record[offset]; }
    std::uint16_t u16(std::size_t offset) const
    {
        return static_cast<std::uint16_t>(m_record[offset] | m_record[offset + 1] << 8);
    }
    std::int16_t i16(std::size_t offset) const { return static_cast<std::int16_t>(u16(offset)); }

private:
    const unsigned char* m_record;
};

// The bytes of `table` in `folder`: `records` records of `recordSize` bytes
// and one trailing record.
QByteArray readTable(const QString& folder, const char* table, std::size_t recordSize, std::size_t records);

// The `records` records of `table`, each made by `decode` from its bytes;
// the trailing record must decode to `trailingOf` the last.
template <typename Record, typename Decode, typename Trail>
std::vector<Record> decodeTable(const QString& folder, const char* table, std::size_t recordSize, std::size_t records,
                                Decode decode, Trail trailingOf)
{
    const QByteArray bytes = readTable(folder, table, recordSize, records);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    std::vector<Record> out;
    out.reserve(records);
    for (std::size_t r = 0; r < records; ++r)
        out.push_back(decode(RecordBytes(data + r * recordSize)));
    if (!(decode(RecordBytes(data + records * recordSize)) == trailingOf(out.back())))
        tableError(table, "the trailing record is not the copy of the last record that ends the table");
    return out;
}

} // namespace navigation
