// fuzz-seeds OUT: writes the seed corpus of every fuzz target into OUT/NAME,
// made by the project's writers and taken from the compiled data folder.
// Each seed is a file the loader reads as it stands (a target that picks
// its file by the first byte gets that byte in front).

#include "support/DataFolder.h"

#include "writers/FontPackWriter.h"
#include "writers/QdfWriters.h"

#include "qalora/Qalora.h"

#include "pixkit/StoredBlock.h"

#include "shell/AppSettings.h"
#include "shell/SettingsStore.h"

#include "voxline/SectionTimings.h"
#include "voxline/TableReader.h"

#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// The compiled tables that the larger seeds keep to, so that the rest of
// the compiled folder still loads with them.
const fs::path kData = QINDAR_FUZZ_DATA;
// Compiled files above this size make slow seeds: the writers' small ones stand in.
constexpr std::uintmax_t kLargestCompiledSeed = 1 << 20;

Bytes readBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Corpus {
public:
    explicit Corpus(fs::path folder) : m_folder(std::move(folder)) {}

    void add(const std::string& target, const std::string& name, const Bytes& bytes)
    {
        fs::create_directories(m_folder / target);
        writers::writeFile((m_folder / target / name).string(), bytes);
    }
    // A seed for a target whose first byte picks the file.
    void addChoice(const std::string& target, const std::string& name, std::uint8_t choice, const Bytes& bytes)
    {
        Bytes chosen{choice};
        chosen.insert(chosen.end(), bytes.begin(), bytes.end());
        add(target, name, chosen);
    }
    // A compiled file, unless it is too large to be a seed.
    void addCompiled(const std::string& target, const std::string& file)
    {
        if (fs::file_size(kData / file) <= kLargestCompiledSeed)
            add(target, "compiled", readBytes(kData / file));
    }

private:
    fs::path m_folder;
};

Bytes stored(const Bytes& payload, std::uint8_t kind, std::uint8_t prefix)
{
    ByteBlock block{Bytes(payload)};
    CompressHandle(block, kind, prefix);
    return {block.bytes().begin(), block.bytes().end()};
}

const Bytes kArabic = {0xC8, 0xD3, 0xE3, ' ', 0xC7, 0xE1, 0xE1, 0xE5, ' ', 0xC7, 0xE1, 0xD1, 0xCD, 0xE3, 0xE4, '#', '1'};

void storedBlocks(Corpus& c)
{
    c.add("stored_block", "tafseer", stored(kArabic, storedkind::kTafseerKind, storedkind::kTafseerPrefix));
    c.add("stored_block", "empty font", stored({}, storedkind::kFontKind, storedkind::kFontPrefix));
    c.add("stored_block", "glossary", writers::writeGlossary(DataFolderSpec::standard().glossary));
    Bytes counting(600);
    for (std::size_t i = 0; i < counting.size(); ++i)
        counting[i] = static_cast<std::uint8_t>(i * 7);
    c.add("stored_block", "bytes", stored(counting, storedkind::kGlossaryKind, 3));
}

void fontPacks(Corpus& c)
{
    const Bytes font = readBytes(QINDAR_AMIRI_QURAN);
    c.add("font_pack", "two entries", writers::writeFontPack({{"Start of a font", Bytes(font.begin(), font.begin() + 2048)},
                                                              {"Text", kArabic}}));
    c.add("font_pack", "other kind", writers::writeFontPack({{"Text", kArabic}}, storedkind::kTafseerKind, 0));
}

void glossaries(Corpus& c)
{
    ByteBlock block{writers::writeGlossary(DataFolderSpec::standard().glossary)};
    DecompressHandle(block, storedkind::kGlossaryKind, storedkind::kGlossaryPrefix);
    c.add("glossary", "writer", {block.bytes().begin(), block.bytes().end()});
}

// A resource file of the writer that the compiled page file can load with:
// the compiled font names, colours and formats, as many pictures (small
// ones) and a footer.
Bytes compatibleResources(const DataFolderSpec& small)
{
    writers::ResourcesOut r;
    for (const FontList_& f : Qalora::sm_FontList)
        r.fonts.push_back({f.name, {}});
    r.images.assign(Qalora::sm_Images.size(), small.resources.images.front());
    for (const std::uint32_t colour : Qalora::sm_Colors)
        r.colours.push_back({static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
                             static_cast<std::uint8_t>(colour >> 16)});
    r.formats = Qalora::sm_QDFFormatRes;
    r.footers = small.resources.footers;
    return writers::writeResources(r);
}

