/*
 * Turns byte ranges of a tafseer file into text through two levels of offset tables. Open checks
 * the section table, whose entry 0 places the introduction and entries 1 to 114 the suras, counted
 * from the start of the file. GetSuraHeader loads one sura's aya table, whose offsets count from
 * that sura's section, and GetAyaText adds the two to find a block. ReadBlock does the reading and
 * decoding of blocks, and failures leave their message through fail. Open must succeed first;
 * GetAyaText loads the sura it needs by itself.
 */
#include "TafseerReader.h"

#include "navigation/QuranTables.h"

#include "pixkit/ByteBlock.h"
#include "pixkit/StoredBlock.h"
#include "qalora/CodePage1256.h"

#include <QtEndian>

#include <algorithm>

namespace {

constexpr int kSuras = 114;
constexpr int kSectionEntries = kSuras + 1;
constexpr qint64 kUtf8MarkSize = 4;
// A block is cut at a line feed among its last nine bytes.
constexpr qsizetype kCutReach = 9;

// Reads `count` little-endian 32-bit values; none when the file ends first.
std::optional<std::vector<std::int32_t>> readTable(QFile& file, int count)
{
    const QByteArray bytes = file.read(4 * static_cast<qint64>(count));
    if (bytes.size() != 4 * count)
        return std::nullopt;
    std::vector<std::int32_t> table(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        table[static_cast<std::size_t>(i)] = qFromLittleEndian<std::int32_t>(bytes.constData() + 4 * i);
    return table;
}

// The count is signed, so a stored value above 32767 reads as negative. Both callers refuse that,
// Open by its minimum of 115 and GetSuraHeader by the exact number it expects.
std::optional<int> readCount(QFile& file)
{
    const QByteArray bytes = file.read(2);
    if (bytes.size() != 2)
        return std::nullopt;
    return qFromLittleEndian<std::int16_t>(bytes.constData());
}

// Equal neighbours pass, which aya groups need, as their ayas share one offset. `count` must not
// exceed the table's size.
bool ascending(const std::vector<std::int32_t>& table, std::size_t count)
{
    return std::is_sorted(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(count));
}

// The text without the final line feed, or without the last line feed and
// what follows it when that line feed is among the eight bytes before the
// last byte.
QByteArray cutAtFinalLineFeed(QByteArray text)
{
    if (text.endsWith('\n')) {
        text.chop(1);
        return text;
    }
    if (text.size() < 2)
        return text;
    const qsizetype found = text.lastIndexOf('\n', text.size() - 2);
    // In a text of 20 bytes, a line feed at index 11 to 18 cuts the text there; one at index 10 or
    // before stays.
    if (found >= 0 && found >= text.size() - kCutReach)
        text.truncate(found);
    return text;
}

} // namespace

CTafseerReader::CTafseerReader(const QuranTables& tables) : m_tables(tables) {}

CTafseerReader::~CTafseerReader() = default;

void CTafseerReader::Reset()
{
    m_file.close();
    m_lastAya = m_firstAya = m_cachedAya = 0;
    m_loadedSura = 0;
    // Needed beside the zeroed aya numbers, which alone would look like a cached group holding aya
    // 0.
    m_groupCached = false;
    m_groupText.clear();
    m_suraHeader.clear();
    m_introduction.reset();
    m_ayaTable.clear();
    m_sectionTable.clear();
    m_utf8 = false;
}

std::optional<QString> CTafseerReader::fail(const QString& why)
{
    m_error = m_file.fileName() + QStringLiteral(": ") + why;
    return std::nullopt;
}

int CTafseerReader::Open(const QString& path, int kind)
{
    if (kind != kKeepKind)
        m_kind = kind;
    // Closes the former file, as QFile takes a new name only while closed. A failed Open thus
    // leaves no file open, not even the former one.
    Reset();
    m_error.clear();
    m_file.setFileName(path);
    auto failed = [this](const QString& why) {
        fail(why);
        m_file.close();
        m_sectionTable.clear();
        return -1;
    };
    if (!m_file.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("cannot be opened"));
    const std::optional<int> entries = readCount(m_file);
    if (!entries || *entries < kSectionEntries)
        return failed(QStringLiteral("the section table is too short"));
    std::optional<std::vector<std::int32_t>> table = readTable(m_file, *entries);
    if (!table)
        return failed(QStringLiteral("the file ends inside its section table"));
    const qint64 tableEnd = 2 + 4 * static_cast<qint64>(*entries);
    const std::vector<std::int32_t>& t = *table;
    // The order check and the two bounds together place all 115 offsets between the table's end
    // and the file's end. With 115 entries the table ends at 2 + 4 * 115 = 462, the least t[0] may
    // be.
    if (t[0] < tableEnd || !ascending(t, kSectionEntries) || t[kSectionEntries - 1] > m_file.size())
        return failed(QStringLiteral("the section table does not fit the file"));
    // The file stands just past the table here, so the mark is read without a seek. After a table
    // ending at 462, t[0] must be at least 466 to leave room for it; otherwise m_utf8 keeps the
    // false that Reset gave it.
    if (t[0] >= tableEnd + kUtf8MarkSize)
        m_utf8 = m_file.read(kUtf8MarkSize) == QByteArrayLiteral("UTF8");
    m_sectionTable = std::move(*table);
    return 1;
}

std::optional<QString> CTafseerReader::ReadBlock(qint64 at, qint64 length)
{
    // Two equal offsets give a length of 0, which counts as a missing block and not as an empty
    // text.
    if (length <= 0 || !m_file.seek(at))
        return fail(QStringLiteral("no block at offset %1").arg(at));
    const QByteArray stored = m_file.read(length);
    if (stored.size() != length)
        return fail(QStringLiteral("the block at offset %1 is cut short").arg(at));
    ++m_blocksRead;
    ByteBlock block(std::span(reinterpret_cast<const std::uint8_t*>(stored.constData()), stored.size()));
    if (DecompressHandle(block, storedkind::kTafseerKind, storedkind::kTafseerPrefix) != 0)
        return fail(QStringLiteral("the block at offset %1 does not decode").arg(at));
    // The cut is made on the bytes before decoding, which suits both encodings, as the byte of a
    // line feed is never part of another character in either.
    const QByteArray text =
        cutAtFinalLineFeed(QByteArray(reinterpret_cast<const char*>(block.data()), static_cast<qsizetype>(block.size())));
    if (m_utf8)
        return QString::fromUtf8(text);
    return QString::fromStdU16String(decodeCodePage1256(std::string_view(text.constData(), text.size())));
}

std::optional<QString> CTafseerReader::GetIntroduction()
{
    if (m_introduction)
        return m_introduction;
    if (m_sectionTable.empty())
        return fail(QStringLiteral("no tafseer file is open"));
    // A failed read leaves m_introduction empty, so the next call tries the file again.
    m_introduction = ReadBlock(m_sectionTable[0], m_sectionTable[1] - m_sectionTable[0]);
    return m_introduction;
}

std::optional<QString> CTafseerReader::GetSuraHeader(int sura)
{
    if (sura < 1 || sura > kSuras)
        return fail(QStringLiteral("there is no sura %1").arg(sura));
    if (sura == m_loadedSura)
        return m_suraHeader;
    if (m_sectionTable.empty())
        return fail(QStringLiteral("no tafseer file is open"));
    const qint64 start = m_sectionTable[static_cast<std::size_t>(sura)];
    const int ayas = m_tables.suraRecord(sura - 1).ayas;
    if (!m_file.seek(start))
        return fail(QStringLiteral("no section for sura %1").arg(sura));
    const std::optional<int> entries = readCount(m_file);
    // One entry for the header, one for each aya and one for the end of the last block: 7 ayas
    // need 9 entries, and the first block then starts no earlier than 2 + 4 * 9 = 38.
    if (!entries || *entries != ayas + 2)
        return fail(QStringLiteral("the aya table of sura %1 does not have %2 entries").arg(sura).arg(ayas + 2));
    std::optional<std::vector<std::int32_t>> table = readTable(m_file, *entries);
    if (!table || (*table)[0] < 2 + 4 * *entries || !ascending(*table, table->size()) ||
        start + table->back() > m_file.size())
        return fail(QStringLiteral("the aya table of sura %1 does not fit the file").arg(sura));
    const std::optional<QString> header = ReadBlock(start + (*table)[0], (*table)[1] - (*table)[0]);
    if (!header)
        return std::nullopt;
    // Members change only after the table and the header have both been read, so a failure leaves
    // the former sura usable. The cached group belongs to that former sura and must go with its
    // table.
    m_ayaTable = std::move(*table);
    m_loadedSura = sura;
    m_firstAya = m_lastAya = m_cachedAya = 0;
    m_groupCached = false;
    m_groupText.clear();
    m_suraHeader = *header;
    return m_suraHeader;
}

std::optional<QString> CTafseerReader::GetAyaText(int sura, int aya, int& first, int& last, bool textOnly)
{
    if (sura != m_loadedSura && !GetSuraHeader(sura))
        return std::nullopt;
    // Before any sura is loaded the table is empty and this is -2, so sura 0, which equals
    // m_loadedSura after Reset, is still refused for every aya.
    const int ayas = static_cast<int>(m_ayaTable.size()) - 2;
    if (aya < 0 || aya > ayas)
        return fail(QStringLiteral("sura %1 has no aya %2").arg(sura).arg(aya));
    if (!(m_groupCached && m_firstAya <= aya && aya <= m_lastAya)) {
        const std::int32_t start = m_ayaTable[static_cast<std::size_t>(aya)];
        std::size_t end = static_cast<std::size_t>(aya) + 1;
        // Ayas of a group share one offset, so the block ends at the next different one. With ayas
        // 2 to 4 at 500 and aya 5 at 640, asking for aya 3 reads 140 bytes and gives first 2 and
        // last 4.
        while (end < m_ayaTable.size() && m_ayaTable[end] == start)
            ++end;
        if (end == m_ayaTable.size())
            return fail(QStringLiteral("no text for aya %1 of sura %2").arg(aya).arg(sura));
        const std::optional<QString> text =
            ReadBlock(m_sectionTable[static_cast<std::size_t>(sura)] + start, m_ayaTable[end] - start);
        if (!text)
            return std::nullopt;
        m_groupText = *text;
        m_cachedAya = aya;
        m_firstAya = aya;
        while (m_firstAya - 1 >= 1 && m_ayaTable[static_cast<std::size_t>(m_firstAya - 1)] == start)
            --m_firstAya;
        m_lastAya = aya;
        while (m_lastAya + 1 <= ayas && m_ayaTable[static_cast<std::size_t>(m_lastAya + 1)] == start)
            ++m_lastAya;
        m_groupCached = true;
    }
    first = m_firstAya;
    last = m_lastAya;
    if (textOnly)
        return m_groupText;
    return title(sura, aya) + QStringLiteral("\r\n") + m_groupText;
}

// Relies on the group bounds GetAyaText has just set. A group gets the Arabic range title whatever
// the kind. For a single English aya the header loses its last character, such as the carriage
// return that cutAtFinalLineFeed leaves behind.
QString CTafseerReader::title(int sura, int aya) const
{
    const QString name = m_tables.suraName(sura - 1);
    if (m_firstAya != m_lastAya)
        return QStringLiteral("تفسير سورة %1 ، الآيات %2-%3")
            .arg(name, QString::number(m_firstAya), QString::number(m_lastAya));
    if (m_kind == kEnglish)
        return QStringLiteral("Sura %1, Aya %2").arg(m_suraHeader.chopped(m_suraHeader.isEmpty() ? 0 : 1), QString::number(aya));
    return QStringLiteral("تفسير سورة %1، آية %2").arg(name, QString::number(aya));
}
