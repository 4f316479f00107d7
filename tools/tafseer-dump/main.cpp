// tafseer-dump: prints what the program's tafseer reader returns for an aya
// of a tafseer file, in UTF-8, titled by the kind that the catalogue of the
// file's folder gives it (else as an Arabic tafseer).
//   tafseer-dump FILE --sura S --aya A
// Exit 0 with the text; 1 with a message when the file is damaged or holds
// no such aya; 2 on a usage error.

#include "navigation/QuranTables.h"
#include "tafseer/TafseerCatalogue.h"
#include "tafseer/TafseerReader.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <iostream>
#include <optional>

namespace {

std::optional<int> number(const char* text)
{
    bool ok = false;
    const int n = QString::fromLocal8Bit(text).toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::optional<int> sura;
    std::optional<int> aya;
    bool usage = argc != 6;
    for (int i = 2; !usage && i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--sura")
            sura = number(argv[i + 1]);
        else if (flag == "--aya")
            aya = number(argv[i + 1]);
        else
            usage = true;
    }
    if (usage || !sura || !aya) {
        std::cerr << "usage: tafseer-dump FILE --sura S --aya A\n";
        return 2;
    }
    const QFileInfo path(QString::fromLocal8Bit(argv[1]));
    const TafseerCatalogue catalogue(path.absolutePath());
    int kind = CTafseerReader::kIbnKatheer;
    for (const TafseerEntry& e : catalogue.entries())
        if (e.file == path.fileName())
            kind = e.kind;
    const QuranTables tables;
    CTafseerReader reader(tables);
    int first = 0;
    int last = 0;
    std::optional<QString> text;
    if (reader.Open(path.filePath(), kind) == 1)
        text = reader.GetAyaText(*sura, *aya, first, last, false);
    if (!text) {
        std::cerr << "tafseer-dump: " << reader.lastError().toStdString() << "\n";
        return 1;
    }
    std::cout << text->toStdString() << "\n";
    return 0;
}