// The data files of the page engine: the compiled ones that are small
// enough, and those of the writers' small folder.
void engineFiles(Corpus& c)
{
    const DataFolderSpec small = DataFolderSpec::standard(3);
    QTemporaryDir dir;
    writers::writeDataFolder(small, dir.path().toStdString());
    const std::pair<const char*, const char*> files[] = {
        {"qdf_pages", "Pages.qdf"},   {"main_table", "Main.tbl"}, {"aya_table", "Iya.tbl"},
        {"page_ids", "PgId.tbl"},     {"hit_table", "HitTest.tbl"}, {"mark_bar", "Tmb.tbl"},
        {"word_marks", "marks table.bin"},
    };
    for (const auto& [target, file] : files) {
        c.addCompiled(target, file);
        c.add(target, "writer", readBytes(fs::path(dir.path().toStdString()) / file));
    }
    const Qalora engine(false, kData.string());
    c.add("qdf_resources", "writer", compatibleResources(small));
}

void structureTables(Corpus& c)
{
    const char* const tables[] = {kSuraTableFile, kPageTableFile, kJuzTableFile, kQuarterTableFile};
    for (std::uint8_t i = 0; i < std::size(tables); ++i)
        c.addChoice("structure_tables", tables[i], i, readBytes(kData / tables[i]));
}

void recitationTables(Corpus& c)
{
    c.addChoice("recitation_table", "segments", 0, readBytes(kData / kRecitationTableFile));
    c.addChoice("recitation_table", "letters", 1, readBytes(kData / kSectionLettersFile));
}

// Times for the first ayas of suras 1 and 2, one section per recitation id
// of the compiled table, with the pauses and confidence the finder writes.
TimingTable timings()
{
    const TableReader table(kData);
    TimingTable t;
    for (const auto& [sura, ayas] : {std::pair{1, 7}, std::pair{2, 5}})
        for (int aya = 1; aya <= ayas; ++aya) {
            const auto ids = table.GetIdRange(sura, aya, aya);
            AyaTimes& times = t[{sura, aya}];
            for (long id = ids->first; id <= ids->last; ++id) {
                const int start = static_cast<int>(id - ids->first) * 1500;
                times.sections.push_back({start, start + 1200});
                if (id > ids->first)
                    times.pausesMs.push_back(aya % 2 == 0 ? 300 : 100);
            }
            times.confidence = aya % 3 == 0 ? 1.0 : 0.75;
        }
    return t;
}

void timingFiles(Corpus& c)
{
    QTemporaryDir dir;
    const fs::path file = fs::path(dir.path().toStdString()) / kTimingFileName;
    writeTimingFile(file, timings());
    const Bytes bytes = readBytes(file);
    c.add("timing_file", "written", bytes);
    c.addChoice("reciter_timings", "own", 0, bytes);
    c.addChoice("reciter_timings", "cache", 1, bytes);
}

// The store file that saving a record writes.
Bytes savedStore(const shell::Settings& record)
{
    QTemporaryDir home;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    shell::AppSettings settings;
    settings.SaveSettings(record);
    return readBytes(QSettings(shell::SettingsStore::kOrganisation, shell::SettingsStore::kApplication)
                         .fileName()
                         .toStdString());
}

void settingsFiles(Corpus& c)
{
    c.add("settings", "defaults", savedStore(shell::defaultSettings()));
    shell::Settings marked = shell::defaultSettings();
    marked.marksBarMode = 2;
    marked.textColour = shell::kTextColours[2];
    marked.readerId = 502;
    marked.bookmarks[shell::kQuranBookmarks].count = 3;
    marked.bookmarks[shell::kQuranBookmarks].values = {65536 + 2, 5, 113 * 65536 + 6};
    c.add("settings", "bookmarks", savedStore(marked));
}

// The compiled tafseer files that tafseerc wrote with our writer: the plain
// Qur'an text in code page 1256 and a translation in it, read as the
// Arabic and the English kinds.
void tafseerFiles(Corpus& c)
{
    c.addChoice("tafseer_file", "quran output", 0, readBytes(kData / "Quran output.bin"));
    c.addChoice("tafseer_file", "transliteration", 2, readBytes(kData / "transliteration en.bin"));
}

// The books that bookc compiled with our writer.
void books(Corpus& c)
{
    c.add("book", "sample", readBytes(kData / "books" / "sample.sdf"));
    c.add("book", "tahfeez", readBytes(kData / "books" / "Tahfeez Book.sdf"));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz-seeds OUT\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Corpus corpus{fs::path(argv[1])};
    const std::function<void(Corpus&)> makers[] = {storedBlocks, fontPacks, glossaries, engineFiles,
                                                   structureTables, recitationTables, timingFiles, settingsFiles,
                                                   tafseerFiles, books};
    try {
        for (const auto& make : makers)
            make(corpus);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz-seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
