// The catalogue offers the tafseers whose file is present, by slot.

#include "TafseerFixture.h"

#include "tafseer/TafseerCatalogue.h"
#include "writers/FileWriter.h"
#include "writers/TafseerCatalogueWriter.h"

#include <gtest/gtest.h>

namespace {

// Writes the text byte for byte as the folder's catalogue, replacing the one before, so a test can
// also give lines that the catalogue writer would not make.
void writeCatalogue(const QString& folder, const std::string& text)
{
    writers::writeFile((folder + "/" + writers::kTafseerCatalogueFile).toStdString(),
                       std::vector<std::uint8_t>(text.begin(), text.end()));
}

TEST(TafseerCatalogue, OffersTheEntriesWhoseFileIsPresentInSlotOrder)
{
    // Every TafseerFile has a temporary folder of its own, which is why the second file's bytes
    // have to be written again beside the first.
    const TafseerFile english(fixtureTafseer(), "english.bin");
    const TafseerFile added(english.bytes(), "added.bin");
    // Both files in one folder: the second is copied next to the first.
    writers::writeFile((english.folder() + "/added.bin").toStdString(), added.bytes());
    // The entries are written in the order 5, 0, 2. Slot 0 names a file that is not there and
    // drops out, so 2 and then 5 remain.
    writeCatalogue(english.folder(), writers::tafseerCatalogue({
                                         {5, "added.bin", 1, false, "مضاف", "added later"},
                                         {0, "missing.bin", 0, false, "ابن كثير", "not there"},
                                         {2, "english.bin", 2, true, "English", "a translation"},
                                     }));
    const TafseerCatalogue catalogue(english.folder());
    EXPECT_TRUE(catalogue.problem().isEmpty()) << catalogue.problem().toStdString();
    ASSERT_EQ(catalogue.entries().size(), 2u);
    const TafseerEntry& first = catalogue.entries()[0];
    EXPECT_EQ(first.slot, 2);
    EXPECT_EQ(first.name, QStringLiteral("English"));
    EXPECT_TRUE(first.leftToRight);
    EXPECT_EQ(first.kind, 2);
    // The entry holds a bare file name, and path() puts the catalogue's folder before it.
    EXPECT_EQ(catalogue.path(first), english.path());
    EXPECT_EQ(catalogue.entries()[1].name, QStringLiteral("مضاف"));
    EXPECT_EQ(catalogue.entries()[1].description, QStringLiteral("added later"));
    // A slot whose file is missing is answered like a slot that does not exist, with null.
    EXPECT_EQ(catalogue.bySlot(0), nullptr);
    // Compares addresses: bySlot points into entries() and makes no copy, so the pointer is good
    // only as long as the catalogue is.
    EXPECT_EQ(catalogue.bySlot(5), &catalogue.entries()[1]);
}

TEST(TafseerCatalogue, LinesThatAreNoEntriesAreToldAndSkipped)
{
    const TafseerFile file(fixtureTafseer(), "a.bin");
    // A line has six fields parted by tabs: slot, file, kind, direction, name and description. The
    // fourth row names a file outside the folder, and the fifth lacks its description.
    const char* const bad[] = {
        "x\ta.bin\t0\trtl\tname\tdescription\n", // slot not a number
        "3\ta.bin\t7\trtl\tname\tdescription\n", // no such kind
        "3\ta.bin\t0\tup\tname\tdescription\n",  // no such direction
        "3\t../a.bin\t0\trtl\tname\tdescription\n",
        "3\ta.bin\t0\trtl\tname\n",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        writeCatalogue(file.folder(), std::string("4\ta.bin\t0\tltr\tgood\tkept\n") + line);
        const TafseerCatalogue catalogue(file.folder());
        EXPECT_TRUE(catalogue.problem().contains(QStringLiteral("line 2"))) << catalogue.problem().toStdString();
        ASSERT_EQ(catalogue.entries().size(), 1u);
        EXPECT_EQ(catalogue.entries()[0].slot, 4);
    }
    // A folder that does not exist gives an empty catalogue with a problem, not an exception.
    const TafseerCatalogue none(file.folder() + "/nowhere");
    EXPECT_TRUE(none.entries().empty());
    EXPECT_FALSE(none.problem().isEmpty());
}

} // namespace
