// The tafseer reader on files written by the tafseer writer: groups and
// their titles, the cache, the cut at a final line feed, the encodings and
// the damaged files.

#include "TafseerFixture.h"

#include "tafseer/TafseerReader.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The range starts at -1, which is no aya, so a range that the reader left untouched shows in a
// comparison.
struct Read {
    std::optional<QString> text;
    int first = -1;
    int last = -1;
};

// Asks for one aya and keeps the text and the range that the reader gives through its references
// together.
Read ayaText(CTafseerReader& reader, int sura, int aya, bool textOnly = false)
{
    Read r;
    r.text = reader.GetAyaText(sura, aya, r.first, r.last, textOnly);
    return r;
}

TEST(TafseerReader, ReadsBackWhatTheWriterWrote)
{
    const TafseerFile file(fixtureTafseer());
    CTafseerReader reader(compiledTables());
    ASSERT_EQ(reader.Open(file.path(), CTafseerReader::kIbnKatheer), 1);
    EXPECT_EQ(reader.GetIntroduction(), QStringLiteral("An introduction\r\nin two lines"));
    // The header's final line feed is cut off.
    EXPECT_EQ(reader.GetSuraHeader(114), QStringLiteral("Sura 114\r"));
    // The last aya of the last sura, where an error in the offsets at the file's end would show.
    const Read last = ayaText(reader, 114, 6);
    EXPECT_EQ(last.text, QStringLiteral("تفسير سورة الناس، آية 6\r\n114:6"));
    EXPECT_EQ(std::pair(last.first, last.last), std::pair(6, 6));
    // With textOnly the title line is left out, and the bare text "1:1" remains.
    const Read first = ayaText(reader, 1, 1, true);
    EXPECT_EQ(first.text, QStringLiteral("1:1"));
}

TEST(TafseerReader, AnAyaOfAGroupGetsTheWholeGroupFromOneRead)
{
    const TafseerFile file(fixtureTafseer());
    CTafseerReader reader(compiledTables());
    ASSERT_EQ(reader.Open(file.path(), CTafseerReader::kJalalain), 1);
    const Read six = ayaText(reader, 2, 6);
    // The group's text is named for its first aya, hence "2:6" under a title for 6-7.
    EXPECT_EQ(six.text, QStringLiteral("تفسير سورة البقرة ، الآيات 6-7\r\n2:6"));
    EXPECT_EQ(std::pair(six.first, six.last), std::pair(6, 7));
    // The count is taken after the first read. Aya 7 must leave it as it is, which shows that its
    // text came from the cache.
    const std::size_t reads = reader.blocksRead();
    const Read seven = ayaText(reader, 2, 7);
    EXPECT_EQ(seven.text, six.text);
    EXPECT_EQ(std::pair(seven.first, seven.last), std::pair(6, 7));
    EXPECT_EQ(reader.blocksRead(), reads);
    // The neighbours are groups of one.
    EXPECT_EQ(ayaText(reader, 2, 8).first, 8);
    // Ayas 5 and 8 border the group; a range that ran one too far on either side would take one of
    // them in.
    EXPECT_EQ(ayaText(reader, 2, 5).last, 5);
}

TEST(TafseerReader, TextOnlyHasNoTitleWhetherReadOrCached)
{
    const TafseerFile file(fixtureTafseer());
    CTafseerReader reader(compiledTables());
    ASSERT_EQ(reader.Open(file.path(), 0), 1);
    // The same aya is asked for twice, so the second answer can come from the cache, and it must
    // be as bare as the first.
    EXPECT_EQ(ayaText(reader, 3, 4, true).text, QStringLiteral("3:4"));
    EXPECT_EQ(ayaText(reader, 3, 4, true).text, QStringLiteral("3:4"));
    // Now with the title, after two answers without one: the cached text may not fix which form a
    // later call gets.
    EXPECT_EQ(ayaText(reader, 3, 4, false).text,
              QStringLiteral("تفسير سورة %1، آية 4\r\n3:4").arg(compiledTables().suraName(2)));
}

