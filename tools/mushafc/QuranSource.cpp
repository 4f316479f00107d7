/*
 * Loads the text, translations and division starts from installed npm packages and refuses data
 * that does not have the expected shape. readQuranText and readTranslation both go through
 * readSuras and differ in the file and the aya field they pass; readDivisionStarts picks number
 * lists out of a TypeScript source with regular expressions and has starts check and convert them.
 * What comes back has 114 suras and 6236 non-empty ayas, or strictly increasing 0-based starts, so
 * later code can index by flat aya number.
 */
#include "QuranSource.h"

#include "qalora/QdfRecords.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <regex>

namespace mushafc {

namespace {

const char* const kPackage = "node_modules/quran-json";
const char* const kTextFile = "node_modules/quran-json/dist/quran.json";
const char* const kListsFile = "node_modules/quran-meta/src/lists/HafsLists.ts";

QByteArray readWhole(const std::string& folder, const char* name)
{
    const QString path = QString::fromStdString(folder) + "/" + name;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SourceError(path.toStdString() + ": missing (run the build, which installs the sources)");
    return file.readAll();
}

// The numbers of `export const NAME ... = [ ... ]` in the lists file.
std::vector<int> numberList(const std::string& text, const std::string& name, const std::string& where)
{
    // The `[^=]*=` part steps over a type annotation such as `: number[]`, and the capture runs to
    // the first `]`, so a nested list would be cut short. The name goes into the pattern as it is
    // and must hold no regex characters.
    const std::regex list("export const " + name + "[^=]*=\\s*\\[([^\\]]*)\\]");
    std::smatch found;
    if (!std::regex_search(text, found, list))
        throw SourceError(where + ": no list " + name);
    std::vector<int> numbers;
    const std::string body = found[1];
    const std::regex number("[0-9]+");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), number); it != std::sregex_iterator(); ++it)
        numbers.push_back(std::stoi(it->str()));
    return numbers;
}

// quran-meta lists hold a leading 0, the 1-based first aya of each division
// and a closing 6237.
std::vector<int> starts(const std::string& text, const std::string& name, std::size_t count, const std::string& where)
{
    const std::vector<int> list = numberList(text, name, where);
    // The size is tested first, so front() and back() are not reached on an empty list. For the
    // 604 pages the list must have 606 entries.
    if (list.size() != count + 2 || list.front() != 0 || list.back() != qdf::kAyas + 1)
        throw SourceError(where + ": " + name + " has " + std::to_string(list.size()) + " entries, expected "
                          + std::to_string(count + 2));
    std::vector<int> result;
    for (std::size_t i = 1; i <= count; ++i) {
        // The increase must be strict: the tables find a division by binary search over these
        // starts, and a repeated start would leave a division without ayas.
        if (list[i] < 1 || list[i] > qdf::kAyas || (i > 1 && list[i] <= list[i - 1]))
            throw SourceError(where + ": " + name + " is not increasing at entry " + std::to_string(i));
        // From 1-based to 0-based: an entry of 8, the first aya of sura 2, becomes 7.
        result.push_back(list[i] - 1);
    }
    return result;
}

} // namespace

std::u32string fromUtf8(const std::string& text)
{
    // QString holds UTF-16; the conversion joins surrogate pairs, so the result has one element
    // per code point and can be indexed by character.
    const std::u32string s = QString::fromStdString(text).toStdU32String();
    return s;
}

std::string toUtf8(const std::u32string& text)
{
    return QString::fromStdU32String(text).toStdString();
}

namespace {

// The suras of a quran-json file, each aya's text taken from `field`.
std::vector<SourceSura> readSuras(const std::string& folder, const std::string& file, const char* field)
{
    const std::string where = folder + "/" + file;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(readWhole(folder, file.c_str()), &error);
    if (error.error != QJsonParseError::NoError)
        throw SourceError(where + ": " + error.errorString().toStdString());
    // array() is empty when the top level of the file is not an array, so the count below catches
    // that case too.
    const QJsonArray suras = doc.array();
    if (suras.size() != qdf::kSuras)
        throw SourceError(where + ": " + std::to_string(suras.size()) + " suras, expected 114");
    std::vector<SourceSura> result;
    int ayaTotal = 0;
    for (const QJsonValue& s : suras) {
        SourceSura sura;
        const QJsonObject object = s.toObject();
        sura.name = object.value("name").toString().toStdU32String();
        sura.transliteration = object.value("transliteration").toString().toStdU32String();
        sura.translation = object.value("translation").toString().toStdU32String();
        for (const QJsonValue& v : object.value("verses").toArray()) {
            // A missing or non-string field also reads as an empty string and is refused here,
            // whereas a missing sura name passes as empty.
            const QString text = v.toObject().value(field).toString();
            if (text.isEmpty())
                throw SourceError(where + ": an empty aya in sura " + std::to_string(result.size() + 1));
            sura.ayas.push_back(text.toStdU32String());
        }
        ayaTotal += static_cast<int>(sura.ayas.size());
        result.push_back(std::move(sura));
    }
    // Catches a sura whose "verses" is missing, since that reads as an empty array. Only the sum
    // is checked, not the aya count of each sura.
    if (ayaTotal != qdf::kAyas)
        throw SourceError(where + ": " + std::to_string(ayaTotal) + " ayas, expected 6236");
    return result;
}

} // namespace

std::vector<SourceSura> readQuranText(const std::string& folder)
{
    return readSuras(folder, kTextFile, "text");
}

std::vector<SourceSura> readTranslation(const std::string& folder, const std::string& language)
{
    // "fr" reads dist/quran_fr.json and its "translation" field; the transliteration file keeps
    // its aya texts under a field of its own name.
    return readSuras(folder, std::string(kPackage) + "/dist/quran_" + language + ".json",
                     language == "transliteration" ? "transliteration" : "translation");
}

std::string quranJsonFolder(const std::string& folder)
{
    return folder + "/" + kPackage;
}

DivisionStarts readDivisionStarts(const std::string& folder)
{
    const std::string where = folder + "/" + kListsFile;
    const std::string text = readWhole(folder, kListsFile).toStdString();
    // The values follow the field order of DivisionStarts. 240 quarters are 60 hizbs of four.
    return {starts(text, "PageList", qdf::kPages, where), starts(text, "JuzList", 30, where),
            starts(text, "HizbQuarterList", 240, where)};
}

} // namespace mushafc
