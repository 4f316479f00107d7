// The tafseer files the build compiled: every aya of every file has its
// text under the title its kind gives it.

#include "TafseerFixture.h"

#include "tafseer/TafseerCatalogue.h"
#include "tafseer/TafseerReader.h"

#include <gtest/gtest.h>

namespace {

const QString kData = QStringLiteral(QINDAR_DATA_DIR);

TEST(CompiledTafseer, TheCatalogueOffersEveryTranslationEnglishFirst)
{
    // Slots, names and files come from the catalogue in the data folder, and problem() is empty
    // when the lines were read without complaint.
    const TafseerCatalogue catalogue(kData);
    EXPECT_TRUE(catalogue.problem().isEmpty()) << catalogue.problem().toStdString();
    // ASSERT stops the test here on a wrong count, because front() on an empty list would be
    // undefined.
    ASSERT_EQ(catalogue.entries().size(), 11u);
    const TafseerEntry& english = catalogue.entries().front();
    EXPECT_EQ(english.slot, 2);
    EXPECT_EQ(english.file, QStringLiteral("translation en.bin"));
    EXPECT_TRUE(english.leftToRight);
    EXPECT_TRUE(english.description.contains(QStringLiteral("Saheeh International")));
}

TEST(CompiledTafseer, EveryAyaOfEveryFileHasItsTextAndTitle)
{
    const TafseerCatalogue catalogue(kData);
    // The Qur'an text is put in by hand with kind 0, and the catalogue's entries follow with their
    // own kinds, so one loop checks them alike.
    std::vector<std::pair<QString, int>> files = {{catalogue.path(QStringLiteral("Quran output.bin")), 0}};
    for (const TafseerEntry& e : catalogue.entries())
        files.emplace_back(catalogue.path(e), e.kind);
    for (const auto& [path, kind] : files) {
        SCOPED_TRACE(path.toStdString());
        CTafseerReader reader(compiledTables());
        ASSERT_EQ(reader.Open(path, kind), 1) << reader.lastError().toStdString();
        // GetIntroduction gives an optional, so it is tested for a value before the next line
        // looks into it.
        ASSERT_TRUE(reader.GetIntroduction());
        EXPECT_FALSE(reader.GetIntroduction()->isEmpty());
        for (int s = 1; s <= 114; ++s) {
            const std::optional<QString> header = reader.GetSuraHeader(s);
            ASSERT_TRUE(header) << reader.lastError().toStdString();
            // Suras count from 1 in the reader but from 0 in the tables, hence s - 1 here and in
            // suraName.
            const int ayas = compiledTables().suraRecord(s - 1).ayas;
            for (int a = 1; a <= ayas; ++a) {
                int first = 0;
                int last = 0;
                const std::optional<QString> text = reader.GetAyaText(s, a, first, last, false);
                ASSERT_TRUE(text) << s << ":" << a << " " << reader.lastError().toStdString();
                // The header still ends in a carriage return after the reader cut its line feed,
                // so chopped(1) takes that off: "Al-Baqarah (The Cow)\r" gives "Sura Al-Baqarah
                // (The Cow), Aya 255".
                const QString title = kind == CTafseerReader::kEnglish
                                          ? QStringLiteral("Sura %1, Aya %2").arg(header->chopped(1)).arg(a)
                                          : QStringLiteral("تفسير سورة %1، آية %2").arg(compiledTables().suraName(s - 1)).arg(a);
                ASSERT_TRUE(text->startsWith(title + "\r\n")) << s << ":" << a;
                // The 2 is the CR LF after the title, so a title with nothing under it fails.
                ASSERT_GT(text->size(), title.size() + 2) << s << ":" << a;
                // The range must be the aya alone: none of these files may join several ayas in a
                // group, as the fixture's file does for 2:6 and 2:7.
                ASSERT_EQ(std::pair(first, last), std::pair(a, a));
            }
        }
    }
}

TEST(CompiledTafseer, KnownTexts)
{
    // One reader opens three files in turn, so its encoding and texts must follow the file opened
    // last.
    CTafseerReader reader(compiledTables());
    ASSERT_EQ(reader.Open(kData + "/Quran output.bin", 0), 1);
    int first = 0;
    int last = 0;
    // The last argument, true, asks for the text alone; the calls with false get the title line in
    // front.
    EXPECT_EQ(reader.GetAyaText(112, 1, first, last, true), QStringLiteral("قُلْ هُوَ اللّ\u064Eهُ أَحَدٌ"));
    EXPECT_EQ(reader.GetSuraHeader(2), QStringLiteral("البقرة\r"));
    ASSERT_EQ(reader.Open(kData + "/translation en.bin", CTafseerReader::kEnglish), 1);
    EXPECT_FALSE(reader.utf8());
    EXPECT_EQ(reader.GetAyaText(1, 1, first, last, false),
              QStringLiteral("Sura Al-Fatihah (The Opener), Aya 1\r\nIn the name of Allah, the Entirely Merciful, the Especially Merciful"));
    ASSERT_EQ(reader.Open(kData + "/translation ru.bin", CTafseerReader::kEnglish), 1);
    // The same reader answered false for the English file just before, so the encoding is taken
    // anew at Open.
    EXPECT_TRUE(reader.utf8());
    EXPECT_TRUE(reader.GetAyaText(1, 1, first, last, true)->startsWith(QStringLiteral("Во имя Аллаха")));
}

} // namespace