TEST(TafseerReader, TheEnglishKindNamesTheSuraByTheFilesHeader)
{
    writers::TafseerOut tafseer = fixtureTafseer();
    // Index 1 is sura 2. The CR LF at the end must not get into the title, where the name is
    // followed at once by a comma.
    tafseer.suras[1].header = "Al-Baqarah (The Cow)\r\n";
    const TafseerFile file(tafseer);
    CTafseerReader reader(compiledTables());
    ASSERT_EQ(reader.Open(file.path(), CTafseerReader::kEnglish), 1);
    EXPECT_EQ(ayaText(reader, 2, 255).text, QStringLiteral("Sura Al-Baqarah (The Cow), Aya 255\r\n2:255"));
    // A group keeps the several-ayas title.
    EXPECT_EQ(ayaText(reader, 2, 6).text, QStringLiteral("تفسير سورة البقرة ، الآيات 6-7\r\n2:6"));
    // Opening with kind −1 keeps the English kind.
    ASSERT_EQ(reader.Open(file.path(), CTafseerReader::kKeepKind), 1);
    EXPECT_EQ(reader.kind(), CTafseerReader::kEnglish);
}

// Both files hold an aya 1:1 with different texts, so an answer kept from the first file would
// show as "1:1".
TEST(TafseerReader, OpeningAnotherFileClearsTheCache)
{
    writers::TafseerOut other = fixtureTafseer();
    other.suras[0].groups[0].text = "other";
    const TafseerFile a(fixtureTafseer());
    const TafseerFile b(other);
    CTafseerReader reader(compiledTables());
    ASSERT_EQ(reader.Open(a.path(), 0), 1);
    EXPECT_EQ(ayaText(reader, 1, 1, true).text, QStringLiteral("1:1"));
    const std::size_t reads = reader.blocksRead();
    // Kind -1 keeps the kind, but the file is another one and the cache has to go all the same.
    ASSERT_EQ(reader.Open(b.path(), -1), 1);
    EXPECT_EQ(ayaText(reader, 1, 1, true).text, QStringLiteral("other"));
    // The sura's header and the aya were read again.
    EXPECT_EQ(reader.blocksRead(), reads + 2);
}

