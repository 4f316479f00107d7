// The table reader's checks of its file, on tables the project's writer
// makes.

#include "Thrown.h"

#include "voxline/TableReader.h"

#include "writers/FileWriter.h"
#include "writers/SectionLettersWriter.h"
#include "writers/StructureTableWriters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// 93 one-segment ayas to a sura.
std::vector<std::int32_t> segments()
{
    std::vector<std::int32_t> s;
    // An entry is 1000 times the sura plus the aya, and index 0 belongs to id 1. Index 93 gives
    // 2001, the first aya of sura 2; the last index, 10595, gives 114087.
    for (int id = 0; id < TableReader::kLastId; ++id)
        s.push_back(1000 * (1 + id / 93) + id % 93 + 1);
    return s;
}

// A table file under the name the reader looks for, in a temporary folder that lasts as long as
// the object. It must therefore outlive the construction of a reader on its folder.
class TableFile {
public:
    // Takes the bytes as they are, so a test can write a damaged table; the other constructor
    // passes entries through the project's writer first.
    explicit TableFile(std::vector<std::uint8_t> bytes) { writers::writeFile(path(), bytes); }
    explicit TableFile(const std::vector<std::int32_t>& entries) : TableFile(writers::writeRecitationTable(entries)) {}

    std::string folder() const { return m_dir.path().toStdString(); }
    std::string path() const { return m_dir.filePath(TableReader::kFileName).toStdString(); }

private:
    QTemporaryDir m_dir;
};

TEST(TableFile, ReadsWhatTheWriterWrote)
{
    const TableFile file(segments());
    const TableReader reader(file.folder());
    EXPECT_EQ(reader.GetId(1, 93), 93);
    EXPECT_EQ(reader.GetSuraNumber(94), 2);
    // Comes to 87, as the last sura is not filled up to 93 ayas.
    EXPECT_EQ(reader.GetAyaNumber(TableReader::kLastId), (TableReader::kLastId - 1) % 93 + 1);
    EXPECT_EQ(reader.GetIdRange(2, 1, 93), (TableReader::IdRange{94, 186}));
}

TEST(TableFile, AMissingFileIsNamed)
{
    const QTemporaryDir dir;
    const std::string path = dir.filePath(TableReader::kFileName).toStdString();
    // The folder exists but is empty, so it is the file and not the folder that is missing.
    const SoundException e = thrownBy([&] { TableReader reader(dir.path().toStdString()); });
    EXPECT_EQ(e.GetKind(), SoundException::kSystem);
    EXPECT_EQ(e.GetCode(), SoundException::kOpenFailed);
    EXPECT_NE(e.ToString().find(path), std::string::npos) << e.ToString();
}

TEST(TableFile, DamagedFilesAreNamedAndRefused)
{
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        int code;
    };
    // Overwrites one four-byte entry, lowest byte first: 114001 becomes 51 BD 01 00 in
    // hexadecimal. The index counts from 0, so 10596 is the trailing entry after those of
    // segments().
    auto entry = [](std::vector<std::uint8_t>& b, std::size_t index, std::int32_t value) {
        for (int k = 0; k < 4; ++k)
            b[index * 4 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * k));
    };
    // Each damage is meant to meet one check only. Aya 0 goes into the first entry, which has none
    // before it to be out of order with. The sura past the last is written into both final
    // entries, so that they still agree with each other. Index 500 held 6036, so 1001 there breaks
    // the order.
    const Case cases[] = {
        {"empty", [](std::vector<std::uint8_t>& b) { b.clear(); }, SoundException::kWrongSize},
        {"a byte short", [](std::vector<std::uint8_t>& b) { b.pop_back(); }, SoundException::kWrongSize},
        {"an entry more", [](std::vector<std::uint8_t>& b) { b.insert(b.end(), 4, 0); }, SoundException::kWrongSize},
        {"no trailing entry", [](std::vector<std::uint8_t>& b) { b.resize(b.size() - 4); }, SoundException::kWrongSize},
        {"a trailing entry unlike the last", [&](std::vector<std::uint8_t>& b) { entry(b, 10596, 114001); },
         SoundException::kLoadFailed},
        {"an entry before the one before it", [&](std::vector<std::uint8_t>& b) { entry(b, 500, 1001); },
         SoundException::kLoadFailed},
        {"an aya 0", [&](std::vector<std::uint8_t>& b) { entry(b, 0, 1000); }, SoundException::kLoadFailed},
        {"a sura past the last", [&](std::vector<std::uint8_t>& b) {
             entry(b, 10595, 115001);
             entry(b, 10596, 115001);
         },
         SoundException::kLoadFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages a fresh copy, so no damage carries over to the next.
        std::vector<std::uint8_t> bytes = writers::writeRecitationTable(segments());
        c.damage(bytes);
        const TableFile file(bytes);
        const SoundException e = thrownBy([&] { TableReader reader(file.folder()); });
        EXPECT_EQ(e.GetKind(), SoundException::kSystem);
        EXPECT_EQ(e.GetCode(), c.code);
        EXPECT_NE(e.ToString().find(file.path()), std::string::npos) << e.ToString();
    }
}

TEST(TableFile, SectionLettersAreReadBesideTheTableAndNoneWhenAbsent)
{
    const TableFile file(segments());
    // The folder holds no letters file yet; that is no error, and the count is 0.
    EXPECT_EQ(TableReader(file.folder()).GetLetterCount(1), 0);

    std::vector<std::uint16_t> letters;
    // Values run from 1 to 300 and are never 0, so a count that was read cannot be mistaken for a
    // missing one. Id 2 gets 8 and id 4321 gets 241.
    for (std::size_t i = 0; i < writers::kLetteredSections; ++i)
        letters.push_back(static_cast<std::uint16_t>(i * 7 % 300 + 1));
    const std::string lettersFile = file.folder() + "/" + kSectionLettersFile;
    writers::writeFile(lettersFile, writers::writeSectionLetters(letters));
    // A new reader is needed, because the letters file is read during construction, as the throw
    // further down also shows.
    const TableReader reader(file.folder());
    for (const long id : {1L, 2L, 4321L, TableReader::kLastId - 1})
        EXPECT_EQ(reader.GetLetterCount(id), letters[static_cast<std::size_t>(id - 1)]) << "id " << id;
    EXPECT_EQ(reader.GetLetterCount(TableReader::kLastId), 0) << "the closing segment has no letters";

    std::vector<std::uint8_t> bytes = writers::writeSectionLetters(letters);
    // A letters file of the wrong size is refused, unlike one that is absent.
    bytes.pop_back();
    writers::writeFile(lettersFile, bytes);
    const SoundException e = thrownBy([&] { TableReader damaged(file.folder()); });
    EXPECT_EQ(e.GetCode(), SoundException::kWrongSize);
    EXPECT_NE(e.ToString().find(lettersFile), std::string::npos) << e.ToString();
}

} // namespace
