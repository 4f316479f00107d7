/*
 * Makes small tafseer files for the tests. A description is built in memory, which a test may
 * change, then the writer turns it into bytes, and a TafseerFile puts them into a temporary folder
 * of its own. Damaged files skip the writer: their bytes go straight to the second constructor.
 * The aya counts come from one set of tables shared by the whole test program.
 */
#include "TafseerFixture.h"

#include "writers/FileWriter.h"

#include <QFile>

#include <string>

// The tables are built at the first call and live until the program ends, so readers may keep the
// reference.
const QuranTables& compiledTables()
{
    static const QuranTables tables;
    return tables;
}

writers::TafseerOut fixtureTafseer()
{
    writers::TafseerOut out;
    out.introduction = "An introduction\r\nin two lines";
    for (int s = 1; s <= 114; ++s) {
        writers::TafseerSuraOut sura;
        sura.header = "Sura " + std::to_string(s) + "\r\n";
        sura.ayaCount = compiledTables().suraRecord(s - 1).ayas;
        for (int a = 1; a <= sura.ayaCount; ++a) {
            // Aya 6 of sura 2 gets the group 6-7 with the text "2:6".
            const int last = s == 2 && a == 6 ? 7 : a;
            sura.groups.push_back({a, last, std::to_string(s) + ":" + std::to_string(a)});
            // Moves the loop past the group: after 6-7 the next aya is 8, so 7 gets no group of
            // its own.
            a = last;
        }
        out.suras.push_back(std::move(sura));
    }
    return out;
}

TafseerFile::TafseerFile(const writers::TafseerOut& tafseer, const char* name)
    : TafseerFile(writers::tafseerFile(tafseer), name)
{
}

// m_dir is declared before m_path, so the folder exists when the path is built from it. The folder
// and the file go away with the object.
TafseerFile::TafseerFile(const std::vector<std::uint8_t>& bytes, const char* name)
    : m_path(m_dir.path() + "/" + name)
{
    writers::writeFile(m_path.toStdString(), bytes);
}

std::vector<std::uint8_t> TafseerFile::bytes() const
{
    QFile file(m_path);
    file.open(QIODevice::ReadOnly);
    const QByteArray all = file.readAll();
    return {all.begin(), all.end()};
}
