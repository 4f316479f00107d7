// The check of a set of installed fonts against the glyphs that the pages
// draw: the standard folder draws glyphs up to 604 with its first face.

#include "support/DataFolder.h"
#include "support/TestFonts.h"

#include "qalora/Qalora.h"

#include "writers/FontRename.h"

#include "pixkit/FileException.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(FontCheck, TheFontsMustDrawEveryGlyphOfThePages)
{
    struct Case {
        const char* what;
        // Changes the folder's description, the installed fonts or both; it has to run before
        // DataFolder writes the description.
        std::function<void(DataFolderSpec&, CPixkit&)> prepare;
        bool holds;
    };
    // Read once, out here, because the case lambdas hold it by reference.
    const std::vector<std::uint8_t> amiri = readTestFile(kAmiriQuranPath);
    const Case cases[] = {
        {"the face itself", [&](DataFolderSpec&, CPixkit& k) { k.installFont(ByteBlock(amiri)); }, true},
        {"no font", [](DataFolderSpec&, CPixkit&) {}, false},
        {"another face", [](DataFolderSpec&, CPixkit& k) { k.installFont(ByteBlock(readTestFile(kAmiriRegularPath))); },
         false},
        {"the face and a refused font",
         [&](DataFolderSpec&, CPixkit& k) {
             k.installFont(ByteBlock(amiri));
             // 3000 bytes of 9 are no font; the refusal fails the set although the right face is
             // installed with it.
             k.installFont(ByteBlock(std::vector<std::uint8_t>(3000, 9)));
         },
         false},
        {"a glyph past the face's last",
         [&](DataFolderSpec& s, CPixkit& k) {
             // One glyph number beyond the face, on page 101, is enough to fail.
             s.pages.pages[100].blocks[0].lines[1].words[0].glyphs[1].index = 0xFFFE;
             k.installFont(ByteBlock(amiri));
         },
         false},
        {"the other face renamed to the pages' face",
         [](DataFolderSpec&, CPixkit& k) {
             // This passes because the check goes by family name and glyph numbers, not by the
             // shapes drawn.
             k.installFont(ByteBlock(writers::renameFont(readTestFile(kAmiriRegularPath), kAmiriQuranFamily)));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolderSpec spec = DataFolderSpec::standard();
        CPixkit kit;
        c.prepare(spec, kit);
        const DataFolder folder(spec);
        // checkFonts is static and gets no engine, so the pages it checks come from state that
        // loading this engine set up; keep the object in scope during the check.
        const Qalora engine(false, folder.path());
        try {
            Qalora::checkFonts(kit, "udf.udf");
            EXPECT_TRUE(c.holds) << "passed";
        } catch (const FileException& e) {
            EXPECT_FALSE(c.holds) << e.what();
            EXPECT_EQ(e.code(), FileException::kCorruptFile);
            EXPECT_EQ(e.fileName(), "udf.udf");
        }
    }
}

} // namespace
