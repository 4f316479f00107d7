// Fonts installed for this process from memory: each is written to a
// temporary file, registered with the application font database, and
// unregistered and deleted again when its CPixkit goes.

#include "pixkit/FontPack.h"
#include "pixkit/Pixkit.h"
#include "pixkit/StoredBlock.h"

#include "TempFontFile.h"

#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QThread>

#include <fstream>
#include <utility>

using pixkit::detail::TempFontFile;

namespace {

// Together with the wait, a font that will not unregister holds removeAll up for about one second,
// 10 times 100 ms.
constexpr int kRemoveTries = 10;
constexpr unsigned long kRemoveWaitMs = 100;

// A short write counts as failure. The file closes on return, so its bytes are written out before
// the font database opens it.
bool writeFile(const QString& path, const char* data, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data, size) == size;
}

// Removing a file that does not exist does no harm, so this also cleans up after an install that
// wrote only one of the two.
void deleteFiles(std::uint32_t number)
{
    QFile::remove(TempFontFile::resourcePath(number));
    QFile::remove(TempFontFile::fontPath(number));
}

// Reads a little-endian integer whatever the byte order of the machine: bytes 2C 01 give 300. On a
// short read value is left as it was.
template <typename T>
bool readValue(std::ifstream& in, T& value)
{
    unsigned char bytes[sizeof(T)];
    if (!in.read(reinterpret_cast<char*>(bytes), sizeof(T)))
        return false;
    // Assembled unsigned, so the top byte never shifts into a sign bit; the cast at the end brings
    // negatives back, FF FF becoming -1.
    std::make_unsigned_t<T> v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        v = static_cast<decltype(v)>(v | static_cast<decltype(v)>(bytes[i]) << (8 * i));
    value = static_cast<T>(v);
    return true;
}

// The glyph count of a font file's "maxp" table; 0 when the file does not
// load as a font.
int glyphsOf(const ByteBlock& font)
{
    const QRawFont raw(QByteArray(reinterpret_cast<const char*>(font.data()), static_cast<qsizetype>(font.size())), 12);
    const QByteArray maxp = raw.isValid() ? raw.fontTable("maxp") : QByteArray();
    if (maxp.size() < 6)
        return 0;
    // The count is big-endian and follows the table's four-byte version, hence the minimum of six
    // bytes.
    return static_cast<unsigned char>(maxp[4]) << 8 | static_cast<unsigned char>(maxp[5]);
}

} // namespace

CPixkit::~CPixkit()
{
    removeAll();
}

CPixkit::CPixkit(CPixkit&& other) noexcept
{
    *this = std::move(other);
}

CPixkit& CPixkit::operator=(CPixkit&& other) noexcept
{
    if (this != &other) {
        // Its own fonts go first, since their slots are about to be overwritten. The
        // self-assignment test keeps this from removing the very fonts being moved.
        removeAll();
        std::copy(other.m_fonts, other.m_fonts + other.m_count, m_fonts);
        // Setting the other count to zero hands over ownership; otherwise both objects would
        // unregister the same fonts and delete the same files.
        m_count = std::exchange(other.m_count, std::int16_t{0});
        m_refused = std::exchange(other.m_refused, 0);
    }
    return *this;
}

std::vector<std::uint32_t> CPixkit::installedNumbers() const
{
    std::vector<std::uint32_t> numbers;
    for (int i = 0; i < m_count; ++i)
        numbers.push_back(m_fonts[i].number);
    return numbers;
}

std::vector<std::string> CPixkit::installedFamilies() const
{
    std::vector<std::string> families;
    for (int i = 0; i < m_count; ++i)
        for (const QString& family : QFontDatabase::applicationFontFamilies(m_fonts[i].fontId))
            families.push_back(family.toStdString());
    return families;
}

int CPixkit::removeStaleFonts()
{
    return TempFontFile::removeStale();
}

// Ignores case. Several installed fonts can share a family, so the largest count wins; 0 means
// none matched.
int CPixkit::glyphCount(const std::string& family) const
{
    const QString wanted = QString::fromStdString(family).toUpper();
    int most = 0;
    for (int i = 0; i < m_count; ++i)
        for (const QString& f : m_fonts[i].families)
            if (f.toUpper() == wanted)
                most = std::max(most, m_fonts[i].glyphs);
    return most;
}

