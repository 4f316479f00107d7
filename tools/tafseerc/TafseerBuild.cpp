/*
 * Turns the quran-json sources into the files of one output folder. buildTafseerFiles drives the
 * run: it reads the package's README and licence once, writes the plain Qur'an text, then takes
 * the rows of translations() one by one through readTranslation, attribution and oneTextAnAya to a
 * file. The same loop gathers the catalogue entries and the notice lines, so both are written
 * last, when the files they name exist. A missing or malformed source ends the run with an
 * exception, and files written before it stay on disk.
 */
#include "TafseerBuild.h"

#include "PlainQuranText.h"

#include "qalora/CodePage1256.h"
#include "writers/FileWriter.h"
#include "writers/TafseerCatalogueWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <regex>

namespace tafseerc {

namespace {

using mushafc::SourceError;
using mushafc::SourceSura;

// Reads the bytes as they stand, without text mode, so line ends reach the callers unchanged;
// attribution() therefore stops at either \r or \n.
std::string readText(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw SourceError(path + ": missing (run the build, which installs the sources)");
    return file.readAll().toStdString();
}

void write(const std::string& path, const std::string& text)
{
    writers::writeFile(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// The package's licence as its package.json names it and as its licence
// file is headed.
std::string terms(const std::string& package)
{
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(readText(package + "/package.json"))).object();
    const std::string name = json.value("license").toString().toStdString();
    const std::string licence = readText(package + "/LICENSE.txt");
    // Without a line break find() gives npos and the whole file counts as the heading; an empty
    // file or an empty first line gives an empty heading, which is refused below.
    const std::string heading = licence.substr(0, licence.find('\n'));
    if (name.empty() || heading.empty())
        throw SourceError(package + ": no licence in package.json or LICENSE.txt");
    return "quran-json " + json.value("version").toString().toStdString() + ", package.json licence " + name +
           ", LICENSE.txt: " + heading;
}

// A text of ours or of the package's README in code page 1256.
std::string codePageText(const std::string& utf8)
{
    // All or nothing: one character outside the code page refuses the whole text, whereas
    // plainQuranText drops such characters one at a time.
    std::optional<std::string> bytes = encodeCodePage1256(mushafc::fromUtf8(utf8));
    if (!bytes)
        throw SourceError("a text that code page 1256 cannot hold: " + utf8);
    return *bytes;
}

std::string header(const SourceSura& s)
{
    return mushafc::toUtf8(s.transliteration) + " (" + mushafc::toUtf8(s.translation) + ")\r\n";
}

} // namespace

const std::vector<Translation>& translations()
{
    // The order of the rows is data: buildTafseerFiles numbers them from slot 2, so "en" gets 2
    // and "transliteration" 12. A row put in between shifts the slot of those after it.
    static const std::vector<Translation> list = {
        {"en", "translation en.bin", "صحيح إنترناشونال (إنكليزي)", true, "The English translation"},
        {"fr", "translation fr.bin", "محمد حميد الله (فرنسي)", true, "The French translation"},
        {"es", "translation es.bin", "محمد عيسى غارسيا (إسباني)", true, "The Spanish translation"},
        {"id", "translation id.bin", "وزارة الشؤون الدينية (إندونيسي)", true, "The Indonesian translation"},
        {"tr", "translation tr.bin", "رئاسة الشؤون الدينية (تركي)", true, "The Turkish translation"},
        {"sv", "translation sv.bin", "كنوت برنستروم (سويدي)", true, "The Swedish translation"},
        {"ru", "translation ru.bin", "إلمير كولييف (روسي)", true, "The Russian translation"},
        {"bn", "translation bn.bin", "محيي الدين خان (بنغالي)", true, "The Bengali translation"},
        {"zh", "translation zh.bin", "محمد مكين (صيني)", true, "The Chinese translation"},
        {"ur", "translation ur.bin", "أبو الأعلى المودودي (أردو)", false, "The Urdu translation"},
        {"transliteration", "transliteration en.bin", "النطق بالحروف اللاتينية", true, "The English transliteration"},
    };
    return list;
}

std::string attribution(const std::string& readme, const std::string& readmeLine)
{
    // The bullet before and the space after make the search match the whole phrase: "The English
    // translation" does not stop at a line that goes on with "translations". The first match wins.
    const std::size_t at = readme.find("* " + readmeLine + " ");
    if (at == std::string::npos)
        throw SourceError("quran-json README.md: no line on " + readmeLine);
    const std::size_t end = readme.find_first_of("\r\n", at);
    // Leaves out the two characters of the bullet and stops before the line end. With the bullet
    // at 100 and the line end at 150, it takes 48 characters from 102; on a last line without an
    // end it takes the rest.
    const std::string line = readme.substr(at + 2, end == std::string::npos ? std::string::npos : end - at - 2);
    // Rewrites Markdown links, so that "[text](address)" becomes "text (address)".
    return std::regex_replace(line, std::regex(R"(\[([^\]]*)\]\(([^)]*)\))"), "$1 ($2)");
}

writers::TafseerOut oneTextAnAya(std::string introduction, const std::vector<std::string>& headers,
                                 const std::vector<SourceSura>& suras)
{
    writers::TafseerOut out;
    out.introduction = std::move(introduction);
    for (std::size_t s = 0; s < suras.size(); ++s) {
        writers::TafseerSuraOut sura;
        // `headers` must run parallel to `suras`, with at least as many items, since the index is
        // not checked.
        sura.header = headers[s];
        sura.ayaCount = static_cast<int>(suras[s].ayas.size());
        // Ayas count from 1 and the vector from 0. Each group covers a single aya, so its first
        // and last number are the same.
        for (int a = 1; a <= sura.ayaCount; ++a)
            sura.groups.push_back({a, a, mushafc::toUtf8(suras[s].ayas[static_cast<std::size_t>(a - 1)])});
        out.suras.push_back(std::move(sura));
    }
    // Code page 1256 when every text fits it.
    auto inCodePage = [](std::string& text) {
        if (std::optional<std::string> bytes = encodeCodePage1256(mushafc::fromUtf8(text))) {
            text = std::move(*bytes);
            return true;
        }
        return false;
    };
    // The trial conversion works on a copy, because it overwrites texts as it goes. After the
    // first text that does not fit, `fits` short-circuits the rest and the half-converted copy is
    // thrown away, while `out` still holds everything in UTF-8.
    writers::TafseerOut encoded = out;
    bool fits = inCodePage(encoded.introduction);
    for (writers::TafseerSuraOut& sura : encoded.suras) {
        fits = fits && inCodePage(sura.header);
        for (writers::TafseerGroup& g : sura.groups)
            fits = fits && inCodePage(g.text);
    }
    if (fits)
        return encoded;
    // One flag covers the file, so a single character outside the code page, even in the
    // introduction or a sura header, puts all its texts in UTF-8.
    out.utf8 = true;
    return out;
}

void buildTafseerFiles(const std::string& sources, const std::string& out)
{
    // mkpath also succeeds when the folder is already there, so a build can be repeated into the
    // same place.
    if (!QDir().mkpath(QString::fromStdString(out)))
        throw std::runtime_error(out + ": cannot be made");
    const std::string package = mushafc::quranJsonFolder(sources);
    const std::string readme = readText(package + "/README.md");
    const std::string licence = terms(package);

    // The plain Qur'an text, one aya a block, in code page 1256.
    const std::vector<SourceSura> quran = mushafc::readQuranText(sources);
    writers::TafseerOut text;
    // There is no UTF-8 fallback for this file: an attribution or licence line that does not fit
    // the code page throws here, before any file is written.
    text.introduction = codePageText("القرآن الكريم\r\n" + attribution(readme, "The Uthmani Quran text") + "\r\n" + licence);
    for (const SourceSura& s : quran) {
        writers::TafseerSuraOut sura;
        sura.header = plainQuranText(s.name) + "\r\n";
        sura.ayaCount = static_cast<int>(s.ayas.size());
        for (int a = 1; a <= sura.ayaCount; ++a)
            sura.groups.push_back({a, a, plainQuranText(s.ayas[static_cast<std::size_t>(a - 1)])});
        text.suras.push_back(std::move(sura));
    }
    writers::writeFile(out + "/" + kQuranTextFile, writers::tafseerFile(text));

    // The two Arabic tafseers have no open text: their slots wait for files
    // of their names.
    std::vector<writers::TafseerCatalogueEntry> catalogue = {
        {0, "tafseer Ibn Katheer.bin", 0, false, "ابن كثير", "Tafseer Ibn Katheer, Arabic"},
        {1, "tafseer jalalain.bin", 1, false, "الجلالين", "Tafseer al-Jalalain, Arabic"},
    };
    std::string notice = "The tafseer files of this folder were compiled by Qindar's tafseerc from the npm package\n"
                         "quran-json (" + licence + "):\n- " + kQuranTextFile + ": " +
                         attribution(readme, "The Uthmani Quran text") +
                         " Written in code page 1256 without the Uthmani signs that the code page lacks.\n";
    // Slots 0 and 1 are taken by the two Arabic tafseers above.
    int slot = 2;
    for (const Translation& t : translations()) {
        const std::vector<SourceSura> suras = mushafc::readTranslation(sources, t.language);
        const std::string credit = attribution(readme, t.readmeLine);
        std::vector<std::string> headers;
        for (const SourceSura& s : suras)
            headers.push_back(header(s));
        // The credit and licence open the file itself, so its terms travel with it even without
        // the notice.
        const writers::TafseerOut file = oneTextAnAya(credit + "\r\n" + licence, headers, suras);
        writers::writeFile(out + "/" + t.file, writers::tafseerFile(file));
        // A left-to-right translation titles its ayas with its own sura
        // names; a right-to-left one as the Arabic tafseers do.
        catalogue.push_back({slot++, t.file, t.leftToRight ? 2 : 0, t.leftToRight, t.name, credit});
        notice += std::string("- ") + t.file + ": " + credit + (file.utf8 ? " (UTF-8)\n" : "\n");
    }
    write(out + "/" + writers::kTafseerCatalogueFile, writers::tafseerCatalogue(catalogue));
    write(out + "/" + kNoticeFile, notice);
}

} // namespace tafseerc
