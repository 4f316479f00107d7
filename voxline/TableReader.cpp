/*
 * Maps recitation ids to ayas and back from a table held in memory. An id is its entry's index
 * plus one, and an entry is sura × 1000 + aya, so 2255 is sura 2, aya 255. Loading checks that
 * entries never decrease, which the binary searches in GetId and GetIdRange rely on. After
 * construction only the reader stops change; they are atomics, so threads may set and read them
 * while others look ids up.
 */
#include "voxline/TableReader.h"

#include "SectionLetters.h"

#include "qindar/SoundException.h"

#include <QFile>

#include <algorithm>

namespace {

// The file holds one signed little-endian 32-bit value per id and then a
// trailing copy of the last.
constexpr std::size_t kEntrySize = 4;
constexpr std::size_t kEntries = TableReader::kLastId + 1;
constexpr int kSuras = 114;

std::int32_t entryAt(const QByteArray& bytes, std::size_t index)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData()) + index * kEntrySize;
    // E9 03 00 00 gives 1001. The top byte is shifted as unsigned because it may reach the sign
    // bit of an int.
    return static_cast<std::int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24);
}

bool isAya(std::int32_t value)
{
    // Refuses 2000, whose aya would be 0, and negative values, whose quotient is below 1.
    return value / 1000 >= 1 && value / 1000 <= kSuras && value % 1000 >= 1;
}

// Whether sura × 1000 + aya can name an aya: an aya of 1000 or more would
// name one of the next sura (or overflow).
bool isPlace(int sura, int aya)
{
    return sura >= 1 && sura <= kSuras && aya >= 1 && aya < 1000;
}

[[noreturn]] void damaged(int code, const std::filesystem::path& file, const std::string& what)
{
    throw SoundException(SoundException::kSystem, code, 0, file.string() + ": " + what);
}

std::vector<std::int32_t> readSegments(const std::filesystem::path& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        damaged(SoundException::kOpenFailed, file, in.errorString().toStdString());
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        damaged(SoundException::kOpenFailed, file, in.errorString().toStdString());
    // The exact size is what keeps entryAt() inside the bytes, as it checks no index itself.
    if (static_cast<std::size_t>(bytes.size()) != kEntries * kEntrySize)
        damaged(SoundException::kWrongSize, file,
                std::to_string(bytes.size()) + " bytes where the table has " + std::to_string(kEntries * kEntrySize));

    std::vector<std::int32_t> segments(kEntries - 1);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        segments[i] = entryAt(bytes, i);
        // Equal neighbours are allowed: an aya of several sections repeats its value once for
        // each.
        if (!isAya(segments[i]) || (i > 0 && segments[i] < segments[i - 1]))
            damaged(SoundException::kLoadFailed, file,
                    "id " + std::to_string(i + 1) + " holds " + std::to_string(segments[i]) +
                        ", not an aya at or after the one before");
    }
    if (entryAt(bytes, kEntries - 1) != segments.back())
        damaged(SoundException::kLoadFailed, file, "the trailing entry is not a copy of the last");
    return segments;
}

[[noreturn]] void noSuchId()
{
    throw SoundException(SoundException::kArgument, SoundException::kBadId);
}

} // namespace

// Either reader may throw, and then no object exists. The stops all start false, since make_unique
// value-initialises the array.
TableReader::TableReader(const std::filesystem::path& dataFolder)
    : m_segments(readSegments(dataFolder / kFileName)), m_letters(readSectionLetters(dataFolder / kSectionLettersFile)),
      m_readerStops(std::make_unique<std::atomic<bool>[]>(kLastId))
{
}

long TableReader::GetId(int sura, int aya) const
{
    if (sura < 1 || sura > kSuras)
        throw SoundException(SoundException::kArgument, SoundException::kBadSura);
    if (!isPlace(sura, aya))
        noSuchId();
    const std::int32_t value = sura * 1000 + aya;
    // Finds the first of equal entries, so the id is that of the aya's first section: with 1001,
    // 1001, 1002, aya 1:2 is id 3.
    const auto at = std::lower_bound(m_segments.begin(), m_segments.end(), value);
    if (at == m_segments.end() || *at != value)
        noSuchId();
    return static_cast<long>(at - m_segments.begin()) + 1;
}

std::optional<TableReader::IdRange> TableReader::GetIdRange(int sura, int firstAya, int lastAya) const
{
    if (!isPlace(sura, firstAya) || !isPlace(sura, lastAya))
        return std::nullopt;
    // The entries never decrease: an aya's ids are one run.
    const auto first = std::equal_range(m_segments.begin(), m_segments.end(), sura * 1000 + firstAya);
    const auto last = std::equal_range(m_segments.begin(), m_segments.end(), sura * 1000 + lastAya);
    if (first.first == first.second || last.first == last.second)
        return std::nullopt;
    // `second` points one past the run, so its offset is already the last id, counted from 1. With
    // 1001, 1001, 1002, ayas 1 to 2 give ids 1 to 3.
    return IdRange{static_cast<long>(first.first - m_segments.begin()) + 1,
                   static_cast<long>(last.second - m_segments.begin())};
}

int TableReader::GetSuraNumber(long id) const
{
    return segment(id) / 1000;
}

short TableReader::GetAyaNumber(long id) const
{
    return static_cast<short>(segment(id) % 1000);
}

bool TableReader::DidReaderStop(long id) const
{
    const std::int32_t value = segment(id);
    // The end of an aya counts as a stop whatever its flag says. Testing kLastId first keeps
    // segment() from being asked for an id past the end, which would throw.
    return id == kLastId || segment(id + 1) != value || m_readerStops[static_cast<std::size_t>(id - 1)].load(std::memory_order_relaxed);
}

void TableReader::SetReaderStop(long id, bool stops) const
{
    // Called only for its range check, which throws before the array is touched.
    segment(id);
    m_readerStops[static_cast<std::size_t>(id - 1)].store(stops, std::memory_order_relaxed);
}

void TableReader::ClearReaderStops() const
{
    // Flags are cleared one by one, so another thread may see some cleared and others not yet.
    for (long id = 1; id <= kLastId; ++id)
        m_readerStops[static_cast<std::size_t>(id - 1)].store(false, std::memory_order_relaxed);
}

int TableReader::GetLetterCount(long id) const
{
    segment(id);
    // The counts may be absent, and when present they stop one short of the last id; both cases
    // give 0.
    return static_cast<std::size_t>(id) <= m_letters.size() ? m_letters[static_cast<std::size_t>(id - 1)] : 0;
}

std::int32_t TableReader::segment(long id) const
{
    // The range check that the id lookups here share; a bad id throws instead of indexing outside
    // the table.
    if (id < 1 || id > kLastId)
        noSuchId();
    return m_segments[static_cast<std::size_t>(id - 1)];
}