TEST(TafseerReader, ABlockIsCutAtItsFinalLineFeedOnly)
{
    // Only the final line feed is taken, not the carriage return before it: "text\r\n" is read as
    // "text\r". A line break further inside the text stays whole.
    const struct {
        const char* what;
        std::string written;
        QString read;
    } cases[] = {
        {"ends in CR LF", "text\r\n", QStringLiteral("text\r")},
        {"no line feed", "a text without a line break", QStringLiteral("a text without a line break")},
        {"a line break long before the end", "one\r\nthe second line", QStringLiteral("one\r\nthe second line")},
        // The writer ends such a text with CR LF, so that nothing is cut.
        {"a short last line", "one\r\nab", QStringLiteral("one\r\nab\r")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writers::TafseerOut tafseer = fixtureTafseer();
        // The case's text takes the place of aya 1:1; the rest of the file stays well formed.
        tafseer.suras[0].groups[0].text = c.written;
        const TafseerFile file(tafseer);
        // A new file and a new reader for every case, so nothing is cached from the case before.
        CTafseerReader reader(compiledTables());
        ASSERT_EQ(reader.Open(file.path(), 0), 1);
        EXPECT_EQ(ayaText(reader, 1, 1, true).text, c.read);
    }
}

TEST(TafseerReader, TextsInCodePage1256AndInUtf8)
{
    writers::TafseerOut arabic = fixtureTafseer();
    // Bytes of code page 1256, in which 93 and 94 are the curly quotation marks that the expected
    // text has as U+201C and U+201D.
    arabic.suras[0].groups[0].text = "\xC8\xF6\xD3\xFA\xE3\xF6 \x93q\x94";
    writers::TafseerOut russian = fixtureTafseer();
    // The flag tells how the bytes are to be read; the reader must find it in the file, as Open is
    // given no encoding.
    russian.utf8 = true;
    russian.suras[0].groups[0].text = "Во имя Аллаха";
    const TafseerFile a(arabic);
    const TafseerFile r(russian);
    CTafseerReader reader(compiledTables());
    ASSERT_EQ(reader.Open(a.path(), 0), 1);
    EXPECT_FALSE(reader.utf8());
    EXPECT_EQ(ayaText(reader, 1, 1, true).text, QStringLiteral("بِسْمِ \u201Cq\u201D"));
    ASSERT_EQ(reader.Open(r.path(), 0), 1);
    // The reader has just had a file in the code page open, so this also checks that the encoding
    // changes with the file.
    EXPECT_TRUE(reader.utf8());
    EXPECT_EQ(ayaText(reader, 1, 1, true).text, QStringLiteral("Во имя Аллаха"));
    // Plain ASCII is the same in both encodings, so the fixture's other texts are right in a UTF-8
    // file too.
    EXPECT_EQ(ayaText(reader, 1, 2, true).text, QStringLiteral("1:2"));
}

TEST(TafseerReader, DamagedFilesAndPlacesOutsideTheFileGiveNoTextAndSayWhy)
{
    const std::vector<std::uint8_t> good = writers::tafseerFile(fixtureTafseer());
    // Reads a 32-bit number of the file as an offset. It is copied out with memcpy because the
    // numbers follow a two-byte field and need not be aligned.
    auto i32At = [&](std::size_t at) {
        std::int32_t v;
        std::memcpy(&v, good.data() + at, 4);
        return static_cast<std::size_t>(v);
    };
    // The section table has two bytes in front and then four-byte offsets; entry 2 is sura 2, so
    // its offset is read at byte 10.
    const std::size_t sura2 = i32At(2 + 4 * 2);
    // The offsets inside a sura count from the sura's own start, so that start is added. Entry 1
    // is aya 1, read six bytes into the sura.
    const std::size_t aya1Of2 = sura2 + i32At(sura2 + 2 + 4 * 1);
    // The damage is done at places worked out from the good file. The cut inside sura 2 is tried
    // with aya 1:1, which lies before the cut, and still must give no text. The 288 entries
    // expected of sura 2 are its 286 ayas and two more.
    const struct {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        int sura;
        int aya;
        const char* says;
    } cases[] = {
        {"empty file", [](auto& b) { b.clear(); }, 1, 1, "section table is too short"},
        {"cut inside the section table", [](auto& b) { b.resize(100); }, 1, 1, "ends inside its section table"},
        {"cut inside sura 2", [&](auto& b) { b.resize(aya1Of2 + 3); }, 1, 1, "does not fit the file"},
        {"a wrong aya count", [&](auto& b) { b[sura2] = 7; }, 2, 1, "does not have 288 entries"},
        {"a block that does not decode", [&](auto& b) { b[aya1Of2] ^= 0xFF; }, 2, 1, "does not decode"},
        {"no such sura", [](auto&) {}, 115, 1, "no sura 115"},
        {"no such aya", [](auto&) {}, 2, 287, "sura 2 has no aya 287"},
        {"a negative aya", [](auto&) {}, 2, -1, "sura 2 has no aya -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a fresh copy, so damages do not add up.
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        const TafseerFile file(bytes);
        CTafseerReader reader(compiledTables());
        int first = 0;
        int last = 0;
        std::optional<QString> text;
        // Some damage stops Open and some is met only when the aya is read. Either way the checks
        // below want no text and a reason.
        if (reader.Open(file.path(), 0) == 1)
            text = reader.GetAyaText(c.sura, c.aya, first, last, false);
        EXPECT_FALSE(text);
        EXPECT_TRUE(reader.lastError().contains(QString::fromUtf8(c.says))) << reader.lastError().toStdString();
        // The message begins with the file's path, so a user can tell which file is meant.
        EXPECT_TRUE(reader.lastError().startsWith(file.path()));
    }
}

TEST(TafseerReader, AFileThatIsNotThereDoesNotOpen)
{
    CTafseerReader reader(compiledTables());
    // A missing file gives -1, where success gives 1.
    EXPECT_EQ(reader.Open(QStringLiteral("/nonexistent/tafseer.bin"), 0), -1);
    EXPECT_TRUE(reader.lastError().contains(QStringLiteral("cannot be opened")));
    // With no file open these give empty optionals, not empty strings.
    EXPECT_FALSE(reader.GetIntroduction());
    EXPECT_FALSE(reader.GetSuraHeader(1));
}

} // namespace