void CPixkit::installFont(const ByteBlock& font)
{
    if (m_count >= kMaxFonts)
        return;
    // The font database takes some damaged fonts that then draw nothing.
    const int glyphs = glyphsOf(font);
    // No temporary file is created for a font without glyphs. Both failures end as an empty number
    // and are counted once.
    const std::optional<std::uint32_t> number = glyphs > 0 ? TempFontFile::create() : std::nullopt;
    if (!number) {
        ++m_refused;
        return;
    }
    const QString fontPath = TempFontFile::fontPath(*number);
    // The resource file holds just the font's file name, without its directory.
    const QByteArray fontName = QFile::encodeName(fontPath.section('/', -1));
    int id = -1;
    // Registration comes last and needs both files complete; otherwise id stays -1 and the files
    // are deleted again.
    if (writeFile(fontPath, reinterpret_cast<const char*>(font.data()), static_cast<qint64>(font.size()))
        && writeFile(TempFontFile::resourcePath(*number), fontName.constData(), fontName.size()))
        id = QFontDatabase::addApplicationFont(fontPath);
    if (id < 0) {
        deleteFiles(*number);
        ++m_refused;
        return;
    }
    m_fonts[m_count++] = Installed{*number, id, glyphs, QFontDatabase::applicationFontFamilies(id)};
}

void CPixkit::installStoredFont(ByteBlock block, std::uint8_t kind, std::uint8_t prefixLength)
{
    if (DecompressHandle(block, kind, prefixLength) == 0)
        installFont(block);
    else
        ++m_refused;
}

// True means the font table was found, even if every font in it was refused.
bool CPixkit::installFonts(const std::string& fileName, std::uint8_t kind, std::uint8_t prefixLength)
{
    std::ifstream in(fileName, std::ios::binary);
    char magic[4];
    if (!in || !in.read(magic, 4) || !std::equal(magic, magic + 4, fontpack::kMagic))
        return false;
    std::int32_t tableOffset = 0;
    std::int16_t count = 0;
    // Skips two bytes after the magic, so the table offset is read from byte 6.
    in.seekg(2, std::ios::cur);
    if (!readValue(in, tableOffset) || tableOffset < 0 || !in.seekg(tableOffset) || !readValue(in, count)
        || count <= 0)
        return false;

    struct Entry {
        std::int32_t size = 0;
        std::int32_t offset = 0;
    };
    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i) {
        Entry e;
        in.seekg(fontpack::kEntryNameSize, std::ios::cur);
        if (!readValue(in, e.size) || !readValue(in, e.offset)) {
            // With count 5 and a cut at i = 3, two fonts are counted as refused and the first
            // three go on.
            m_refused += count - i; // a table cut short: install what it holds
            break;
        }
        entries.push_back(e);
    }
    // A table cut short leaves the stream in a failed state, in which the seeks and reads below
    // would do nothing.
    in.clear();
    in.seekg(0, std::ios::end);
    // Kept as streamoff, the type in which offset and size are added below, so large 32-bit values
    // do not overflow before the comparison.
    const std::streamoff fileSize = in.tellg();
    for (const Entry& e : entries) {
        if (e.offset == 0)
            continue; // no font
        // Entries that point outside the file cannot hold a font.
        if (e.size <= 0 || e.offset < 0 || e.offset + std::streamoff{e.size} > fileSize) {
            ++m_refused;
            continue;
        }
        ByteBlock block(static_cast<std::size_t>(e.size));
        in.seekg(e.offset);
        in.read(reinterpret_cast<char*>(block.data()), e.size);
        installStoredFont(std::move(block), kind, prefixLength);
    }
    return true;
}

void CPixkit::removeAll()
{
    for (int i = 0; i < m_count; ++i) {
        const std::uint32_t number = m_fonts[i].number;
        // Some systems refuse to delete a read-only file.
        QFile::setPermissions(TempFontFile::resourcePath(number), QFile::ReadOwner | QFile::WriteOwner);
        for (int attempt = 0; attempt < kRemoveTries; ++attempt) {
            if (QFontDatabase::removeApplicationFont(m_fonts[i].fontId))
                break;
            QThread::msleep(kRemoveWaitMs);
        }
        // The files go only after the unregistering attempts, and go even if all of them failed.
        deleteFiles(number);
    }
    // Makes a second call do nothing, as when the destructor follows a move.
    m_count = 0;
}
