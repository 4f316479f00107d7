/*
 * Writes the files of a data folder one after another, each built in full by its own writer before
 * it is opened. An exception stops the sequence and leaves the earlier files in place.
 */
#include "DataFolderWriter.h"

#include "FileWriter.h"

namespace writers {

void writeDataFolder(const DataFolderOut& f, const std::string& dir)
{
    auto put = [&](const char* name, const std::vector<std::uint8_t>& bytes) { writeFile(dir + "/" + name, bytes); };
    put("Resources.qdf", writeResources(f.resources));
    put("Pages.qdf", writePages(f.pages));
    put("Main.tbl", writeMainTable(f.sections));
    put("Iya.tbl", writeIyaTable(f.ayaSections));
    put("PgId.tbl", writePgIdTable(f.pageSections));
    put("HitTest.tbl", writeHitTest(f.hitLines));
    put("Tmb.tbl", writeTmb(f.markBar));
    put("marks table.bin", writeWordMarks(f.wordMarks));
    put("Quran.srh", writeGlossary(f.glossary));
    // With no spelling data nothing is written or removed under this name.
    if (!f.spelling.empty())
        put("Spelling.srh", writeSpelling(f.spelling));
}

} // namespace writers
